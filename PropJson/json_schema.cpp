/*
 * Turns the published properties of a class or record into a JSON Schema text, working from type
 * information alone. JsonSchema checks its argument and has a TSchemaWriter define the class.
 * Define walks the properties, TypeSchema picks a schema by the value codec and leaves the plain
 * kinds to Value, and nested classes and records lead back to Define. The definitions gather in
 * FDefs under their class names and are reached by $ref, so a shared or cyclic type is described
 * once. A property that yields no schema is left out.
 */
#include "PropJson/json_schema.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/strings.h"
#include "platform/rtti/container_ops.h"
#include "platform/rtti/property_metadata.h"
#include "platform/rtti/type_declarations.h"
#include "platform/text/exception.h"
#include "platform/values/value_codec.h"
#include "platform/values/variant_conversions.h"
#include "platform/values/well_known_values.h"

namespace propjson {
namespace {

using namespace platform;
using Json = nlohmann::ordered_json;

std::string Utf8(StringView text) { return ToUtf8(text); }

// The texts a kind offers as choices, with no instance: enumeration and set element names.
Json Choices(PTypeInfo type) {
  TStringList names;
  const TValueCodec& codec = ValueCodec(type);
  // A kind without AddChoices leaves the list empty, and the result is then an empty array.
  if (codec.AddChoices) codec.AddChoices(TValueSite{type, nullptr, nullptr, nullptr}, names);
  Json out = Json::array();
  for (int32_t i = 0; i < names.Count(); ++i) out.push_back(Utf8(names.Get(i)));
  return out;
}

// The ISO text's pattern, told by the shape of the kind's text of day 0 (a date, a time or both).
Json IsoSchema(const TValueCodec& codec, PTypeInfo type) {
  const String sample = codec.IsoText(TValueSite{type, nullptr, nullptr, nullptr});
  const bool date = sample.find(u'-') != String::npos;
  const bool time = sample.find(u':') != String::npos;
  const std::string datePart = R"(\d{4}-\d{2}-\d{2})";
  const std::string timePart = R"(\d{2}:\d{2}:\d{2}(\.\d+)?)";
  // A sample with both marks makes the time optional, so a date alone matches as well as a date, T
  // and 08:30:00.25.
  const std::string pattern = date && time ? datePart + "(T" + timePart + ")?" : date ? datePart : timePart;
  // A number is accepted beside the text because the reader hands only strings to SetIsoText and
  // takes other nodes as literals.
  return Json{
      {"anyOf", Json::array({Json{{"type", "string"}, {"pattern", "^" + pattern + "$"}}, Json{{"type", "number"}}})}};
}

Json VariantSchema() {
  Json names = Json::array();
  for (TVarType code = 0; code <= varUString; ++code) {
    const StringView name = VarTypeName(code);
    // Codes without a name are passed over, and so are the kinds listed here, so none of them is
    // offered as a type.
    if (name.empty() || code == varEmpty || code == varDispatch || code == varError || code == varVariant ||
        code == varUnknown)
      continue;
    names.push_back(Utf8(name));
  }
  // Only the type is required; the empty schema for value accepts anything.
  Json typed{{"type", "object"},
             {"properties", Json{{"type", Json{{"enum", names}}}, {"value", Json::object()}}},
             {"required", Json::array({"type"})},
             {"additionalProperties", false}};
  return Json{{"anyOf", Json::array({Json{{"type", Json::array({"null", "boolean", "number", "string"})}}, typed})}};
}

// A bound as JSON: a whole number exactly, any other as a double.
Json Bound(long double v) {
  // The upper test is "below 2^63", not "at most the maximum": where long double is no wider than
  // double, the maximum itself rounds up to 2^63, and casting that value to int64_t would be
  // undefined.
  if (v == std::trunc(v) && v >= static_cast<long double>(std::numeric_limits<int64_t>::min()) &&
      v < static_cast<long double>(std::numeric_limits<int64_t>::max()) + 1)
    return static_cast<int64_t>(v);
  // Positive whole numbers from 2^63 to below 2^64 get here and stay exact as unsigned; larger
  // ones fall through to double.
  if (v == std::trunc(v) && v > 0 && v < static_cast<long double>(std::numeric_limits<uint64_t>::max()) + 1)
    return static_cast<uint64_t>(v);
  return static_cast<double>(v);
}

// A number's bounds: the type's own (none for a float), narrowed by a declared range.
void Bounds(Json& schema, long double low, long double high, const TPropertyMetadata* metadata) {
  // A declared range can tighten the type's own but never widen it: a type of 0 to 255 declared as
  // -10 to 100 gives 0 to 100.
  if (metadata && metadata->HasRange) {
    low = std::max(low, metadata->Min);
    high = std::min(high, metadata->Max);
  }
  // JSON has no infinity, so an open end writes no keyword at all.
  if (std::isfinite(low)) schema["minimum"] = Bound(low);
  if (std::isfinite(high)) schema["maximum"] = Bound(high);
}

class TSchemaWriter {
public:
  // The definition of a class or record, and of every one it reaches, into Defs.
  void Define(TClass cls) {
    const std::string name = Utf8(cls->ClassName().view());
    if (FDefs.contains(name)) return;
    FDefs[name] = Json::object(); // taken before its properties, so that a cycle ends here
    Json properties = Json::object();
    // A class without type information still gets a definition, with no published properties in
    // it.
    if (cls->ClassInfo()) {
      for (PPropInfo prop : cls->Properties()) {
        Json schema;
        if (!Property(prop, schema)) continue;
        if (const TPropertyMetadata* m = prop->Metadata.get()) {
          if (!m->DisplayName.empty()) schema["title"] = Utf8(m->DisplayName);
          if (!m->Description.empty()) schema["description"] = Utf8(m->Description);
        }
        properties[Utf8(prop->Name.view())] = std::move(schema);
      }
    }
    // A component written as the root lists the components it owns, each with its class.
    if (cls->InheritsFrom(TComponent::StaticClass())) {
      // The item leaves additionalProperties open, since a listed component's other keys depend on
      // the class it names.
      const Json item{{"type", "object"},
                      {"properties", Json{{"$class", Json{{"type", "string"}}}, {"Name", Json{{"type", "string"}}}}},
                      {"required", Json::array({"$class", "Name"})}};
      properties["$class"] = Json{{"type", "string"}};
      properties["$components"] = Json{{"type", "array"}, {"items", item}};
    }
    // The entry is looked up again, not held by reference, because nested Define calls may have
    // added to FDefs, and ordered_json keeps its members in a vector that can move.
    FDefs[name] = Json{{"type", "object"}, {"properties", std::move(properties)}, {"additionalProperties", false}};
  }

