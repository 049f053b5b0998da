// The value codecs of enumerations, sets, the string kinds and variants.
#include <limits>

#include "platform/text/nearest_name.h"
#include "platform/text/numbers.h"
#include "platform/values/detail/codec_entries.h"
#include "platform/values/set_text.h"
#include "platform/values/variant_conversions.h"

namespace platform::detail {
namespace {

// Enumerations: by name, letter case ignored; a name outside the type's range is refused with
// the nearest name.

String EnumerationText(const TValueSite& s) { return GetEnumName(s.Type, SiteOrd(s)); }

void SetEnumerationText(const TValueSite& s, StringView text) {
  const TTypeData& data = s.Type->Data;
  const int32_t value = GetEnumValue(s.Type, text);
  if (value < data.MinValue || value > data.MaxValue) {
    TNearestName nearest(text);
    for (int64_t v = data.MinValue; v <= data.MaxValue; ++v)
      nearest.Consider(GetEnumName(s.Type, static_cast<int32_t>(v)));
    throw EConvertError(Quoted(text) + u" is not a value of " + s.Type->Name.str() + nearest.Suggestion());
  }
  SetSiteOrd(s, value);
}

void AddEnumerationChoices(const TValueSite& s, TStrings& values) {
  const TTypeData& data = s.Type->Data;
  for (int64_t v = data.MinValue; v <= data.MaxValue; ++v) values.Add(GetEnumName(s.Type, static_cast<int32_t>(v)));
}

bool WriteEnumerationLiteral(const TValueSite& s, String& out) {
  const int32_t v = GetOrdProp(s.Instance, s.Prop);
  if (IsOrdDefault(s, v)) return false;
  const TTypeData& data = s.Type->Data;
  out = v >= data.MinValue && v <= data.MaxValue ? GetEnumName(s.Type, v) : String();
  if (out.empty()) throw ENoLiteral(u"the value " + IntToStr(v) + u" has no name in " + s.Type->Name.str());
  return true;
}

void ReadEnumerationLiteral(const TValueSite& s, const TFormLiteral& literal) {
  const int32_t v = literal.Kind == TFormLiteral::lkIdent ? GetEnumValue(s.Type, literal.Text) : -1;
  if (v < 0) throw ELiteralExpected(u"a value of " + s.Type->Name.str());
  SetOrdProp(s.Instance, s.Prop, v);
}

Variant EnumerationVariant(const TValueSite& s, bool preferStrings) {
  const int32_t v = GetOrdProp(s.Instance, s.Prop);
  if (s.Type == BooleanTypeInfo()) return Variant::FromBoolean(v != 0);
  return preferStrings ? Variant::FromText(GetEnumName(s.Type, v)) : Variant::FromInteger(v);
}

// Sets: "[a,b]" as text, "[a, b]" in a form description; the element of value v is bit v.

String SetText(const TValueSite& s) { return SetToText(static_cast<uint32_t>(SiteOrd(s)), SetRangeOf(s.Type)); }

// A text shorter than "[a]" leaves the value as it is.
void SetSetText(const TValueSite& s, StringView text) {
  if (text.size() >= 3) SetSiteOrd(s, static_cast<int32_t>(TextToSet(text, SetRangeOf(s.Type), s.Type->Name.view())));
}

bool WriteSetLiteral(const TValueSite& s, String& out) {
  const int32_t v = GetOrdProp(s.Instance, s.Prop);
  if (IsOrdDefault(s, v)) return false;
  const PTypeInfo element = s.Type->Data.CompType;
  out = u"[";
  const auto bits = static_cast<uint32_t>(v);
  for (int32_t e = 0; e < 32; ++e) {
    if (!((bits >> e) & 1u)) continue;
    String name = e >= element->Data.MinValue && e <= element->Data.MaxValue ? GetEnumName(element, e) : String();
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
  uint32_t bits = 0;
  for (const String& name : literal.Elements) {
    const int32_t e = GetEnumValue(element, name);
    if (e < 0 || e > 31)
      throw ELiteralExpected(u"elements of " + element->Name.str() + u" (" + MessageExcerpt(name) + u" is none)");
    bits |= 1u << e;
  }
  SetOrdProp(s.Instance, s.Prop, static_cast<int32_t>(bits));
}

Variant SetVariant(const TValueSite& s, bool preferStrings) {
  const int32_t v = GetOrdProp(s.Instance, s.Prop);
  if (!preferStrings) return Variant::FromInteger(v);
  String text;
  const PTypeInfo element = s.Type->Data.CompType;
  for (int32_t e = element->Data.MinValue; e <= element->Data.MaxValue; ++e) {
    if ((static_cast<uint32_t>(v) >> e) & 1u) {
      if (!text.empty()) text += u',';
      text += GetEnumName(element, e);
    }
  }
  return Variant::FromText(text);
}

// The string kinds: the text as it is; the empty text is the default.

String StringText(const TValueSite& s) { return s.Reachable() ? GetStrProp(s.Instance, s.Prop) : String(); }

void SetStringText(const TValueSite& s, StringView text) {
  if (s.Reachable()) SetStrProp(s.Instance, s.Prop, String(text));
}

bool WriteStringLiteral(const TValueSite& s, String& out) {
  const String v = GetStrProp(s.Instance, s.Prop);
  if (v.empty()) return false;
  AppendQuoted(out, v);
  return true;
}

void ReadStringLiteral(const TValueSite& s, const TFormLiteral& literal) {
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
  if (v.VType() == varEmpty) return false;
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
  SetVariantProp(s.Instance, s.Prop, LiteralVariant(literal));
}

Variant VariantOfSite(const TValueSite& s, bool) { return GetVariantProp(s.Instance, s.Prop); }

} // namespace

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
const TValueCodec StringCodec{&StringText,           &SetStringText,     nullptr,
                              &WriteStringLiteral,   &ReadStringLiteral, &StringVariant,
                              TValueReference::None, TValueItems::None,  u"\"\""};
const TValueCodec VariantCodec{&VariantText,          &SetVariantText,         nullptr,
                               &WriteVariantLiteral,  &ReadVariantLiteral,     &VariantOfSite,
                               TValueReference::None, TValueItems::VariantType};

} // namespace platform::detail
