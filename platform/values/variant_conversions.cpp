/*
 * Converts variants between type codes and renders them as text. VarAsType settles the empty, null
 * and interface cases first, then sends texts through TextTo and plain values through NumberOf
 * into a TNumber, from which NumberTo builds the target code. NumberTo and TextTo report a value
 * that does not fit by an empty optional, and VarAsType turns that into an EVariantError.
 * VarTypeName doubles as the list of known codes: one it has no name for cannot be converted.
 * Currency texts depend on the decimal separator in the shared FormatSettings.
 */
#include "platform/values/variant_conversions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/text/date_time_text.h"
#include "platform/text/exception.h"
#include "platform/text/float_text.h"
#include "platform/text/numbers.h"

namespace platform {
namespace {

// A currency payload counts ten-thousandths, so 1.5 is held as 15000.
constexpr int64_t CurrencyScale = 10000;

// Whether a date has a text, as DateTimeToStr writes one: a day from 0001-01-01 to 9999-12-31,
// not strictly between -1 and 0. A cast to Date refuses any other value, so that a Date it
// makes always reads.
bool DateHasText(long double v) noexcept {
  // Truncation lets the time of the last day through: 2958465.75 passes and 2958466 does not. The
  // last term refuses -0.5 but keeps -1 and 0.
  return std::isfinite(v) && std::trunc(v) >= -693593 && std::trunc(v) <= 2958465 && !(v > -1 && v < 0);
}

} // namespace

// An empty result means the code is unknown. VarTypeOfName and VarAsType rely on that, so a new
// code needs a case here before either accepts it.
StringView VarTypeName(TVarType type) noexcept {
  switch (type) {
  case varEmpty:
    return u"Empty";
  case varNull:
    return u"Null";
  case varSmallint:
    return u"Smallint";
  case varInteger:
    return u"Integer";
  case varSingle:
    return u"Single";
  case varDouble:
    return u"Double";
  case varCurrency:
    return u"Currency";
  case varDate:
    return u"Date";
  case varOleStr:
    return u"OleStr";
  case varDispatch:
    return u"Dispatch";
  case varError:
    return u"Error";
  case varBoolean:
    return u"Boolean";
  case varVariant:
    return u"Variant";
  case varUnknown:
    return u"Unknown";
  case varShortInt:
    return u"ShortInt";
  case varByte:
    return u"Byte";
  case varWord:
    return u"Word";
  case varLongWord:
    return u"LongWord";
  case varInt64:
    return u"Int64";
  case varUInt64:
    return u"UInt64";
  case varString:
    return u"String";
  case varUString:
    return u"UnicodeString";
  default:
    return {};
  }
}

std::optional<TVarType> VarTypeOfName(StringView name) noexcept {
  // Walks the codes up to varUString, the highest one, and skips the gaps by their empty names. A
  // code with a higher number would need a higher bound here.
  for (TVarType type = 0; type <= varUString; ++type) {
    const StringView known = VarTypeName(type);
    if (!known.empty() && SameText(known, name)) return type;
  }
  return std::nullopt;
}

namespace {

// A code without a name appears as its number, so that an error message can still tell which one
// it was.
String TypeText(TVarType type) {
  const StringView name = VarTypeName(type);
  return name.empty() ? IntToStr(type) : String(name);
}

[[noreturn]] void CannotConvert(const Variant& from, TVarType to) {
  String message =
      u"Could not convert variant of type (" + TypeText(from.VType()) + u") into type (" + TypeText(to) + u")";
  if (VarIsTextType(from.VType())) message += u": " + QuotedExcerpt(from.Text());
  throw EVariantError(message);
}

[[noreturn]] void Overflow(const Variant& from, TVarType to) {
  throw EVariantError(u"Overflow while converting variant of type (" + TypeText(from.VType()) + u") into type (" +
                      TypeText(to) + u")");
}

bool IsSignedCode(TVarType t) noexcept {
  return t == varSmallint || t == varInteger || t == varShortInt || t == varInt64;
}
bool IsUnsignedCode(TVarType t) noexcept { return t == varByte || t == varWord || t == varLongWord || t == varUInt64; }
// A date counts as a floating value, its payload being a double of days, so it converts to and
// from the other numbers without a path of its own.
bool IsFloatCode(TVarType t) noexcept { return t == varSingle || t == varDouble || t == varDate; }
bool IsNumberCode(TVarType t) noexcept {
  return IsSignedCode(t) || IsUnsignedCode(t) || IsFloatCode(t) || t == varCurrency || t == varBoolean;
}

// A number on its way between codes: a whole number, a floating value or a scaled currency.
struct TNumber {
  enum TKind { Signed, Unsigned, Float, Currency } Kind = Signed;
  int64_t I = 0;
  uint64_t U = 0;
  long double F = 0;
};

// Meant for number codes only: any other code comes out as a signed zero, so callers sort out
// texts, interfaces, empty and null beforehand.
TNumber NumberOf(const Variant& v) {
  TNumber n;
  switch (v.VType()) {
  case varSmallint:
    n.I = v.Raw<int16_t>();
    break;
  case varInteger:
    n.I = v.Raw<int32_t>();
    break;
  case varShortInt:
    n.I = v.Raw<int8_t>();
    break;
  case varInt64:
    n.I = v.Raw<int64_t>();
    break;
  case varBoolean:
    // The payload is 16 bits wide and any nonzero pattern is true. It is brought to -1 here, so
    // True converts to the Integer -1.
    n.I = v.Raw<int16_t>() != 0 ? -1 : 0;
    break;
  case varByte:
    n = {TNumber::Unsigned, 0, v.Raw<uint8_t>(), 0};
    break;
  case varWord:
    n = {TNumber::Unsigned, 0, v.Raw<uint16_t>(), 0};
    break;
  case varLongWord:
    n = {TNumber::Unsigned, 0, v.Raw<uint32_t>(), 0};
    break;
  case varUInt64:
    n = {TNumber::Unsigned, 0, v.Raw<uint64_t>(), 0};
    break;
  case varSingle:
    n = {TNumber::Float, 0, 0, v.Raw<float>()};
    break;
  case varDouble:
  case varDate:
    n = {TNumber::Float, 0, 0, v.Raw<double>()};
    break;
  case varCurrency:
    n = {TNumber::Currency, v.Raw<int64_t>(), 0, 0};
    break;
  default:
    break;
  }
  return n;
}

// Currency units rounded half to even into whole units.
int64_t RoundCurrency(int64_t scaled) noexcept {
  // Division truncates toward zero and the remainder takes the sign of the amount, hence one test
  // for each direction. At exactly half, only an odd quotient moves: 25000 gives 2, 35000 gives 4
  // and -35000 gives -4.
  int64_t q = scaled / CurrencyScale;
  const int64_t r = scaled % CurrencyScale;
  const int64_t half = CurrencyScale / 2;
  if (r > half || (r == half && q % 2 != 0)) ++q;
  if (r < -half || (r == -half && q % 2 != 0)) --q;
  return q;
}

long double AsLongDouble(const TNumber& n) noexcept {
  switch (n.Kind) {
  case TNumber::Signed:
    return static_cast<long double>(n.I);
  case TNumber::Unsigned:
    return static_cast<long double>(n.U);
  case TNumber::Float:
    return n.F;
  case TNumber::Currency:
    return static_cast<long double>(n.I) / CurrencyScale;
  }
  return 0;
}

// The number as a whole number within [Lo, Hi]: false when it is out of range or no number.
bool ToWhole(const TNumber& n, long double lo, long double hi, int64_t& si, uint64_t& ui, bool wantUnsigned) {
  long double v = 0;
  switch (n.Kind) {
  case TNumber::Signed:
    if (wantUnsigned) {
      if (n.I < 0 || static_cast<long double>(n.I) > hi) return false;
      ui = static_cast<uint64_t>(n.I);
    } else {
      if (static_cast<long double>(n.I) < lo || static_cast<long double>(n.I) > hi) return false;
      si = n.I;
    }
    return true;
  case TNumber::Unsigned:
    // No test against lo is needed, because the lower bound of an integer type is never above
    // zero.
    if (static_cast<long double>(n.U) > hi) return false;
    ui = n.U;
    si = static_cast<int64_t>(n.U);
    return true;
  case TNumber::Currency:
    // Rounds first and checks the range afterwards, by going through the Signed case with whole
    // units.
    return ToWhole(TNumber{TNumber::Signed, RoundCurrency(n.I), 0, 0}, lo, hi, si, ui, wantUnsigned);
  case TNumber::Float:
    if (!std::isfinite(n.F)) return false;
    // The range is checked on the rounded value. With the default rounding mode, halves go to
    // even: for a Byte, 255.4 fits as 255, while 255.5 becomes 256 and is refused. Infinities and
    // NaN have been turned away above, as casting them to an integer is undefined.
    v = std::nearbyint(n.F);
    if (v < lo || v > hi) return false;
    if (wantUnsigned) ui = static_cast<uint64_t>(v);
    else si = static_cast<int64_t>(v);
    return true;
  }
  return false;
}

template <class T>
bool ToWholeOf(const TNumber& n, T& out) {
  constexpr bool isUnsigned = std::is_unsigned_v<T>;
  int64_t si = 0;
  uint64_t ui = 0;
  if (!ToWhole(n, static_cast<long double>(std::numeric_limits<T>::min()),
               static_cast<long double>(std::numeric_limits<T>::max()), si, ui, isUnsigned))
    return false;
  out = isUnsigned ? static_cast<T>(ui) : static_cast<T>(si);
  return true;
}

// Gives nothing when the number does not fit the code or the code is no number. The caller chooses
// the error: VarAsType reports an overflow for a plain value and a failed conversion for a text.
std::optional<Variant> NumberTo(const TNumber& n, TVarType type) {
  switch (type) {
  case varSmallint:
    if (int16_t v = 0; ToWholeOf(n, v)) return Variant::FromSmallint(v);
    break;
  case varInteger:
    if (int32_t v = 0; ToWholeOf(n, v)) return Variant::FromInteger(v);
    break;
  case varShortInt:
    if (int8_t v = 0; ToWholeOf(n, v)) return Variant::FromShortInt(v);
    break;
  case varInt64:
    if (int64_t v = 0; ToWholeOf(n, v)) return Variant::FromInt64(v);
    break;
  case varByte:
    if (uint8_t v = 0; ToWholeOf(n, v)) return Variant::FromByte(v);
    break;
  case varWord:
    if (uint16_t v = 0; ToWholeOf(n, v)) return Variant::FromWord(v);
    break;
  case varLongWord:
    if (uint32_t v = 0; ToWholeOf(n, v)) return Variant::FromLongWord(v);
    break;
  case varUInt64:
    if (uint64_t v = 0; ToWholeOf(n, v)) return Variant::FromUInt64(v);
    break;
  case varBoolean:
    // Compares without rounding, so 0.4 is true although it would become 0 as an integer.
    return Variant::FromBoolean(AsLongDouble(n) != 0);
  case varSingle: {
    const long double v = AsLongDouble(n);
    // Only finite values can be too large. Infinities and NaN pass through to the float, and the
    // same holds for varDouble below.
    if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) break;
    return Variant::FromSingle(static_cast<float>(v));
  }
  case varDouble:
  case varDate: {
    const long double v = AsLongDouble(n);
    if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<double>::max()) break;
    if (type == varDate && !DateHasText(static_cast<double>(v))) break;
    // A date of -0 is day 0, whose text reads back as +0.
    return type == varDate ? Variant::FromDate(static_cast<double>(v) + 0.0)
                           : Variant::FromDouble(static_cast<double>(v));
  }
  case varCurrency: {
    if (n.Kind == TNumber::Currency) return Variant::FromCurrency(n.I);
    // Scales before rounding, so four decimals survive: 1.5 gives 15000, and 0.03125 gives 312.5,
    // which rounds to 312 in the default mode.
    const long double scaled = AsLongDouble(n) * CurrencyScale;
    const TNumber whole{TNumber::Float, 0, 0, scaled};
    if (int64_t v = 0; ToWholeOf(whole, v)) return Variant::FromCurrency(v);
    break;
  }
  default:
    break;
  }
  return std::nullopt;
}

