// The value codecs of enumerations, sets, the string kinds and variants.
#include <limits>
#include <optional>

#include "platform/text/nearest_name.h"
#include "platform/text/numbers.h"
#include "platform/values/detail/codec_entries.h"
#include "platform/values/set_text.h"
#include "platform/values/variant_conversions.h"

namespace platform::detail {
namespace {

// Enumerations: by name, letter case ignored, whatever the values' width and gaps; a name the
// type lacks is refused with the nearest name, and a value without a name has no literal.

String EnumerationText(const TValueSite& s) { return EnumeratorName(s.Type, SiteWide(s)); }

void SetEnumerationText(const TValueSite& s, StringView text) {
  const std::optional<int64_t> value = FindEnumerator(s.Type, text);
  if (!value) {
    TNearestName nearest(text);
    for (const ShortString& name : s.Type->Data.EnumNames) nearest.Consider(name);
    throw EConvertError(Quoted(text) + u" is not a value of " + s.Type->Name.str() + nearest.Suggestion());
  }
  SetSiteWide(s, *value);
}

void AddEnumerationChoices(const TValueSite& s, TStrings& values) {
  for (const ShortString& name : s.Type->Data.EnumNames) values.Add(name.str());
}

bool WriteEnumerationLiteral(const TValueSite& s, String& out) {
  const int64_t v = GetInt64Prop(s.Instance, s.Prop);
  if (IsWideOrdDefault(s, v)) return false;
  out = EnumeratorName(s.Type, v);
  if (out.empty())
    throw ENoLiteral(u"the value " + OrdinalDecimal(s.Type, v) + u" has no name in " + s.Type->Name.str());
  return true;
}

void ReadEnumerationLiteral(const TValueSite& s, const TFormLiteral& literal) {
  const std::optional<int64_t> v =
      literal.Kind == TFormLiteral::lkIdent ? FindEnumerator(s.Type, literal.Text) : std::nullopt;
  if (!v) throw ELiteralExpected(u"a value of " + s.Type->Name.str());
  SetInt64Prop(s.Instance, s.Prop, *v);
}

// A number of the type's own width: Integer up to 32 bits (LongWord for an enumeration with
// values beyond Integer), Int64 or UInt64 over 64.
Variant OrdinalNumber(PTypeInfo type, int64_t wide, int32_t narrow) {
  const TTypeData& data = type->Data;
  if (data.OrdType == otUQWord) return Variant::FromUInt64(static_cast<uint64_t>(wide));
  if (data.OrdType == otSQWord) return Variant::FromInt64(wide);
  if (type->Kind == tkEnumeration && data.OrdType == otULong && data.MaxValue < 0)
    return Variant::FromLongWord(static_cast<uint32_t>(narrow));
  return Variant::FromInteger(narrow);
}

Variant EnumerationVariant(const TValueSite& s, bool preferStrings) {
  const int64_t v = GetInt64Prop(s.Instance, s.Prop);
  if (s.Type == BooleanTypeInfo()) return Variant::FromBoolean(v != 0);
  return preferStrings ? Variant::FromText(EnumeratorName(s.Type, v))
                       : OrdinalNumber(s.Type, v, static_cast<int32_t>(static_cast<uint32_t>(v)));
}

// Sets: "[a,b]" as text, "[a, b]" in a form description; the element of value v is bit v, of
// up to 32 bits for a set type and 64 for a flag set over a 64-bit type.

uint64_t SiteBits(const TValueSite& s) { return static_cast<uint64_t>(SiteWide(s)); }

String SetText(const TValueSite& s) { return SetToText(SiteBits(s), SetRangeOf(s.Type)); }

// A text shorter than "[a]" leaves the value as it is.
void SetSetText(const TValueSite& s, StringView text) {
  if (text.size() >= 3) SetSiteWide(s, static_cast<int64_t>(TextToSet(text, SetRangeOf(s.Type), s.Type->Name.view())));
}

bool WriteSetLiteral(const TValueSite& s, String& out) {
  const int64_t v = GetInt64Prop(s.Instance, s.Prop);
  if (IsWideOrdDefault(s, v)) return false;
  const PTypeInfo element = s.Type->Data.CompType;
  const auto bits = static_cast<uint64_t>(v);
  const TSetRange range = SetRangeOf(s.Type);
  out = u"[";
  for (int32_t e = 0; e < range.Width; ++e) {
    if (!((bits >> e) & 1u)) continue;
    String name = SetElementName(range, e);
    if (name.empty())
      throw ENoLiteral(u"the set holds " + IntToStr(e) + u", which has no name in " + element->Name.str());
    if (out.size() > 1) out += u", ";
    out += name;
  }
  out += u"]";
  return true;
}

void ReadSetLiteral(const TValueSite& s, const TFormLiteral& literal) {
  if (literal.Kind != TFormLiteral::lkSet) throw ELiteralExpected(u"a set such as [a, b]");
  const PTypeInfo element = s.Type->Data.CompType;
  const TSetRange range = SetRangeOf(s.Type);
  uint64_t bits = 0;
  for (const String& name : literal.Elements) {
    const std::optional<int64_t> e = SetElementOf(range, name);
    if (!e) throw ELiteralExpected(u"elements of " + element->Name.str() + u" (" + MessageExcerpt(name) + u" is none)");
    bits |= uint64_t{1} << *e;
  }
  SetInt64Prop(s.Instance, s.Prop, static_cast<int64_t>(bits));
}

Variant SetVariant(const TValueSite& s, bool preferStrings) {
  const int64_t v = GetInt64Prop(s.Instance, s.Prop);
  if (!preferStrings) return OrdinalNumber(s.Type, v, static_cast<int32_t>(static_cast<uint32_t>(v)));
  String text = SetToText(static_cast<uint64_t>(v), SetRangeOf(s.Type));
  return Variant::FromText(text.substr(1, text.size() - 2));
}

// The string kinds: the text as it is; the empty text is the default.

String StringText(const TValueSite& s) { return s.Reachable() ? GetStrProp(s.Instance, s.Prop) : String(); }

void SetStringText(const TValueSite& s, StringView text) {
  if (s.Reachable()) SetStrProp(s.Instance, s.Prop, String(text));
}

bool WriteStringLiteral(const TValueSite& s, String& out) {
  const String v = GetStrProp(s.Instance, s.Prop);
  if (v.empty() && !s.WriteDefault) return false;
  AppendQuoted(out, v);
  return true;
}

void ReadStringLiteral(const TValueSite& s, const TFormLiteral& literal) {
  // Numbers and identifiers are not converted to text; the literal has to be quoted.
  if (literal.Kind != TFormLiteral::lkText) throw ELiteralExpected(u"a quoted string");
  SetStrProp(s.Instance, s.Prop, literal.Text);
}

Variant StringVariant(const TValueSite& s, bool) { return Variant::FromText(GetStrProp(s.Instance, s.Prop)); }

// Variants: the text of the value (Null reads as the empty text), written back as an OleStr.
// A form description holds the variants that read back as they are: integers, Int64 outside
// the integer range, doubles, UTF-16 strings and Booleans.

Variant SiteVariant(const TValueSite& s) { return s.Reachable() ? GetVariantProp(s.Instance, s.Prop) : Variant(); }

String VariantText(const TValueSite& s) {
  const Variant value = SiteVariant(s);
  return value.VType() == varNull ? String() : VarToWStr(value);
}

void SetVariantText(const TValueSite& s, StringView text) {
  if (s.Reachable()) SetVariantProp(s.Instance, s.Prop, Variant::FromText(String(text), varOleStr));
}

// A double's literal; one that prints as a whole number still reads back as a double.
String DoubleLiteral(double value) {
  String text = FloatLiteral(value, ftDouble);
  if (text.find_first_of(u".e") == String::npos) text += u".0";
  return text;
}

// A variant is written by its value, which the reader gives back, though not always under the
// same type code: whole numbers of every width read back as Integer (Int64 or UInt64 beyond
// it), Single, Currency and Date as Double, every text type as UString.
String VariantLiteral(const Variant& v) {
  switch (v.VType()) {
  case varNull:
    return u"Null";
  case varShortInt:
    return IntToStr(v.Raw<int8_t>());
  case varSmallint:
    return IntToStr(v.Raw<int16_t>());
  case varInteger:
    return IntToStr(v.Raw<int32_t>());
  case varInt64:
    return IntToStr(v.Raw<int64_t>());
  case varByte:
    return IntToStr(v.Raw<uint8_t>());
  case varWord:
    return IntToStr(v.Raw<uint16_t>());
  case varLongWord:
    return IntToStr(v.Raw<uint32_t>());
  case varUInt64:
    return UIntToStr(v.Raw<uint64_t>());
  case varSingle:
    return DoubleLiteral(v.Raw<float>());
  case varDouble:
  case varDate:
    return DoubleLiteral(v.Raw<double>());
  case varCurrency:
    return DoubleLiteral(static_cast<double>(static_cast<long double>(v.Raw<int64_t>()) / 10000));
  case varOleStr:
  case varString:
  case varUString:
    return QuotedLiteral(v.Text());
  case varBoolean:
    return v.Raw<int16_t>() ? u"True" : u"False";
  default:
    break;
  }
  throw ENoLiteral(u"a Variant of type 0x" + Hex4(v.VType()) +
                   u" does not read back as itself from form-description text");
}

bool WriteVariantLiteral(const TValueSite& s, String& out) {
  const Variant v = GetVariantProp(s.Instance, s.Prop);
  if (v.VType() == varEmpty && !s.WriteDefault) return false;
  out = VariantLiteral(v);
  return true;
}

Variant LiteralVariant(const TFormLiteral& literal) {
  switch (literal.Kind) {
  case TFormLiteral::lkInteger: {
    const std::optional<int64_t> v = literal.AsInt64();
    if (!v && !literal.Negative) return Variant::FromUInt64(literal.Magnitude);
    if (!v)
      throw ELiteralExpected(u"an integer from " + IntToStr(std::numeric_limits<int64_t>::min()) + u" to " +
                             UIntToStr(std::numeric_limits<uint64_t>::max()));
    if (*v >= std::numeric_limits<int32_t>::min() && *v <= std::numeric_limits<int32_t>::max())
      return Variant::FromInteger(static_cast<int32_t>(*v));
    return Variant::FromInt64(*v);
  }
  case TFormLiteral::lkFloat:
    return Variant::FromDouble(static_cast<double>(literal.AsFloat(ftDouble)));
  case TFormLiteral::lkText:
    return Variant::FromText(literal.Text);
  case TFormLiteral::lkIdent:
    if (SameText(literal.Text, u"True")) return Variant::FromBoolean(true);
    if (SameText(literal.Text, u"False")) return Variant::FromBoolean(false);
    if (SameText(literal.Text, u"Null")) return Variant::Null();
    break;
  default:
    break;
  }
  throw ELiteralExpected(u"a number, a string, True, False or Null");
}

void ReadVariantLiteral(const TValueSite& s, const TFormLiteral& literal) {
  // The literal is converted before the property is touched, so a refused literal changes nothing.
  SetVariantProp(s.Instance, s.Prop, LiteralVariant(literal));
}

Variant VariantOfSite(const TValueSite& s, bool) { return GetVariantProp(s.Instance, s.Prop); }

} // namespace

// The entries are positional: read text, write text, list choices, write literal, read literal,
// make variant. A null third entry, as in the codecs below, means that the kind offers no choices.
const TValueCodec EnumerationCodec{&EnumerationText,         &SetEnumerationText,     &AddEnumerationChoices,
                                   &WriteEnumerationLiteral, &ReadEnumerationLiteral, &EnumerationVariant};
const TValueCodec SetCodec{&SetText,
                           &SetSetText,
                           nullptr,
                           &WriteSetLiteral,
                           &ReadSetLiteral,
                           &SetVariant,
                           TValueReference::None,
                           TValueItems::SetElements};
const TValueCodec StringCodec{&StringText,         &SetStringText,     nullptr,
                              &WriteStringLiteral, &ReadStringLiteral, &StringVariant};
const TValueCodec VariantCodec{&VariantText,          &SetVariantText,         nullptr,
                               &WriteVariantLiteral,  &ReadVariantLiteral,     &VariantOfSite,
                               TValueReference::None, TValueItems::VariantType};

} // namespace platform::detail
