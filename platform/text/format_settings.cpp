/*
 * Keeps the shared settings object and refuses a decimal separator that the text of a number
 * already uses.
 */
#include "platform/text/format_settings.h"

#include "platform/text/exception.h"

namespace platform {

TFormatSettings FormatSettings;

bool IsValidDecimalSeparator(char16_t c) noexcept {
  return !(c >= u'0' && c <= u'9') && c != u'+' && c != u'-' && c != u'e' && c != u'E' && c != 0;
}

void CheckDecimalSeparator(const TFormatSettings& settings) {
  const char16_t c = settings.DecimalSeparator;
  // Tested at the time of use, because DecimalSeparator is a plain field that takes any character.
  if (!IsValidDecimalSeparator(c))
    throw EConvertError(u"'" + String(1, c) + u"' is not a valid decimal separator: numbers contain it themselves");
}

} // namespace platform
