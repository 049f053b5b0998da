#include "platform/text/float_text.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

#include <locale.h>

#include "platform/text/exception.h"

namespace platform {
namespace {

enum class TParse { Ok, Invalid, OutOfRange };

template <class T>
String Shortest(T value, char16_t separator) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  String out;
  out.reserve(static_cast<std::size_t>(end - buf));
  for (const char* p = buf; p != end; ++p) out += *p == '.' ? separator : static_cast<char16_t>(*p);
  return out;
}

template <class T>
bool Holds(long double value) noexcept {
  return std::fabs(value) <= static_cast<long double>(std::numeric_limits<T>::max()) &&
         static_cast<long double>(static_cast<T>(value)) == value;
}

String NonFinite(long double value) {
  if (std::isnan(value)) return u"NaN";
  return value < 0 ? u"-INF" : u"INF";
}

// The text in the ASCII form from_chars reads, the separator turned into '.', one leading '+'
// dropped. False for any character a decimal number cannot contain.
bool ToAscii(StringView text, char16_t separator, std::string& out) {
  if (text.empty()) return false;
  out.reserve(text.size());
  for (char16_t c : text) {
    if (c == separator) out += '.';
    else if ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'e' || c == u'E') out += static_cast<char>(c);
    else return false;
  }
  if (out[0] == '+') {
    if (out.size() < 2 || out[1] == '+' || out[1] == '-') return false;
    out.erase(0, 1);
  }
  return true;
}

// For a well-formed number that does not fit: true when it is too large, false when too small.
bool TooLarge(std::string_view s) {
  std::size_t i = s[0] == '-' ? 1 : 0;
  long long whole = 0;
  long long leadingZeros = 0;
  bool pointSeen = false;
  bool nonZeroSeen = false;
  for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
    if (s[i] == '.') {
      pointSeen = true;
    } else if (!pointSeen) {
      if (nonZeroSeen || s[i] != '0') {
        nonZeroSeen = true;
        ++whole;
      }
    } else if (!nonZeroSeen) {
      if (s[i] == '0') ++leadingZeros;
      else nonZeroSeen = true;
    }
  }
  long long magnitude = whole > 0 ? whole : -leadingZeros;
  if (i < s.size()) {
    std::string_view exponent = s.substr(i + 1);
    const bool negative = !exponent.empty() && exponent[0] == '-';
    if (!exponent.empty() && exponent[0] == '+') exponent.remove_prefix(1);
    long long e = 0;
    const auto [end, ec] = std::from_chars(exponent.data(), exponent.data() + exponent.size(), e);
    if (ec == std::errc::result_out_of_range) return !negative;
    // The digit count is far below these bounds, so clamping keeps the sign of the sum and
    // the sum itself cannot overflow.
    constexpr long long Bound = std::numeric_limits<long long>::max() / 2;
    magnitude += std::clamp(e, -Bound, Bound);
  }
  return magnitude > 0;
}

// The long double nearest a well-formed decimal text that lies below long double's normal
// range: a subnormal, or a signed zero when the text is below half the smallest subnormal.
// from_chars refuses all of these for long double alike, so the C library's reading under
// the "C" locale (never the process's, whose decimal point may differ) rounds them instead.
long double BelowNormalRange(std::string_view s) {
  static const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
  const std::string text(s);
  const locale_t previous = uselocale(classic);
  const long double v = std::strtold(text.c_str(), nullptr);
  uselocale(previous);
  return v;
}

