/*
 * Converts between the numbers and strings of a description and their text, with one constant set
 * of format settings. The AsInt64 and AsFloat conversions serve values already parsed, while the
 * quoting and float helpers produce text that can be parsed again.
 */
#include "platform/forms/form_literals.h"

#include <cmath>
#include <limits>

#include "platform/text/float_text.h"

namespace platform {

std::optional<int64_t> TFormLiteral::AsInt64() const noexcept {
  constexpr uint64_t MinMagnitude = uint64_t{1} << 63;
  if (!Negative)
    return Magnitude < MinMagnitude ? std::optional<int64_t>(static_cast<int64_t>(Magnitude)) : std::nullopt;
  if (Magnitude < MinMagnitude) return -static_cast<int64_t>(Magnitude);
  // The magnitude 9223372036854775808 does not fit a positive int64_t, so the lowest value cannot
  // be made by negation as in the branch above.
  if (Magnitude == MinMagnitude) return std::numeric_limits<int64_t>::min();
  return std::nullopt;
}

long double TFormLiteral::AsFloat(TFloatType Type) const {
  if (Kind == lkInteger) {
    const auto magnitude = static_cast<long double>(Magnitude);
    return Negative ? -magnitude : magnitude;
  }
  return StrToFloat(Source, Type, DescriptionSettings());
}

const TFormatSettings& DescriptionSettings() noexcept {
  static const TFormatSettings settings{};
  return settings;
}

String Hex4(uint16_t Code) {
  static constexpr char16_t Digits[] = u"0123456789ABCDEF";
  String out;
  for (int shift = 12; shift >= 0; shift -= 4) out += Digits[(Code >> shift) & 0xF];
  return out;
}

void AppendQuoted(String& Out, StringView Text) {
  Out += u'"';
  for (const char16_t c : Text) {
    if (c == u'"' || c == u'\\') {
      Out += u'\\';
      Out += c;
    } else if (c >= 0x20 && c < 0x7F) {
      Out += c;
    } else {
      Out += u"\\u";
      Out += Hex4(c);
    }
  }
  Out += u'"';
}

String QuotedLiteral(StringView Text) {
  String out;
  AppendQuoted(out, Text);
  return out;
}

String FloatLiteral(long double Value, TFloatType Type) {
  if (!std::isfinite(Value))
    throw ENoLiteral(FloatToStr(Value, DescriptionSettings()) + u" has no form-description text");
  // A result of at most 18 characters without a fraction, such as 5, stays as it is: it fits a
  // 64-bit integer, and AsFloat accepts integers.
  String text = FloatToStr(Value, Type, DescriptionSettings());
  // A whole number past the integers' range must still read as a number with a fraction.
  if (text.size() > 18 && text.find_first_of(u".e") == String::npos) text += u".0";
  return text;
}

} // namespace platform
