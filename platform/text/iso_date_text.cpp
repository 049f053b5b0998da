#include "platform/text/iso_date_text.h"

#include <cmath>

#include "platform/text/date_time_text.h"
#include "platform/text/exception.h"
#include "platform/text/float_text.h"

namespace platform {
namespace {

// The default settings are the ISO patterns, with a blank where ISO has "T".
const TFormatSettings& Iso() noexcept {
  static const TFormatSettings settings{};
  return settings;
}

[[noreturn]] void NoIsoText(double value, StringView what) {
  throw EConvertError(FloatToStr(value, Iso()) + u" has no ISO " + String(what) + u" text that reads back exactly");
}

} // namespace

String IsoDateTimeText(TDateTime value) {
  String text = DateTimeToStr(value, Iso());
  const std::size_t blank = text.find(u' ');
  if (blank == String::npos) text += u"T00:00:00";
  else text[blank] = u'T';
  if (IsoToDateTime(text).Value != value.Value) NoIsoText(value.Value, u"date and time");
  return text;
}

String IsoDateText(TDateTime value) {
  if (std::trunc(value.Value) != value.Value) NoIsoText(value.Value, u"date");
  return DateToStr(value, Iso());
}

String IsoTimeText(TDateTime value) {
  if (!(value.Value >= 0 && value.Value < 1)) NoIsoText(value.Value, u"time");
  return TimeToStr(value, Iso());
}

TDateTime IsoToDateTime(StringView text) {
  String plain(text);
  const std::size_t t = plain.find(u'T');
  if (plain.find(u' ') != String::npos || (t != String::npos && plain.find(u'T', t + 1) != String::npos))
    throw EConvertError(QuotedExcerpt(text) + u" is not an ISO date and time");
  if (t != String::npos) plain[t] = u' ';
  try {
    return StrToDateTime(plain, Iso());
  } catch (const EConvertError&) {
    throw EConvertError(QuotedExcerpt(text) + u" is not an ISO date and time");
  }
}

TDateTime IsoToDate(StringView text) {
  try {
    return StrToDate(text, Iso());
  } catch (const EConvertError&) {
    throw EConvertError(QuotedExcerpt(text) + u" is not an ISO date");
  }
}

TDateTime IsoToTime(StringView text) {
  try {
    return StrToTime(text, Iso());
  } catch (const EConvertError&) {
    throw EConvertError(QuotedExcerpt(text) + u" is not an ISO time");
  }
}

} // namespace platform
