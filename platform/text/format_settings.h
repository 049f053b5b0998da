#pragma once
// The process-wide settings that float, date and time texts follow.

#include "platform/text/text.h"

namespace platform {

// Separators and patterns of number, date and time texts. In the patterns, "yyyy" is the
// year (four digits), "m"/"mm" the month, "d"/"dd" the day, "h"/"hh" the hour, "n"/"nn" the
// minute and "s"/"ss" the second (the doubled form pads to two digits); "/" stands for
// DateSeparator, ":" for TimeSeparator, any other character for itself. Settings whose texts
// could read two ways are refused by each conversion that would use them (docs/text-conversions.md).
struct TFormatSettings {
  char16_t DecimalSeparator = u'.';
  char16_t DateSeparator = u'-';
  char16_t TimeSeparator = u':';
  String ShortDateFormat = u"yyyy-mm-dd";
  String LongTimeFormat = u"hh:nn:ss";
};

// The settings every conversion uses unless it is given others. Read by every thread: change
// it only while no other thread converts.
extern TFormatSettings FormatSettings;

// False for a character that a number itself contains (a digit, "+", "-", "e", "E") and for
// NUL: with such a decimal separator a number's text would read two ways.
[[nodiscard]] bool IsValidDecimalSeparator(char16_t c) noexcept;
// Raises EConvertError naming the character when the settings' decimal separator is not valid.
void CheckDecimalSeparator(const TFormatSettings& settings);

} // namespace platform
