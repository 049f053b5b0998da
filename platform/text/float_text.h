#pragma once
// Floating-point numbers as text: shortest round-trip rendering and strict parsing.

#include "platform/rtti/type_enums.h"
#include "platform/text/format_settings.h"
#include "platform/text/text.h"

namespace platform {

// The shortest text that reads back to Value at the narrowest of float, double and long double
// that holds Value exactly ("0.1" for 0.1f, "0.30000000000000004", "1e+20", "-0"), with the
// settings' decimal separator; "NaN", "INF" and "-INF" for values that are no numbers, texts
// that no parser here accepts. Raises EConvertError for a digit, sign or "e" as separator.
[[nodiscard]] String FloatToStr(long double value, const TFormatSettings& settings = FormatSettings);
// The shortest text that reads back to Value stored as Type (ftSingle, ftDouble, ftExtended);
// a value that Type does not hold exactly, and any other type, render as the form above.
[[nodiscard]] String FloatToStr(long double value, TFloatType type, const TFormatSettings& settings = FormatSettings);

// The whole text as a decimal number (optional sign, digits with an optional decimal separator,
// optional exponent "e"/"E"), rounded to long double. Raises EConvertError naming the text for
// any other text, blanks included, for infinities and NaN, and for a magnitude that rounds to
// infinity as a double ("1e999"); magnitudes below long double's normal range read as the
// nearest subnormal, or zero below half the smallest.
long double StrToFloat(StringView text, const TFormatSettings& settings = FormatSettings);
// As above, rounded once to Type and refused when Type cannot hold the magnitude; subnormals
// of Type read exactly; magnitudes that round to zero read as zero, except for ftExtended,
// which refuses them. Types other than ftSingle, ftDouble and ftExtended read as the form above.
long double StrToFloat(StringView text, TFloatType type, const TFormatSettings& settings = FormatSettings);
// As StrToFloat; false (Value untouched) instead of an error.
[[nodiscard]] bool TryStrToFloat(StringView text, long double& value, const TFormatSettings& settings = FormatSettings);
[[nodiscard]] bool TryStrToFloat(StringView text, long double& value, TFloatType type,
                                 const TFormatSettings& settings = FormatSettings);

} // namespace platform
