#pragma once
// Dates and times as text: TDateTime counts days since 1899-12-30, its fraction is the time.

#include "platform/rtti/well_known.h"
#include "platform/text/format_settings.h"
#include "platform/text/text.h"

namespace platform {

// The date, then a blank and the time unless the time is midnight ("2023-02-28 13:05:09",
// "2023-02-28"); fractional seconds follow the seconds after the decimal separator, with the
// fewest digits (three at least) that read back to exactly this value. Before day 0 the time
// is the fraction's absolute value. Raises EConvertError for NaN, infinities, days outside
// 0001-01-01 to 9999-12-31, and for values between -1 and 0, whose moment has no text of its own.
String DateTimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings);
// The date part alone (the whole days, truncated toward zero). Raises as DateTimeToStr.
String DateToStr(TDateTime value, const TFormatSettings& settings = FormatSettings);
// The time part alone, fractional seconds as DateTimeToStr writes them; reads back to the
// fraction's absolute value. Raises EConvertError for NaN and infinities.
String TimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings);

// A date in the settings' date format, optionally followed by one blank and a time in the
// time format. Raises EConvertError naming the text for anything else: blanks around it,
// impossible dates (2023-02-30), years outside 0001 to 9999, hours above 23, minutes or
// seconds above 59.
TDateTime StrToDateTime(StringView text, const TFormatSettings& settings = FormatSettings);
// A date alone, as whole days. Raises as StrToDateTime.
TDateTime StrToDate(StringView text, const TFormatSettings& settings = FormatSettings);
// A time alone, as a fraction of a day in [0, 1). Raises as StrToDateTime.
TDateTime StrToTime(StringView text, const TFormatSettings& settings = FormatSettings);

} // namespace platform
