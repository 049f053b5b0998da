#include "platform/text/date_time_text.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/exception.h"
#include "platform/text/float_text.h"

namespace platform {
namespace {

using namespace std::chrono;

constexpr sys_days Epoch{year{1899} / December / 30};
constexpr long long MinDay = (sys_days{year{1} / January / 1} - Epoch).count();
constexpr long long MaxDay = (sys_days{year{9999} / December / 31} - Epoch).count();
constexpr int SecondsPerDay = 86400;
// Digits after the seconds' decimal separator are tried up to this count; the exact value
// of any double's time of day needs fewer.
constexpr int MaxFractionDigits = 400;

// One element of a date or time pattern: a field letter, or a literal character.
struct TPatternItem {
  char Field = 0; // 'y', 'm', 'd', 'h', 'n', 's' or 0 for a literal
  bool Padded = false;
  char16_t Literal = 0;
};

bool IsDigit(char16_t c) noexcept { return c >= u'0' && c <= u'9'; }

char16_t LowerAscii(char16_t c) noexcept { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

// The pattern's items; each field of Fields exactly once and no other field. Raises
// EConvertError for a pattern that breaks this or that uses a digit as a literal.
std::vector<TPatternItem> Compile(StringView pattern, std::string_view fields, const TFormatSettings& settings,
                                  StringView what) {
  std::vector<TPatternItem> items;
  std::string seen;
  bool ok = true;
  for (std::size_t i = 0; i < pattern.size() && ok;) {
    const char16_t c = LowerAscii(pattern[i]);
    if (c < 0x80 && fields.find(static_cast<char>(c)) != std::string_view::npos) {
      std::size_t run = 1;
      while (i + run < pattern.size() && LowerAscii(pattern[i + run]) == c) ++run;
      const auto field = static_cast<char>(c);
      ok = seen.find(field) == std::string::npos && (field == 'y' ? run == 4 : run <= 2);
      seen += field;
      items.push_back({field, run == 2, 0});
      i += run;
      continue;
    }
    if (c < 0x80 && std::string_view("ymdhns").find(static_cast<char>(c)) != std::string_view::npos) {
      ok = false;
      break;
    }
    const char16_t literal = c == u'/' ? settings.DateSeparator : c == u':' ? settings.TimeSeparator : pattern[i];
    ok = !IsDigit(literal);
    items.push_back({0, false, literal});
    ++i;
  }
  if (!ok || seen.size() != fields.size())
    throw EConvertError(QuotedExcerpt(pattern) + u" is not a valid " + String(what) + u" format");
  return items;
}

void AppendNumber(String& out, long long value, int width) {
  char buf[24];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  for (auto n = end - buf; n < width; ++n) out += u'0';
  for (const char* p = buf; p != end; ++p) out += static_cast<char16_t>(*p);
}

struct TFields {
  long long Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
  std::string Fraction; // digits after the seconds' decimal separator
};

void Render(String& out, const std::vector<TPatternItem>& items, const TFields& f, const TFormatSettings& settings) {
  for (const TPatternItem& item : items) {
    switch (item.Field) {
    case 'y':
      AppendNumber(out, f.Year, 4);
      break;
    case 'm':
      AppendNumber(out, f.Month, item.Padded ? 2 : 1);
      break;
    case 'd':
      AppendNumber(out, f.Day, item.Padded ? 2 : 1);
      break;
    case 'h':
      AppendNumber(out, f.Hour, item.Padded ? 2 : 1);
      break;
    case 'n':
      AppendNumber(out, f.Minute, item.Padded ? 2 : 1);
      break;
    case 's':
      AppendNumber(out, f.Second, item.Padded ? 2 : 1);
      if (!f.Fraction.empty()) {
        out += settings.DecimalSeparator;
        out.append(f.Fraction.begin(), f.Fraction.end());
      }
      break;
    default:
      out += item.Literal;
      break;
    }
  }
}

// Reads the pattern's items from Text at Pos, moving Pos past them; false when Text does not
// follow the pattern. Field values are not range-checked here.
bool Scan(StringView text, std::size_t& pos, const std::vector<TPatternItem>& items, TFields& f,
          const TFormatSettings& settings) {
  auto number = [&](std::size_t minDigits, std::size_t maxDigits, long long& out) {
    std::size_t n = 0;
    long long v = 0;
    while (n < maxDigits && pos < text.size() && IsDigit(text[pos])) {
      v = v * 10 + (text[pos] - u'0');
      ++pos;
      ++n;
    }
    out = v;
    return n >= minDigits;
  };
  for (const TPatternItem& item : items) {
    bool ok = true;
    switch (item.Field) {
    case 'y':
      ok = number(4, 4, f.Year);
      break;
    case 'm':
      ok = number(1, 2, f.Month);
      break;
    case 'd':
      ok = number(1, 2, f.Day);
      break;
    case 'h':
      ok = number(1, 2, f.Hour);
      break;
    case 'n':
      ok = number(1, 2, f.Minute);
      break;
    case 's':
      ok = number(1, 2, f.Second);
      if (ok && pos + 1 < text.size() && text[pos] == settings.DecimalSeparator && IsDigit(text[pos + 1])) {
        ++pos;
        while (pos < text.size() && IsDigit(text[pos])) f.Fraction += static_cast<char>(text[pos++]);
      }
      break;
    default:
      ok = pos < text.size() && text[pos] == item.Literal;
      if (ok) ++pos;
      break;
    }
    if (!ok) return false;
  }
  return true;
}

std::optional<long long> DayOf(const TFields& f) {
  if (f.Year < 1 || f.Year > 9999 || f.Month < 1 || f.Month > 12 || f.Day < 1 || f.Day > 31) return std::nullopt;
  const year_month_day date{year{static_cast<int>(f.Year)}, month{static_cast<unsigned>(f.Month)},
                            day{static_cast<unsigned>(f.Day)}};
  if (!date.ok()) return std::nullopt;
  return (sys_days{date} - Epoch).count();
}

void SetDate(TFields& f, long long dayNumber) {
  const year_month_day date{Epoch + days{dayNumber}};
  f.Year = static_cast<int>(date.year());
  f.Month = static_cast<unsigned>(date.month());
  f.Day = static_cast<unsigned>(date.day());
}

// Seconds since midnight as the exact decimal the fields write, rounded once to long double.
std::optional<long double> SecondsOf(const TFields& f) {
  if (f.Hour > 23 || f.Minute > 59 || f.Second > 59) return std::nullopt;
  std::string text = std::to_string(f.Hour * 3600 + f.Minute * 60 + f.Second);
  if (!f.Fraction.empty()) text += '.' + f.Fraction;
  long double seconds = 0;
  std::from_chars(text.data(), text.data() + text.size(), seconds);
  return seconds;
}

// The value of a day and a time of day. A time so close to the next midnight that no value
// of the day is nearer keeps the last value of the day.
double Compose(long long dayNumber, long double seconds) {
  const auto fraction = static_cast<double>(seconds / SecondsPerDay);
  const auto d = static_cast<double>(dayNumber);
  const double v = dayNumber >= 0 ? d + fraction : d - fraction;
  if (std::trunc(v) == d) return v;
  return std::nextafter(dayNumber >= 0 ? d + 1 : d - 1, d);
}

[[noreturn]] void BadValue(double value) {
  throw EConvertError(u"'" + FloatToStr(value) + u"' is not a valid date and time value");
}

long long CheckedDay(double value) {
  if (!std::isfinite(value)) BadValue(value);
  const double whole = std::trunc(value);
  if (whole < static_cast<double>(MinDay) || whole > static_cast<double>(MaxDay)) BadValue(value);
  return static_cast<long long>(whole);
}

// The time fields of a time of day in (0, 1): the fewest fraction digits (none, or three and
// more) for which Accept, given the seconds those fields read back as, holds.
template <class Accept>
TFields TimeFields(double fraction, Accept accept) {
  // 86400 has ten significant bits, so this product is exact in long double.
  const long double exact = static_cast<long double>(fraction) * SecondsPerDay;
  char buf[16 + MaxFractionDigits];
  for (int digits = 0; digits <= MaxFractionDigits; digits = digits == 0 ? 3 : digits + 1) {
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, exact, std::chars_format::fixed, digits);
    const std::string_view text(buf, static_cast<std::size_t>(end - buf));
    const std::string_view whole = text.substr(0, text.find('.'));
    long long seconds = 0;
    std::from_chars(whole.data(), whole.data() + whole.size(), seconds);
    if (seconds >= SecondsPerDay) continue;
    TFields f;
    f.Hour = seconds / 3600;
    f.Minute = seconds / 60 % 60;
    f.Second = seconds % 60;
    if (digits > 0) f.Fraction = std::string(text.substr(whole.size() + 1));
    if (accept(*SecondsOf(f))) return f;
  }
  throw EConvertError(u"'" + FloatToStr(fraction) + u"' has no exact time text");
}

StringView FieldName(char field) noexcept {
  switch (field) {
  case 'y':
    return u"year";
  case 'm':
    return u"month";
  case 'd':
    return u"day";
  case 'h':
    return u"hour";
  case 'n':
    return u"minute";
  default:
    return u"second";
  }
}

// Raises EConvertError naming the conflict when a text of the pattern could read two ways: a
// field of one or two digits directly followed by another field ("dm": is 111 the 1st of
// November or the 11th of January?), or the seconds, whose fraction has any number of digits,
// directly followed by another field or by the decimal separator.
void CheckUnambiguous(const std::vector<TPatternItem>& items, StringView pattern, const TFormatSettings& settings,
                      StringView what) {
  for (std::size_t i = 0; i + 1 < items.size(); ++i) {
    const TPatternItem& item = items[i];
    const TPatternItem& next = items[i + 1];
    if (item.Field == 0) continue;
    String conflict;
    if (next.Field != 0 && (item.Field == 's' || !(item.Field == 'y' || item.Padded)))
      conflict =
          String(FieldName(item.Field)) + u" and " + String(FieldName(next.Field)) + u" have no separator between them";
    else if (item.Field == 's' && next.Field == 0 && next.Literal == settings.DecimalSeparator)
      conflict = u"the decimal separator '" + String(1, next.Literal) + u"' follows the seconds";
    if (!conflict.empty())
      throw EConvertError(u"The " + String(what) + u" format " + QuotedExcerpt(pattern) + u" is ambiguous: " +
                          conflict);
  }
}

std::vector<TPatternItem> DatePattern(const TFormatSettings& settings) {
  auto items = Compile(settings.ShortDateFormat, "ymd", settings, u"date");
  CheckUnambiguous(items, settings.ShortDateFormat, settings, u"date");
  return items;
}

// Times carry the decimal separator before fractional seconds, so it must be one that no
// other part of a time's text can be.
std::vector<TPatternItem> TimePattern(const TFormatSettings& settings) {
  CheckDecimalSeparator(settings);
  if (settings.DecimalSeparator == settings.TimeSeparator)
    throw EConvertError(u"'" + String(1, settings.DecimalSeparator) +
                        u"' cannot be both the decimal separator and the time separator");
  auto items = Compile(settings.LongTimeFormat, "hns", settings, u"time");
  CheckUnambiguous(items, settings.LongTimeFormat, settings, u"time");
  return items;
}

} // namespace

String DateTimeToStr(TDateTime value, const TFormatSettings& settings) {
  const double v = value.Value;
  const long long dayNumber = CheckedDay(v);
  if (v < 0 && v > -1) BadValue(v);
  TFields f;
  SetDate(f, dayNumber);
  String out;
  Render(out, DatePattern(settings), f, settings);
  // Refused settings are refused whether or not this value has a time, as they are on reading.
  const auto timePattern = TimePattern(settings);
  const double fraction = std::fabs(v - static_cast<double>(dayNumber));
  if (fraction == 0) return out;
  const TFields time = TimeFields(fraction, [&](long double seconds) { return Compose(dayNumber, seconds) == v; });
  out += u' ';
  Render(out, timePattern, time, settings);
  return out;
}

String DateToStr(TDateTime value, const TFormatSettings& settings) {
  TFields f;
  SetDate(f, CheckedDay(value.Value));
  String out;
  Render(out, DatePattern(settings), f, settings);
  return out;
}

String TimeToStr(TDateTime value, const TFormatSettings& settings) {
  const double v = value.Value;
  if (!std::isfinite(v)) BadValue(v);
  const double fraction = std::fabs(v - std::trunc(v));
  TFields time;
  if (fraction != 0) time = TimeFields(fraction, [&](long double seconds) { return Compose(0, seconds) == fraction; });
  String out;
  Render(out, TimePattern(settings), time, settings);
  return out;
}

TDateTime StrToDateTime(StringView text, const TFormatSettings& settings) {
  const auto datePattern = DatePattern(settings);
  const auto timePattern = TimePattern(settings);
  TFields f;
  std::size_t pos = 0;
  bool ok = Scan(text, pos, datePattern, f, settings);
  const bool withTime = ok && pos < text.size();
  if (withTime) {
    ok = text[pos] == u' ';
    ++pos;
    ok = ok && Scan(text, pos, timePattern, f, settings);
  }
  const auto dayNumber = ok && pos == text.size() ? DayOf(f) : std::nullopt;
  const auto seconds = dayNumber ? SecondsOf(f) : std::nullopt;
  if (!seconds) throw EConvertError(QuotedExcerpt(text) + u" is not a valid date and time");
  return TDateTime{Compose(*dayNumber, *seconds)};
}

TDateTime StrToDate(StringView text, const TFormatSettings& settings) {
  TFields f;
  std::size_t pos = 0;
  const bool ok = Scan(text, pos, DatePattern(settings), f, settings) && pos == text.size();
  const auto dayNumber = ok ? DayOf(f) : std::nullopt;
  if (!dayNumber) throw EConvertError(QuotedExcerpt(text) + u" is not a valid date");
  return TDateTime{static_cast<double>(*dayNumber)};
}

TDateTime StrToTime(StringView text, const TFormatSettings& settings) {
  TFields f;
  std::size_t pos = 0;
  const bool ok = Scan(text, pos, TimePattern(settings), f, settings) && pos == text.size();
  const auto seconds = ok ? SecondsOf(f) : std::nullopt;
  if (!seconds) throw EConvertError(QuotedExcerpt(text) + u" is not a valid time");
  return TDateTime{Compose(0, *seconds)};
}

} // namespace platform