  Json Defs() const { return FDefs; }

private:
  // The schema of a property's value as WriteJson writes it; false for a property it leaves out.
  bool Property(PPropInfo prop, Json& out) {
    return prop->GetProc && TypeSchema(prop->PropType, prop->Metadata.get(), prop->SetProc != nullptr, out);
  }

  // The schema of a value of the type, of a property (with its metadata, null for none) or of
  // a container's element; false for a value WriteJson leaves out.
  bool TypeSchema(PTypeInfo type, const TPropertyMetadata* metadata, bool writable, Json& out) {
    const TValueCodec& codec = ValueCodec(type);
    // Objects are handled before the general setter test: the reader fills a held sub-object in
    // place, so it needs no setter, while a component reference is assigned and does.
    if (codec.Reference == TValueReference::Object) {
      const TClass cls = type->Data.ClassType;
      if (cls->InheritsFrom(TComponent::StaticClass())) {
        if (!writable) return false;
        out = Json{{"type", Json::array({"string", "null"})}};
        return true;
      }
      Define(cls);
      out = Ref(cls);
      return true;
    }
    if (!writable) return false;
    if (codec.Reference == TValueReference::Record) {
      Define(type->Data.ClassType);
      out = Ref(type->Data.ClassType);
      return true;
    }
    if (codec.Reference == TValueReference::Container) {
      const TContainerOps& ops = *type->Data.Container;
      Json element;
      // An element type with no JSON form still needs a schema, as each element keeps its
      // position; null stands for it.
      if (!TypeSchema(ops.ElType, nullptr, true, element)) element = Json{{"type", "null"}};
      // An element holding no object, or one written above it, is null.
      else if (ValueCodec(ops.ElType).Reference == TValueReference::Object && element.contains("$ref"))
        element = Json{{"anyOf", Json::array({element, Json{{"type", "null"}}})}};
      if (ops.IsMap) {
        out = Json{{"type", "object"}, {"additionalProperties", element}};
      } else {
        out = Json{{"type", "array"}, {"items", element}};
        // Equal limits fix the length: a FixedCount of 3 accepts exactly three elements.
        if (!ops.Resizable()) out["minItems"] = out["maxItems"] = ops.FixedCount;
      }
      return true;
    }
    if (codec.Reference == TValueReference::Method) {
      out = Json{{"type", Json::array({"string", "null"})}};
      return true;
    }
    if (codec.Items == TValueItems::VariantType) {
      out = VariantSchema();
      return true;
    }
    if (!codec.WriteLiteral || !codec.ReadLiteral) return false;
    // Tested before Value, which goes by the type's kind alone and would miss the ISO form.
    if (codec.IsoText) {
      out = IsoSchema(codec, type);
      return true;
    }
    return Value(metadata, type, out);
  }

