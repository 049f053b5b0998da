#pragma once
// Whole numbers as text.

#include <cstdint>

#include "platform/text/text.h"

namespace platform {

// The signed decimal form: "-12", "0".
[[nodiscard]] String IntToStr(int64_t value);
// The unsigned decimal form: "18446744073709551615".
[[nodiscard]] String UIntToStr(uint64_t value);
// The whole text as a signed decimal 32-bit integer (an optional sign, then digits); raises
// EConvertError naming the text for anything else, blanks and out-of-range values included.
int32_t StrToInt(StringView text);
// As StrToInt; false (and Value untouched) instead of an error.
[[nodiscard]] bool TryStrToInt(StringView text, int32_t& value) noexcept;
// The whole text as a signed decimal 64-bit integer; raises EConvertError naming the text for
// anything else, blanks and out-of-range values included.
int64_t StrToInt64(StringView text);
// As StrToInt64; false (and Value untouched) instead of an error.
[[nodiscard]] bool TryStrToInt64(StringView text, int64_t& value) noexcept;
// The whole text as an unsigned decimal 64-bit integer (an optional '+', then digits); raises
// EConvertError naming the text for anything else, a minus sign included.
uint64_t StrToUInt64(StringView text);
// As StrToUInt64; false (and Value untouched) instead of an error.
[[nodiscard]] bool TryStrToUInt64(StringView text, uint64_t& value) noexcept;

// The whole text as an integer literal, the one grammar of whole numbers in property texts and
// form descriptions: an optional '+' or '-', then decimal digits or 0x and hexadecimal digits
// (-0 is 0). False (and the outputs untouched) for anything else and beyond 64 bits.
[[nodiscard]] bool TryReadIntegerLiteral(StringView text, bool& negative, uint64_t& magnitude) noexcept;

} // namespace platform
