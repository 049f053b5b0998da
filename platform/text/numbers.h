#pragma once
// Whole numbers as text.

#include <cstdint>

#include "platform/text/text.h"

namespace platform {

// The signed decimal form: "-12", "0".
[[nodiscard]] String IntToStr(int64_t value);
// The whole text as a signed decimal 32-bit integer (an optional sign, then digits); raises
// EConvertError naming the text for anything else, blanks and out-of-range values included.
int32_t StrToInt(StringView text);
// As StrToInt; false (and Value untouched) instead of an error.
[[nodiscard]] bool TryStrToInt(StringView text, int32_t& value) noexcept;

} // namespace platform
