// The value codecs of whole numbers, characters, 64-bit integers, floats and dates.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/objects/platform_services.h"
#include "platform/rtti/well_known.h"
#include "platform/text/date_time_text.h"
#include "platform/text/float_text.h"
#include "platform/text/iso_date_text.h"
#include "platform/text/numbers.h"
#include "platform/values/detail/codec_entries.h"
#include "platform/values/well_known_values.h"

namespace platform::detail {
namespace {

// The values an integer-kind type holds, as 64-bit bounds: a 32-bit unsigned type's bounds
// are read as unsigned, so Cardinal holds 0 to 4294967295.
struct TIntegerBounds {
  int64_t Low;
  int64_t High;
};

TIntegerBounds IntegerBounds(PTypeInfo type) noexcept {
  const TTypeData& data = type->Data;
  // The bounds are stored as signed 32-bit values, so an upper bound of 4294967295 is held as -1.
  // Going through uint32_t before widening restores it; widening directly would keep -1 and leave
  // an empty range.
  if (data.OrdType == otULong)
    return {int64_t{static_cast<uint32_t>(data.MinValue)}, int64_t{static_cast<uint32_t>(data.MaxValue)}};
  return {data.MinValue, data.MaxValue};
}

// A whole number's decimal digits into Out, in the buffer Out already has: the literal
// writers are handed one buffer from value to value.
template <class T>
void AssignDecimal(String& out, T value) {
  char buf[24];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  out.resize(static_cast<std::size_t>(end - buf));
  std::copy(buf, end, out.begin());
}

void AssignOrdinalText(String& out, PTypeInfo type, int32_t v) {
  if (type->Data.OrdType == otULong) AssignDecimal(out, int64_t{static_cast<uint32_t>(v)});
  else AssignDecimal(out, v);
}

String OrdinalText(PTypeInfo type, int32_t v) {
  String out;
  AssignOrdinalText(out, type, v);
  return out;
}

// Serves the character codec as well, so a character becomes a variant holding its code.
Variant OrdinalVariant(const TValueSite& s, bool) {
  const int32_t v = GetOrdProp(s.Instance, s.Prop);
  if (s.Type->Data.OrdType == otULong) return Variant::FromLongWord(static_cast<uint32_t>(v));
  return Variant::FromInteger(v);
}

// Whole numbers; the well-known integer types (colours, cursors, ...) by their own entries.

String IntegerText(const TValueSite& s) {
  const int32_t v = SiteOrd(s);
  // A type with its own entry renders the value entirely by itself; plain decimal text is for the
  // rest.
  if (const TWellKnownValues* known = FindWellKnownValues(s.Type)) return known->Render(v);
  return OrdinalText(s.Type, v);
}

// A whole number by the grammar form descriptions share (TryReadIntegerLiteral), as the
// signed 64-bit value it is; nothing for a magnitude beyond that range.
std::optional<int64_t> IntegerOfText(StringView text) {
  bool negative = false;
  uint64_t magnitude = 0;
  if (!TryReadIntegerLiteral(text, negative, magnitude))
    throw EConvertError(Quoted(text) + u" is not a valid integer value");
  TFormLiteral literal;
  literal.Negative = negative;
  literal.Magnitude = magnitude;
  return literal.AsInt64();
}

void SetIntegerText(const TValueSite& s, StringView text) {
  if (const TWellKnownValues* known = FindWellKnownValues(s.Type)) return SetSiteOrd(s, known->Parse(text));
  const TIntegerBounds bounds = IntegerBounds(s.Type);
  const std::optional<int64_t> parsed = IntegerOfText(text);
  const int64_t value = parsed.value_or(std::numeric_limits<int64_t>::max());
  if (!parsed || value < bounds.Low || value > bounds.High)
    throw EConvertError(Quoted(text) + u" is outside the range of " + s.Type->Name.str() + u", " +
                        IntToStr(bounds.Low) + u" to " + IntToStr(bounds.High));
  SetSiteOrd(s, static_cast<int32_t>(static_cast<uint32_t>(value)));
}

// Every integer type but those whose choices need no service fetches the menu service once
// per call, before its choices, and releases it on return.
void AddIntegerChoices(const TValueSite& s, TStrings& values) {
  const TWellKnownValues* known = FindWellKnownValues(s.Type);
  TIntfPtr<IMenuService> menu;
  if (!known || known->ChoicesFetchMenuService) TPlatformServices::Current().SupportsPlatformService(menu);
  // A type that needs no menu service gets a null pointer here, so its AddChoices must not count
  // on one.
  if (known) known->AddChoices(values, menu.get());
}

bool WriteIntegerLiteral(const TValueSite& s, String& out) {
  const int32_t v = GetOrdProp(s.Instance, s.Prop);
  if (IsOrdDefault(s, v)) return false;
  // A sub-range type's field can hold what its type does not (TMonth x{} holds 0), and the
  // reader refuses such a value: it is refused here instead of saved.
  const TIntegerBounds bounds = IntegerBounds(s.Type);
  const int64_t wide = s.Type->Data.OrdType == otULong ? int64_t{static_cast<uint32_t>(v)} : int64_t{v};
  if (wide < bounds.Low || wide > bounds.High)
    throw ENoLiteral(u"the value " + IntToStr(wide) + u" lies outside the range of " + s.Type->Name.str() + u", " +
                     IntToStr(bounds.Low) + u" to " + IntToStr(bounds.High));
  const TWellKnownValues* known = FindWellKnownValues(s.Type);
  if (!(known && known->FormName && known->FormName(v, out))) AssignOrdinalText(out, s.Type, v);
  return true;
}

void ReadIntegerLiteral(const TValueSite& s, const TFormLiteral& literal) {
  const TWellKnownValues* known = FindWellKnownValues(s.Type);
  // An identifier that the type does not know falls through to the kind test below and is refused
  // there, with the type's own wording of what it expects.
  if (literal.Kind == TFormLiteral::lkIdent && known && known->FormIdent) {
    int32_t named = 0;
    if (known->FormIdent(literal.Text, named)) return SetOrdProp(s.Instance, s.Prop, named);
  }
  if (literal.Kind != TFormLiteral::lkInteger)
    throw ELiteralExpected(String(known ? known->FormExpected : u"an integer"));
  const TIntegerBounds bounds = IntegerBounds(s.Type);
  const std::optional<int64_t> v = literal.AsInt64();
  // The optional is empty for a number beyond 64 bits, so it must be tested before the bounds are
  // compared.
  if (!v || *v < bounds.Low || *v > bounds.High)
    throw ELiteralExpected(u"an integer from " + IntToStr(bounds.Low) + u" to " + IntToStr(bounds.High));
  SetOrdProp(s.Instance, s.Prop, static_cast<int32_t>(static_cast<uint32_t>(*v)));
}

// Characters: the text is the character itself; the empty text is code 0.

char16_t CharOf(int32_t v) noexcept { return static_cast<char16_t>(static_cast<uint32_t>(v) & 0xFFFFu); }

String CharText(const TValueSite& s) { return String(1, CharOf(SiteOrd(s))); }

void SetCharText(const TValueSite& s, StringView text) {
  // Only the first character counts: "abc" stores the code of "a".
  SetSiteOrd(s, static_cast<int32_t>(text.empty() ? u'\0' : text.front()));
}

bool WriteCharLiteral(const TValueSite& s, String& out) {
  const int32_t v = GetOrdProp(s.Instance, s.Prop);
  if (IsOrdDefault(s, v)) return false;
  out = QuotedLiteral(String(1, CharOf(v)));
  return true;
}

void ReadCharLiteral(const TValueSite& s, const TFormLiteral& literal) {
  // -1 stands for "no usable literal" and is expected to fall below the type's range. A text of
  // any length but one keeps it, so a single test refuses wrong kinds, wrong lengths and codes out
  // of range. The quoted character A and the number 65 both give 65.
  int64_t v = -1;
  if (literal.Kind == TFormLiteral::lkInteger) v = literal.AsInt64().value_or(-1);
  if (literal.Kind == TFormLiteral::lkText && literal.Text.size() == 1) v = literal.Text[0];
  if (v < s.Type->Data.MinValue || v > s.Type->Data.MaxValue) throw ELiteralExpected(u"one character or its code");
  SetOrdProp(s.Instance, s.Prop, static_cast<int32_t>(v));
}

// 64-bit integers, signed or (UInt64) unsigned; a value travels as the int64_t of its bits.

template <bool Unsigned>
String Int64Text(const TValueSite& s) {
  if (!s.Reachable()) return {};
  const int64_t v = GetInt64Prop(s.Instance, s.Prop);
  // With all 64 bits set, the unsigned form gives "18446744073709551615" where the signed one
  // gives "-1".
  if constexpr (Unsigned) return UIntToStr(static_cast<uint64_t>(v));
  else return IntToStr(v);
}

template <bool Unsigned>
void SetInt64Text(const TValueSite& s, StringView text) {
  if (!s.Reachable()) return;
  bool negative = false;
  uint64_t magnitude = 0;
  if (!TryReadIntegerLiteral(text, negative, magnitude))
    throw EConvertError(Quoted(text) + u" is not a valid integer value");
  if constexpr (Unsigned) {
    if (negative && magnitude != 0)
      throw EConvertError(Quoted(text) + u" is outside the range of " + s.Type->Name.str() + u", 0 to " +
                          UIntToStr(std::numeric_limits<uint64_t>::max()));
    SetInt64Prop(s.Instance, s.Prop, static_cast<int64_t>(magnitude));
  } else {
    const std::optional<int64_t> value = IntegerOfText(text);
    if (!value)
      throw EConvertError(Quoted(text) + u" is outside the range of " + s.Type->Name.str() + u", " +
                          IntToStr(std::numeric_limits<int64_t>::min()) + u" to " +
                          IntToStr(std::numeric_limits<int64_t>::max()));
    SetInt64Prop(s.Instance, s.Prop, *value);
  }
}

template <bool Unsigned>
bool WriteInt64Literal(const TValueSite& s, String& out) {
  const int64_t v = GetInt64Prop(s.Instance, s.Prop);
  if (IsOrdDefault(s, v)) return false;
  if constexpr (Unsigned) AssignDecimal(out, static_cast<uint64_t>(v));
  else AssignDecimal(out, v);
  return true;
}

void ReadInt64Literal(const TValueSite& s, const TFormLiteral& literal) {
  const int64_t min = s.Type->Data.MinInt64Value;
  const int64_t max = s.Type->Data.MaxInt64Value;
  // A literal of another kind is treated like a number that does not fit, so both raise the same
  // error.
  const std::optional<int64_t> v = literal.Kind == TFormLiteral::lkInteger ? literal.AsInt64() : std::nullopt;
  if (!v || *v < min || *v > max) throw ELiteralExpected(u"an integer from " + IntToStr(min) + u" to " + IntToStr(max));
  SetInt64Prop(s.Instance, s.Prop, *v);
}

void ReadUInt64Literal(const TValueSite& s, const TFormLiteral& literal) {
  // Sign and magnitude are checked directly because AsInt64 cannot carry values above
  // 9223372036854775807. A negative zero is still zero and passes.
  if (literal.Kind != TFormLiteral::lkInteger || (literal.Negative && literal.Magnitude != 0))
    throw ELiteralExpected(u"an integer from 0 to 18446744073709551615");
  SetInt64Prop(s.Instance, s.Prop, static_cast<int64_t>(literal.Magnitude));
}

Variant Int64Variant(const TValueSite& s, bool) { return Variant::FromInt64(GetInt64Prop(s.Instance, s.Prop)); }
Variant UInt64Variant(const TValueSite& s, bool) {
  return Variant::FromUInt64(static_cast<uint64_t>(GetInt64Prop(s.Instance, s.Prop)));
}

// Floats render as the shortest text that reads back to the same value at the property's own
// float type. Zero (positive zero, compared bit for bit) is the default that is not written.

String FloatText(const TValueSite& s) { return FloatToStr(SiteFloat(s), s.Type->Data.FloatType, FormatSettings); }

void SetFloatText(const TValueSite& s, StringView text) {
  // Parsing at the property's own float type matches the precision that FloatText renders with.
  SetSiteFloat(s, StrToFloat(text, s.Type->Data.FloatType, FormatSettings));
}

bool IsFloatDefault(long double v) noexcept { return v == 0 && !std::signbit(v); }

bool WriteFloatLiteral(const TValueSite& s, String& out) {
  const long double v = GetFloatProp(s.Instance, s.Prop);
  if (!s.WriteDefault && IsFloatDefault(v)) return false;
  out = FloatLiteral(v, s.Type->Data.FloatType);
  return true;
}

long double FloatOfLiteral(const TValueSite& s, const TFormLiteral& literal) {
  // Whole numbers are accepted too, so a float property can be given as 2 as well as 2.0. The date
  // reader shares this check.
  if (literal.Kind != TFormLiteral::lkInteger && literal.Kind != TFormLiteral::lkFloat)
    throw ELiteralExpected(u"a number");
  return literal.AsFloat(s.Type->Data.FloatType);
}

void ReadFloatLiteral(const TValueSite& s, const TFormLiteral& literal) {
  SetFloatProp(s.Instance, s.Prop, FloatOfLiteral(s, literal));
}

Variant FloatVariant(const TValueSite& s, bool) {
  // The variant carries a double, so any extra precision of a wider float type is lost here.
  return Variant::FromDouble(static_cast<double>(GetFloatProp(s.Instance, s.Prop)));
}

// Dates, times and both: day 0 reads as the empty text; a value without a text (before day 0
// or past the last year) is neither written nor read from a form description.

enum class TDatePart : uint8_t { DateTime, Date, Time };

template <TDatePart Part>
String DateText(double v, const TFormatSettings& settings) {
  if constexpr (Part == TDatePart::DateTime) return DateTimeToStr(TDateTime{v}, settings);
  else if constexpr (Part == TDatePart::Date) return DateToStr(TDateTime{v}, settings);
  else return TimeToStr(TDateTime{v}, settings);
}

template <TDatePart Part>
String DateSiteText(const TValueSite& s) {
  const long double v = SiteFloat(s);
  // The zero test comes before the split into day and time. A time property holding 45000.0
  // therefore shows the text of midnight, while one holding exactly 0 shows nothing.
  if (v == 0) return {};
  // The whole part is the day and the fraction the time: 45000.75 is shown as day 45000 by a date
  // property and as 0.75, or 18:00, by a time property.
  if constexpr (Part == TDatePart::Date) return DateText<Part>(static_cast<double>(std::trunc(v)), FormatSettings);
  else if constexpr (Part == TDatePart::Time)
    return DateText<Part>(static_cast<double>(v - std::trunc(v)), FormatSettings);
  else return DateText<Part>(static_cast<double>(v), FormatSettings);
}

// The new value replaces the old one entirely: a date property ends up with no time of day and a
// time property with no day, whatever was held before.
template <TDatePart Part>
void SetDateText(const TValueSite& s, StringView text) {
  if constexpr (Part == TDatePart::DateTime) {
    SetSiteFloat(s, StrToDateTime(text, FormatSettings).Value);
  } else if constexpr (Part == TDatePart::Date) {
    SetSiteFloat(s, std::trunc(static_cast<long double>(StrToDate(text, FormatSettings).Value)));
  } else {
    const long double v = StrToTime(text, FormatSettings).Value;
    // Drops any whole days from the parsed value and keeps the fraction.
    SetSiteFloat(s, v - std::trunc(v));
  }
}

template <TDatePart Part>
bool WriteDateLiteral(const TValueSite& s, String& out) {
  // The literal itself is the plain float number, and the default is handled there too. The
  // conversion that follows is only a trial whose text is thrown away.
  if (!WriteFloatLiteral(s, out)) return false;
  try {
    (void)DateText<Part>(static_cast<double>(GetFloatProp(s.Instance, s.Prop)), DescriptionSettings());
  } catch (const EConvertError& e) {
    // Turns the failed conversion into the error that the other writers raise for a value without
    // a literal. By then out already holds the number, so it must not be used after the exception.
    throw ENoLiteral(e.Message());
  }
  return true;
}

// A date property takes only values that it can show as text; the conversion's error passes on.
template <TDatePart Part>
void ReadDateLiteral(const TValueSite& s, const TFormLiteral& literal) {
  // The value is tried as text before it is stored, so a refused one leaves the property as it
  // was.
  const long double v = FloatOfLiteral(s, literal);
  (void)DateText<Part>(static_cast<double>(v), DescriptionSettings());
  SetFloatProp(s.Instance, s.Prop, v);
}

Variant DateVariant(const TValueSite& s, bool) {
  return Variant::FromDate(static_cast<double>(GetFloatProp(s.Instance, s.Prop)));
}

// The ISO text of the type's own part: the date and time, the date alone, the time alone.
template <TDatePart Part>
String DateIsoText(const TValueSite& s) {
  const TDateTime v{static_cast<double>(SiteFloat(s))};
  if constexpr (Part == TDatePart::DateTime) return IsoDateTimeText(v);
  else if constexpr (Part == TDatePart::Date) return IsoDateText(v);
  else return IsoTimeText(v);
}

template <TDatePart Part>
void SetDateIsoText(const TValueSite& s, StringView text) {
  if constexpr (Part == TDatePart::DateTime) SetSiteFloat(s, IsoToDateTime(text).Value);
  else if constexpr (Part == TDatePart::Date) SetSiteFloat(s, IsoToDate(text).Value);
  else SetSiteFloat(s, IsoToTime(text).Value);
}

template <TDatePart Part>
constexpr TValueCodec DateEntry{
    &DateSiteText<Part>, &SetDateText<Part>,    nullptr,           &WriteDateLiteral<Part>, &ReadDateLiteral<Part>,
    &DateVariant,        TValueReference::None, TValueItems::None, &DateIsoText<Part>,      &SetDateIsoText<Part>};

} // namespace

const TValueCodec IntegerCodec{&IntegerText,         &SetIntegerText,     &AddIntegerChoices,
                               &WriteIntegerLiteral, &ReadIntegerLiteral, &OrdinalVariant};
const TValueCodec CharCodec{&CharText, &SetCharText, nullptr, &WriteCharLiteral, &ReadCharLiteral, &OrdinalVariant};
const TValueCodec Int64Codec{&Int64Text<false>,         &SetInt64Text<false>, nullptr,
                             &WriteInt64Literal<false>, &ReadInt64Literal,    &Int64Variant};
// Shares the text and writing templates with the signed codec but needs its own reader, because
// its upper half does not fit a signed 64-bit number.
const TValueCodec UInt64Codec{&Int64Text<true>,         &SetInt64Text<true>, nullptr,
                              &WriteInt64Literal<true>, &ReadUInt64Literal,  &UInt64Variant};
const TValueCodec FloatCodec{&FloatText, &SetFloatText, nullptr, &WriteFloatLiteral, &ReadFloatLiteral, &FloatVariant};
const TValueCodec DateTimeCodec = DateEntry<TDatePart::DateTime>;
const TValueCodec DateCodec = DateEntry<TDatePart::Date>;
const TValueCodec TimeCodec = DateEntry<TDatePart::Time>;

} // namespace platform::detail