  static bool Value(const TPropertyMetadata* metadata, PTypeInfo type, Json& out) {
    const TTypeData& data = type->Data;
    switch (type->Kind) {
    case tkInteger: {
      Json number{{"type", "integer"}};
      // For otULong the limits come from uint32_t, and the type's MinValue and MaxValue are not
      // consulted.
      if (data.OrdType == otULong) Bounds(number, 0, std::numeric_limits<uint32_t>::max(), metadata);
      else Bounds(number, data.MinValue, data.MaxValue, metadata);
      // A well-known integer is written by its name where it has one.
      out = FindWellKnownValues(type) ? Json{{"anyOf", Json::array({number, Json{{"type", "string"}}})}} : number;
      return true;
    }
    case tkInt64: {
      out = Json{{"type", "integer"}};
      // A minimum of 0 with a maximum of -1 marks an unsigned 64-bit type: the bits of -1 read as
      // unsigned are 18446744073709551615, which becomes the upper bound.
      if (data.MinInt64Value == 0 && data.MaxInt64Value == -1)
        Bounds(out, 0, static_cast<long double>(std::numeric_limits<uint64_t>::max()), metadata);
      else
        Bounds(out, static_cast<long double>(data.MinInt64Value), static_cast<long double>(data.MaxInt64Value),
               metadata);
      return true;
    }
    case tkFloat:
      out = Json{{"type", "number"}};
      // Infinite limits stand for no bound, so only a declared range can add a minimum or maximum.
      Bounds(out, -std::numeric_limits<long double>::infinity(), std::numeric_limits<long double>::infinity(),
             metadata);
      return true;
    case tkEnumeration:
      // Boolean is recognised by its type information's identity; every other enumeration lists
      // its names.
      out = type == BooleanTypeInfo() ? Json{{"type", "boolean"}} : Json{{"enum", Choices(type)}};
      return true;
    case tkSet:
      out = Json{{"type", "array"}, {"items", Json{{"enum", Choices(data.CompType)}}}, {"uniqueItems", true}};
      return true;
    case tkChar:
    case tkWChar:
      out = Json{{"type", "string"}, {"minLength", 1}, {"maxLength", 1}};
      return true;
    case tkString:
      // A MaxLength of 0 is taken as 255.
      out = Json{{"type", "string"}, {"maxLength", data.MaxLength ? data.MaxLength : 255}};
      return true;
    case tkLString:
    case tkWString:
    case tkUString:
      out = Json{{"type", "string"}};
      return true;
    // Any other kind has no schema, which makes Define drop the property.
    default:
      return false;
    }
  }

  // The reference resolves only if Define has run for the class, so callers run it first.
  static Json Ref(TClass cls) { return Json{{"$ref", "#/$defs/" + Utf8(cls->ClassName().view())}}; }

  Json FDefs = Json::object();
};

} // namespace

std::string JsonSchema(TClass AClass) {
  if (!AClass) throw Exception(u"JsonSchema needs a class or a record");
  // Only the top class must have type information; Define accepts nested ones without it.
  if (!AClass->ClassInfo()) throw Exception(u"The class " + AClass->ClassName().str() + u" has no type information");
  TSchemaWriter writer;
  writer.Define(AClass);
  const std::string name = Utf8(AClass->ClassName().view());
  const Json schema{{"$schema", "https://json-schema.org/draft/2020-12/schema"},
                    {"title", name},
                    {"$ref", "#/$defs/" + name},
                    {"$defs", writer.Defs()}};
  return schema.dump(2) + "\n";
}

std::string JsonSchema(PTypeInfo AType) {
  // The null test comes first, so Kind is read only from a real type; the message then says
  // "nothing" in place of a name.
  if (!AType || (AType->Kind != tkClass && AType->Kind != tkRecord))
    throw Exception(u"JsonSchema needs a class or a record, not " + (AType ? AType->Name.str() : String(u"nothing")));
  return JsonSchema(AType->Data.ClassType);
}

} // namespace propjson