// The whole text as an optional sign and decimal digits, within 64 bits.
bool ReadWhole(StringView text, TNumber& n) {
  if (text.empty() || text.size() > 24) return false;
  std::string s;
  for (char16_t c : text) {
    if (c > 0x7F) return false;
    s += static_cast<char>(c);
  }
  // from_chars accepts no plus sign, so one is skipped here. In "+-5" it is kept, which makes the
  // reading fail instead of giving -5.
  std::size_t first = s[0] == '+' && s.size() > 1 && s[1] != '-' ? 1 : 0;
  const char* end = s.data() + s.size();
  if (s[first] == '-') {
    int64_t v = 0;
    const auto r = std::from_chars(s.data() + first, end, v);
    if (r.ec != std::errc() || r.ptr != end) return false;
    n = {TNumber::Signed, v, 0, 0};
    return true;
  }
  uint64_t v = 0;
  const auto r = std::from_chars(s.data() + first, end, v);
  if (r.ec != std::errc() || r.ptr != end) return false;
  n = {TNumber::Unsigned, 0, v, 0};
  return true;
}

// An exact decimal with at most four fraction digits, as currency units.
bool ReadCurrency(StringView text, int64_t& scaled) {
  CheckDecimalSeparator(FormatSettings);
  const std::size_t point = text.find(FormatSettings.DecimalSeparator);
  const StringView whole = text.substr(0, point);
  const StringView fraction = point == StringView::npos ? StringView() : text.substr(point + 1);
  if (point != StringView::npos &&
      (fraction.empty() || fraction.size() > 4 || fraction.find_first_not_of(u"0123456789") != StringView::npos))
    return false;
  // The sign is taken from the text because the whole part can lose it: "-0.5" has the whole part
  // -0, which reads as plain 0, yet must give -5000.
  const bool negative = !whole.empty() && whole[0] == u'-';
  TNumber units;
  if (!ReadWhole(whole == u"-" || whole == u"+" ? String(whole) + u"0" : String(whole), units)) return false;
  int64_t frac = 0;
  // Missing digits count as zeros on the right: the fraction "5" becomes 5000 and "05" becomes
  // 500.
  for (std::size_t i = 0; i < 4; ++i) frac = frac * 10 + (i < fraction.size() ? fraction[i] - u'0' : 0);
  if (units.Kind == TNumber::Unsigned && units.U > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
    return false;
  const int64_t u = units.Kind == TNumber::Unsigned ? static_cast<int64_t>(units.U) : units.I;
  constexpr int64_t Max = std::numeric_limits<int64_t>::max();
  constexpr int64_t Min = std::numeric_limits<int64_t>::min();
  // The bound keeps the multiplication within 64 bits. The fraction is tested separately before it
  // is added, so 922337203685477.5807 is accepted and 922337203685477.5808 is refused, though its
  // negative still fits.
  if (u > Max / CurrencyScale || u < Min / CurrencyScale) return false;
  const int64_t result = u * CurrencyScale;
  if (negative ? result < Min + frac : result > Max - frac) return false;
  scaled = negative ? result - frac : result + frac;
  return true;
}

// The number a text writes: a whole number, else a decimal number; nothing for other text.
std::optional<TNumber> ReadNumber(StringView text) {
  TNumber n;
  // Whole numbers are tried first so that large 64-bit values stay exact, whatever precision long
  // double has on the platform.
  if (ReadWhole(text, n)) return n;
  long double f = 0;
  if (TryStrToFloat(text, f)) return TNumber{TNumber::Float, 0, 0, f};
  return std::nullopt;
}

std::optional<Variant> TextTo(const String& text, TVarType type) {
  if (VarIsTextType(type)) return Variant::FromText(text, type);
  long double f = 0;
  switch (type) {
  case varSingle:
    if (TryStrToFloat(text, f, ftSingle)) return Variant::FromSingle(static_cast<float>(f));
    return std::nullopt;
  case varDouble:
    if (TryStrToFloat(text, f, ftDouble)) return Variant::FromDouble(static_cast<double>(f));
    return std::nullopt;
  case varDate:
    // A date text has precedence. Only when it does not read is the text tried as a number of
    // days, which must then have a date text itself.
    try {
      return Variant::FromDate(StrToDateTime(text).Value);
    } catch (const EConvertError&) {
    }
    if (TryStrToFloat(text, f, ftDouble) && DateHasText(f)) return Variant::FromDate(static_cast<double>(f) + 0.0);
    return std::nullopt;
  case varCurrency:
    // A text refused here, such as one with five decimals, goes on to ReadNumber below and is
    // rounded: 1.23456 becomes 12346 units.
    if (int64_t scaled = 0; ReadCurrency(text, scaled)) return Variant::FromCurrency(scaled);
    break;
  case varBoolean:
    // Other texts are read as numbers below, so "2" gives True and "0" gives False.
    if (SameText(text, u"True")) return Variant::FromBoolean(true);
    if (SameText(text, u"False")) return Variant::FromBoolean(false);
    break;
  default:
    if (!IsNumberCode(type)) return std::nullopt;
    break;
  }
  const auto n = ReadNumber(text);
  if (!n) return std::nullopt;
  return NumberTo(*n, type);
}

String CurrencyText(int64_t scaled) {
  CheckDecimalSeparator(FormatSettings);
  const bool negative = scaled < 0;
  // Negating as unsigned also covers the lowest int64_t, whose magnitude has no signed form.
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, magnitude / CurrencyScale);
  String out = negative ? u"-" : u"";
  out.append(buf, end);
  uint64_t frac = magnitude % CurrencyScale;
  if (frac != 0) {
    char digits[4];
    // Fills from the right to keep leading zeros: 10050 units leave 50, written as 0050 and then
    // cut to 005, so the text ends in 1.005 with a point as separator. The cut stops in time
    // because the fraction is not zero.
    for (int i = 3; i >= 0; --i, frac /= 10) digits[i] = static_cast<char>('0' + frac % 10);
    int n = 4;
    while (digits[n - 1] == '0') --n;
    out += FormatSettings.DecimalSeparator;
    out.append(digits, digits + n);
  }
  return out;
}

} // namespace