template <class T>
TParse ParseAs(std::string_view s, T& out, bool zeroOnUnderflow) {
  T v{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (end != s.data() + s.size() || ec == std::errc::invalid_argument) return TParse::Invalid;
  if (ec == std::errc::result_out_of_range) {
    if (TooLarge(s)) return TParse::OutOfRange;
    v = T(0);
    if constexpr (std::is_same_v<T, long double>) v = BelowNormalRange(s);
    if (v == 0) {
      if (!zeroOnUnderflow) return TParse::OutOfRange;
      v = s[0] == '-' ? -T(0) : T(0);
    }
  }
  if (!std::isfinite(v)) return TParse::Invalid;
  out = v;
  return TParse::Ok;
}

// The long double nearest a narrower type's shortest text can lie on a midpoint between two
// values of that type (the text lies within half a unit of one); rounding it again can then
// miss the value nearest the text. One step toward that value gives one that rounds to it, so
// that a double's or float's shortest text reads back to it when narrowed. A text that is no
// narrower value's shortest text (a long double's own, with more digits) keeps its value.
template <class T>
long double TowardNarrower(const std::string& s, long double parsed, long double v) {
  T narrow{};
  if (std::from_chars(s.data(), s.data() + s.size(), narrow, std::chars_format::general).ec != std::errc() ||
      static_cast<T>(v) == narrow)
    return v;
  char shortest[64];
  const auto written = std::to_chars(shortest, shortest + sizeof shortest, narrow);
  if (written.ec != std::errc()) return v;
  long double same = 0;
  std::from_chars(shortest, written.ptr, same, std::chars_format::general);
  return same == parsed ? std::nextafter(v, static_cast<long double>(narrow)) : v;
}

long double AgreeWithNarrowerTypes(const std::string& s, long double v) {
  return TowardNarrower<float>(s, v, TowardNarrower<double>(s, v, v));
}

TParse Parse(StringView text, long double& value, const TFloatType* type, const TFormatSettings& settings) {
  std::string s;
  if (!IsValidDecimalSeparator(settings.DecimalSeparator) || !ToAscii(text, settings.DecimalSeparator, s))
    return TParse::Invalid;
  TParse r;
  const TFloatType t = type ? *type : ftComp;
  if (t == ftSingle) {
    float v = 0;
    r = ParseAs(s, v, true);
    if (r == TParse::Ok) value = v;
  } else if (t == ftDouble) {
    double v = 0;
    r = ParseAs(s, v, true);
    if (r == TParse::Ok) value = v;
  } else if (t == ftExtended) {
    r = ParseAs(s, value, false);
  } else {
    long double v = 0;
    r = ParseAs(s, v, true);
    // Half a unit in the last place above DBL_MAX rounds to infinity as a double.
    static const long double DoubleOverflow = static_cast<long double>(DBL_MAX) + std::ldexp(1.0L, 970);
    if (r == TParse::Ok && std::fabs(v) >= DoubleOverflow) r = TParse::OutOfRange;
    if (r == TParse::Ok) value = AgreeWithNarrowerTypes(s, v);
  }
  return r;
}

long double ParseOrThrow(StringView text, const TFloatType* type, const TFormatSettings& settings) {
  CheckDecimalSeparator(settings);
  long double value = 0;
  switch (Parse(text, value, type, settings)) {
  case TParse::Ok:
    return value;
  case TParse::OutOfRange:
    throw EConvertError(QuotedExcerpt(text) + u" is out of the floating point range");
  case TParse::Invalid:
    break;
  }
  throw EConvertError(QuotedExcerpt(text) + u" is not a valid floating point value");
}

} // namespace

String FloatToStr(long double value, const TFormatSettings& settings) {
  CheckDecimalSeparator(settings);
  if (!std::isfinite(value)) return NonFinite(value);
  if (Holds<float>(value)) return Shortest(static_cast<float>(value), settings.DecimalSeparator);
  if (Holds<double>(value)) return Shortest(static_cast<double>(value), settings.DecimalSeparator);
  return Shortest(value, settings.DecimalSeparator);
}

String FloatToStr(long double value, TFloatType type, const TFormatSettings& settings) {
  CheckDecimalSeparator(settings);
  if (!std::isfinite(value)) return NonFinite(value);
  if (type == ftSingle && Holds<float>(value)) return Shortest(static_cast<float>(value), settings.DecimalSeparator);
  if (type == ftDouble && Holds<double>(value)) return Shortest(static_cast<double>(value), settings.DecimalSeparator);
  if (type == ftExtended) return Shortest(value, settings.DecimalSeparator);
  return FloatToStr(value, settings);
}

long double StrToFloat(StringView text, const TFormatSettings& settings) {
  return ParseOrThrow(text, nullptr, settings);
}

long double StrToFloat(StringView text, TFloatType type, const TFormatSettings& settings) {
  return ParseOrThrow(text, &type, settings);
}

bool TryStrToFloat(StringView text, long double& value, const TFormatSettings& settings) {
  return Parse(text, value, nullptr, settings) == TParse::Ok;
}

bool TryStrToFloat(StringView text, long double& value, TFloatType type, const TFormatSettings& settings) {
  return Parse(text, value, &type, settings) == TParse::Ok;
}

} // namespace platform
