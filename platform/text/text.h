#pragma once
// Text of the platform: UTF-16 strings, counted names, ordinal comparison and case mapping.

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace platform {

using String = std::u16string;
using StringView = std::u16string_view;

// A name of at most 255 UTF-16 code units; longer text is cut on construction.
class ShortString {
public:
  static constexpr std::size_t MaxLength = 255;

  ShortString() = default;
  ShortString(StringView text) : FText(text.substr(0, std::min(text.size(), MaxLength))) {}
  ShortString(const char16_t* text) : ShortString(StringView(text)) {}
  ShortString(const String& text) : ShortString(StringView(text)) {}

  [[nodiscard]] const String& str() const noexcept { return FText; }
  [[nodiscard]] StringView view() const noexcept { return FText; }
  operator StringView() const noexcept { return FText; }
  [[nodiscard]] std::size_t size() const noexcept { return FText.size(); }
  [[nodiscard]] bool empty() const noexcept { return FText.empty(); }

  [[nodiscard]] friend bool operator==(const ShortString& a, const ShortString& b) noexcept {
    return a.FText == b.FText;
  }
  [[nodiscard]] friend bool operator==(const ShortString& a, StringView b) noexcept { return a.view() == b; }
  [[nodiscard]] friend bool operator==(const ShortString& a, const String& b) noexcept {
    return a.view() == StringView(b);
  }
  [[nodiscard]] friend bool operator==(const ShortString& a, const char16_t* b) noexcept {
    return a.view() == StringView(b);
  }
  [[nodiscard]] friend auto operator<=>(const ShortString& a, const ShortString& b) noexcept {
    return a.FText <=> b.FText;
  }

private:
  String FText;
};

// UTF-8 <-> UTF-16 at the edges; malformed input becomes U+FFFD, never an error.
[[nodiscard]] std::string ToUtf8(StringView text);
[[nodiscard]] String FromUtf8(std::string_view text);

// Ordinal, case-sensitive comparison of UTF-16 code units: negative, zero or positive.
[[nodiscard]] int CompareStr(StringView a, StringView b) noexcept;

// Upper-case form by the Unicode simple case mapping, independent of the process locale.
[[nodiscard]] String AnsiUpperCase(StringView text);
[[nodiscard]] char16_t UpperChar(char16_t c) noexcept;

// Equality without regard to letter case (simple upper-case mapping of each code unit).
[[nodiscard]] bool SameText(StringView a, StringView b) noexcept;

// At most this many code units of any input are quoted in a message.
inline constexpr std::size_t MaxQuotedUnits = 64;
// Input as a message shows it: at most MaxQuotedUnits code units, never half a surrogate
// pair, and an ellipsis where it was cut, so that no input makes a message long.
[[nodiscard]] String MessageExcerpt(StringView text);
// The excerpt between single quotes ('abc', 'abc...'), the form every message quotes input in.
[[nodiscard]] String QuotedExcerpt(StringView text);

std::ostream& operator<<(std::ostream& os, const ShortString& text);

} // namespace platform