String VarToWStr(const Variant& value) {
  const TVarType t = value.VType();
  switch (t) {
  case varEmpty:
  case varNull:
    return {};
  case varBoolean:
    return value.Raw<int16_t>() != 0 ? u"True" : u"False";
  case varSingle:
    return FloatToStr(value.Raw<float>(), ftSingle);
  case varDouble:
    return FloatToStr(value.Raw<double>(), ftDouble);
  case varCurrency:
    return CurrencyText(value.Raw<int64_t>());
  case varDate:
    try {
      return DateTimeToStr(TDateTime{value.Raw<double>()});
    } catch (const EConvertError& e) {
      // Restates the error as EVariantError, the class the other failures of a conversion use.
      throw EVariantError(e.Message());
    }
  // Has its own case because the path below goes through int64_t, where values from 2^63 up would
  // show as negative.
  case varUInt64: {
    char buf[24];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value.Raw<uint64_t>());
    return String(buf, end);
  }
  default:
    break;
  }
  if (VarIsTextType(t)) return value.Text();
  if (IsNumberCode(t)) {
    const TNumber n = NumberOf(value);
    // The unsigned codes that get here have at most 32 bits, so the cast to int64_t keeps their
    // value.
    return IntToStr(n.Kind == TNumber::Unsigned ? static_cast<int64_t>(n.U) : n.I);
  }
  CannotConvert(value, varOleStr);
}

