#pragma once
// Identifier maps: fixed tables pairing integer codes with names.

#include <cstdint>
#include <span>

#include "platform/text/text.h"

namespace platform {

struct TIdentMapEntry {
  int32_t Value;
  StringView Name;
};

// The name of the first row with that value; false (Ident untouched) when none has it.
bool IntToIdent(int32_t value, String& ident, std::span<const TIdentMapEntry> map);
// The value of the first row with that name, letter case ignored; the empty text matches no
// row. False (Value untouched) when none matches.
[[nodiscard]] bool IdentToInt(StringView ident, int32_t& value, std::span<const TIdentMapEntry> map) noexcept;

} // namespace platform
