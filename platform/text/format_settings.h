#pragma once
// The process-wide settings that float, date and time texts follow.

#include "platform/text/text.h"

namespace platform {

// Separators and patterns of number, date and time texts. In the patterns, "yyyy" is the
// year (four digits), "m"/"mm" the month, "d"/"dd" the day, "h"/"hh" the hour, "n"/"nn" the
// minute and "s"/"ss" the second (the doubled form pads to two digits); "/" stands for
// DateSeparator, ":" for TimeSeparator, any other character for itself.
struct TFormatSettings {
  char16_t DecimalSeparator = u'.';
  char16_t DateSeparator = u'-';
  char16_t TimeSeparator = u':';
  String ShortDateFormat = u"yyyy-mm-dd";
  String LongTimeFormat = u"hh:nn:ss";
};

// The settings every conversion uses unless it is given others. Runs on one thread only.
extern TFormatSettings FormatSettings;

} // namespace platform
