/*
 * Writes variants as JSON and reads them back with their type. JsonOfVariant first makes the bare
 * value with PlainJson and asks PlainVariant which type it would read back as; when that differs,
 * it wraps the value in an object that names the type. VariantOfJson takes either form, sending
 * bare values to PlainVariant and objects to TypedVariant. Every non-empty variant is read back
 * and compared before its text is returned, so a change to the writing side needs its match on the
 * reading side.
 */
#include "PropJson/detail/json_variant.h"

#include <cmath>
#include <limits>

#include "PropJson/detail/json_text.h"
#include "platform/forms/form_literals.h"
#include "platform/text/exception.h"
#include "platform/text/float_text.h"
#include "platform/text/iso_date_text.h"
#include "platform/text/numbers.h"
#include "platform/values/variant_conversions.h"

namespace propjson::detail {
namespace {

using namespace platform;

// A float as a JSON number that reads back as a float: with a point or an exponent.
std::string FloatNumber(long double value, TFloatType type) {
  // JSON has no spelling for infinities and NaN, so they are refused before any text is made.
  if (!std::isfinite(value)) throw EConvertError(FloatToStr(value) + u" has no JSON form");
  std::string text = ToUtf8(FloatLiteral(value, type));
  // Without the ".0" a float of 5 would be written "5" and read back as an Integer. The next two
  // lines put a digit before a leading point: ".5" becomes "0.5" and "-.5" becomes "-0.5".
  if (text.find_first_of(".eE") == std::string::npos) text += ".0";
  if (text.front() == '.') text.insert(0, "0");
  if (text.starts_with("-.")) text.insert(1, "0");
  return text;
}

// The JSON of the value alone, without its type.
std::string PlainJson(const Variant& v) {
  switch (v.VType()) {
  case varShortInt:
    return std::to_string(v.Raw<int8_t>());
  case varSmallint:
    return std::to_string(v.Raw<int16_t>());
  case varInteger:
    return std::to_string(v.Raw<int32_t>());
  case varInt64:
    return std::to_string(v.Raw<int64_t>());
  case varByte:
    return std::to_string(v.Raw<uint8_t>());
  case varWord:
    return std::to_string(v.Raw<uint16_t>());
  case varLongWord:
    return std::to_string(v.Raw<uint32_t>());
  case varUInt64:
    return std::to_string(v.Raw<uint64_t>());
  case varSingle:
    return FloatNumber(v.Raw<float>(), ftSingle);
  case varDouble:
    return FloatNumber(v.Raw<double>(), ftDouble);
  case varCurrency:
    return ToUtf8(VarToWStr(v));
  case varDate:
    // A date that IsoDateTimeText refuses is written as its raw number instead; TypedVariant takes
    // both forms for a date.
    try {
      return JsonString(IsoDateTimeText(TDateTime{v.Raw<double>()}));
    } catch (const EConvertError&) {
      return FloatNumber(v.Raw<double>(), ftDouble);
    }
  case varOleStr:
  case varString:
  case varUString:
    return JsonString(v.Text());
  case varBoolean:
    return v.Raw<int16_t>() ? "true" : "false";
  default:
    break;
  }
  // A type without a name is reported by its numeric code.
  const StringView name = VarTypeName(v.VType());
  throw EConvertError(u"a Variant of type " + (name.empty() ? IntToStr(v.VType()) : String(name)) +
                      u" has no JSON form");
}

// Makes a literal of a number node so that AsFloat can convert it at the wanted type. Whole
// numbers are accepted as well, so a Double may be given as 5. Kinds other than Float and Integer
// are read from UInt, so callers make sure that the node is a number.
TFormLiteral FloatLiteralOf(const TJsonNode& node) {
  TFormLiteral literal;
  literal.Kind = node.Kind == TJsonNode::Float ? TFormLiteral::lkFloat : TFormLiteral::lkInteger;
  literal.Source = FromUtf8(node.Kind == TJsonNode::Float     ? node.Text
                            : node.Kind == TJsonNode::Integer ? std::to_string(node.Int)
                                                              : std::to_string(node.UInt));
  if (node.Kind == TJsonNode::Integer) {
    literal.Negative = node.Int < 0;
    literal.Magnitude = literal.Negative ? 0 - static_cast<uint64_t>(node.Int) : static_cast<uint64_t>(node.Int);
  } else if (node.Kind == TJsonNode::Unsigned) {
    literal.Magnitude = node.UInt;
  }
  return literal;
}

bool IsNumber(const TJsonNode& node) noexcept {
  return node.Kind == TJsonNode::Integer || node.Kind == TJsonNode::Unsigned || node.Kind == TJsonNode::Float;
}

// A plain JSON value as the variant whose type it gives.
Variant PlainVariant(const TJsonNode& node) {
  switch (node.Kind) {
  case TJsonNode::Null:
    return Variant();
  case TJsonNode::Boolean:
    return Variant::FromBoolean(node.Flag);
  case TJsonNode::Integer:
    // Picks the first of Integer, Int64 and UInt64 that holds the number: 2147483647 becomes an
    // Integer, 2147483648 an Int64. The parser gives negative numbers as Integer nodes and the
    // others as Unsigned, so both cases need the narrowing.
    if (node.Int >= std::numeric_limits<int32_t>::min() && node.Int <= std::numeric_limits<int32_t>::max())
      return Variant::FromInteger(static_cast<int32_t>(node.Int));
    return Variant::FromInt64(node.Int);
  case TJsonNode::Unsigned:
    if (node.UInt <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
      return Variant::FromInteger(static_cast<int32_t>(node.UInt));
    if (node.UInt <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
      return Variant::FromInt64(static_cast<int64_t>(node.UInt));
    return Variant::FromUInt64(node.UInt);
  case TJsonNode::Float:
    return Variant::FromDouble(static_cast<double>(FloatLiteralOf(node).AsFloat(ftDouble)));
  case TJsonNode::String:
    return Variant::FromText(FromUtf8(node.Text));
  default:
    break;
  }
  throw EConvertError(u"a variant is a number, a string, true, false, null or {\"type\": ..., \"value\": ...}");
}

[[noreturn]] void Mismatch(StringView type, StringView takes) {
  throw EConvertError(u"a variant of type " + String(type) + u" takes " + String(takes));
}

// The value of a typed variant, read at its own type so that no digit is rounded twice.
Variant TypedVariant(TVarType type, StringView name, const TJsonNode* value) {
  // These two types carry no value, so even {"type": "Null", "value": null} is refused: value is
  // null when the member is absent, not when it holds a JSON null.
  if (type == varNull || type == varEmpty) {
    if (value) Mismatch(name, u"no value");
    return type == varNull ? Variant::Null() : Variant();
  }
  if (!value) Mismatch(name, u"a \"value\"");
  switch (type) {
  case varSingle:
    if (!IsNumber(*value)) Mismatch(name, u"a number");
    // Converted straight from the digits to Single; going through Double first could round twice
    // and end one step off.
    return Variant::FromSingle(static_cast<float>(FloatLiteralOf(*value).AsFloat(ftSingle)));
  case varDouble:
    if (!IsNumber(*value)) Mismatch(name, u"a number");
    return Variant::FromDouble(static_cast<double>(FloatLiteralOf(*value).AsFloat(ftDouble)));
  case varDate:
    if (value->Kind == TJsonNode::String) return Variant::FromDate(IsoToDateTime(FromUtf8(value->Text)).Value);
    if (!IsNumber(*value)) Mismatch(name, u"an ISO date and time or a number");
    return VarAsType(Variant::FromDouble(static_cast<double>(FloatLiteralOf(*value).AsFloat(ftDouble))), varDate);
  case varCurrency:
    if (!IsNumber(*value)) Mismatch(name, u"a number");
    // The digits go to Currency as text rather than through a Double, which cannot hold a fraction
    // such as 0.1 exactly.
    return VarAsType(Variant::FromText(FloatLiteralOf(*value).Source), varCurrency);
  case varOleStr:
  case varString:
  case varUString:
    if (value->Kind != TJsonNode::String) Mismatch(name, u"a string");
    return Variant::FromText(FromUtf8(value->Text), type);
  case varBoolean:
    if (value->Kind != TJsonNode::Boolean) Mismatch(name, u"true or false");
    return Variant::FromBoolean(value->Flag);
  case varShortInt:
  case varSmallint:
  case varInteger:
  case varByte:
  case varWord:
  case varLongWord:
  case varInt64:
  case varUInt64:
    // Judged by how the number is written: 5.0 is a Float node and is refused, and so is a whole
    // number too large for 64 bits.
    if (value->Kind != TJsonNode::Integer && value->Kind != TJsonNode::Unsigned) Mismatch(name, u"a whole number");
    return VarAsType(PlainVariant(*value), type);
  default:
    break;
  }
  throw EConvertError(u"a variant of type " + String(name) + u" has no JSON form");
}

} // namespace

std::string JsonOfVariant(const Variant& value) {
  if (value.VType() == varEmpty) return "null";
  const std::string typeName = ToUtf8(VarTypeName(value.VType()));
  std::string out;
  if (value.VType() == varNull) {
    out = "{\"type\": \"Null\"}";
  } else {
    out = PlainJson(value);
    // A Single of 1.5 gives "1.5", which reads as a Double, so it is written {"type": "Single",
    // "value": 1.5}. An Int64 of 3000000000 stays plain, while an Int64 of 5 would read as an
    // Integer and is wrapped.
    if (PlainVariant(ParseJson(out)).VType() != value.VType())
      out = "{\"type\": " + JsonString(FromUtf8(typeName)) + ", \"value\": " + out + "}";
  }
  // What is written must read back as this very variant, type and bits alike.
  if (!(VariantOfJson(ParseJson(out)) == value))
    throw EConvertError(u"a Variant of type " + FromUtf8(typeName) + u" does not read back as itself from JSON");
  return out;
}

Variant VariantOfJson(const TJsonNode& node) {
  if (node.Kind != TJsonNode::Object) return PlainVariant(node);
  const TJsonNode* type = nullptr;
  const TJsonNode* value = nullptr;
  for (std::size_t i = 0; i < node.Items.size(); ++i) {
    // Members may come in any order. The slot points at the variable for the key, and one already
    // filled means a repeated key, which the node keeps and which would otherwise silently replace
    // the first.
    const TJsonNode** slot = node.Keys[i] == "type" ? &type : node.Keys[i] == "value" ? &value : nullptr;
    if (!slot) throw EConvertError(u"a typed variant has no member " + QuotedExcerpt(FromUtf8(node.Keys[i])));
    if (*slot) throw EConvertError(u"a typed variant names \"" + FromUtf8(node.Keys[i]) + u"\" twice");
    *slot = &node.Items[i];
  }
  if (!type || type->Kind != TJsonNode::String) throw EConvertError(u"a typed variant names its \"type\" as a string");
  const String name = FromUtf8(type->Text);
  const std::optional<TVarType> code = VarTypeOfName(name);
  if (!code) throw EConvertError(QuotedExcerpt(name) + u" is not a variant type name");
  // A missing "value" is passed on as null, since the type decides whether one is needed.
  return TypedVariant(*code, name, value);
}

} // namespace propjson::detail
