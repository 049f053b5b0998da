#pragma once
// The names a class may publish its properties, methods and fields under: the names a form
// description reads, so that whatever registration accepts can be saved and read back.

#include <algorithm>

#include "platform/text/text.h"

namespace platform {

// Whether the code unit may start a member name: an ASCII letter, `_`, or any code unit beyond
// ASCII (letters of every script, read without a table of them).
[[nodiscard]] constexpr bool IsNameStart(char16_t c) noexcept {
  return c == u'_' || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c >= 0x80;
}
// Whether the code unit may follow the first one: what starts a name, or an ASCII digit.
[[nodiscard]] constexpr bool IsNamePart(char16_t c) noexcept { return IsNameStart(c) || (c >= u'0' && c <= u'9'); }
// Whether the text is a member name: a name start, then name parts; never empty.
[[nodiscard]] constexpr bool IsMemberName(StringView text) noexcept {
  return !text.empty() && IsNameStart(text.front()) && std::all_of(text.begin() + 1, text.end(), IsNamePart);
}

} // namespace platform