// The order of the tests matters: each step relies on the codes sorted out before it, and NumberOf
// at the end is reached by number codes alone.
Variant VarAsType(const Variant& value, TVarType type) {
  const TVarType from = value.VType();
  if (VarTypeName(type).empty() || type == varError || type == varVariant || VarTypeName(from).empty() ||
      from == varError || from == varVariant)
    CannotConvert(value, type);
  // Stands after the check of the codes, so an unknown code raises even when source and target are
  // the same.
  if (type == from) return value;
  if (type == varEmpty) return Variant();
  if (type == varNull) return Variant::Null();
  // Null converts only to itself or to Empty; the other targets raise here.
  if (from == varNull) CannotConvert(value, type);
  if (from == varEmpty) {
    if (VarIsTextType(type)) return Variant::FromText(String(), type);
    if (VarIsInterfaceType(type)) return Variant::FromInterface(nullptr, type);
    // Only number codes are left as targets, and zero fits each of them, day 0 included, so the
    // optional holds a value.
    return *NumberTo(TNumber{}, type);
  }
  if (VarIsInterfaceType(from) || VarIsInterfaceType(type)) {
    // The two interface codes exchange the same pointer under another tag; no other interface is
    // asked for.
    if (VarIsInterfaceType(from) && VarIsInterfaceType(type)) return Variant::FromInterface(value.Interface(), type);
    CannotConvert(value, type);
  }
  if (VarIsTextType(from)) {
    if (auto converted = TextTo(value.Text(), type)) return *converted;
    CannotConvert(value, type);
  }
  if (VarIsTextType(type)) return Variant::FromText(VarToWStr(value), type);
  if (auto converted = NumberTo(NumberOf(value), type)) return *converted;
  // Also reached by values that are not too large but have no counterpart, such as NaN to an
  // integer or -0.5 to a date.
  Overflow(value, type);
}

} // namespace platform
