#include "PropJson/json_writer.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "PropJson/detail/json_text.h"
#include "PropJson/detail/json_variant.h"
#include "PropJson/json_error.h"
#include "platform/forms/form_literals.h"
#include "platform/objects/component.h"
#include "platform/objects/record.h"
#include "platform/rtti/type_declarations.h"
#include "platform/rtti/type_service.h"
#include "platform/text/numbers.h"
#include "platform/values/value_codec.h"

namespace propjson {
namespace {

using namespace platform;

class TJsonWriter {
public:
  TJsonWriter(const TJsonOptions& options, TComponent* root) : FOptions(options), FRoot(root) {}

  // The object's members, one a line at the level's indentation; "{}" when there are none.
  // A listed component's class and name come first, the root's components last.
  std::string Object(TObject& object, int32_t level, const String& pointer, bool listed = false) {
    FExpanding.push_back(&object);
    std::string out = "{";
    bool any = false;
    if (listed) {
      out += "\n";
      out.append(static_cast<std::size_t>(level + 1) * 2, ' ');
      out += "\"$class\": " + detail::JsonString(object.ClassName().view()) + ",\n";
      out.append(static_cast<std::size_t>(level + 1) * 2, ' ');
      out += "\"Name\": " + detail::JsonString(static_cast<TComponent&>(object).Name());
      any = true;
    }
    if (object.ClassType()->ClassInfo()) {
      for (PPropInfo prop : object.ClassType()->Properties()) {
        if (listed && prop == NameProp()) continue;
        std::string value;
        const String at = pointer + u"/" + detail::PointerToken(prop->Name.view());
        if (!Value(object, prop, level + 1, at, value)) continue;
        out += any ? ",\n" : "\n";
        out.append(static_cast<std::size_t>(level + 1) * 2, ' ');
        out += detail::JsonString(prop->Name.view());
        out += ": ";
        out += value;
        any = true;
      }
    }
    if (FRoot && &object == FRoot && pointer.empty() && FRoot->ComponentCount() > 0) {
      out += any ? ",\n" : "\n";
      out.append(static_cast<std::size_t>(level + 1) * 2, ' ');
      out += "\"$components\": " + Components(level + 1);
      any = true;
    }
    if (any) {
      out += '\n';
      out.append(static_cast<std::size_t>(level) * 2, ' ');
    }
    out += '}';
    FExpanding.pop_back();
    return out;
  }

private:
  // A component's published Name.
  static PPropInfo NameProp() {
    static const PPropInfo prop = TComponent::StaticClass()->FindProperty(u"Name");
    return prop;
  }

  // The components the root owns, in its order, each as an object with its class.
  std::string Components(int32_t level) {
    std::string out = "[";
    for (int32_t i = 0; i < FRoot->ComponentCount(); ++i) {
      TComponent& component = *FRoot->Components(i);
      const String pointer = u"/$components/" + IntToStr(i);
      if (!IsValidIdent(component.Name()))
        throw EJsonError(
            pointer, u"a component of class " + component.ClassName().str() + u" has no name, so it cannot be written");
      out += i ? ",\n" : "\n";
      out.append(static_cast<std::size_t>(level + 1) * 2, ' ');
      out += Object(component, level + 1, pointer, true);
    }
    out += '\n';
    out.append(static_cast<std::size_t>(level) * 2, ' ');
    return out + "]";
  }

private:
  // The property's JSON value into Out; false when it is not written.
  bool Value(TObject& object, PPropInfo prop, int32_t level, const String& pointer, std::string& out) {
    // The root's name is written in every mode: references to the root name it.
    const bool rootName = &object == FRoot && prop == NameProp();
    if (!prop->GetProc || (FOptions.ChangedOnly && !prop->StoredProc && !rootName)) return false;
    const PTypeInfo type = prop->PropType;
    const TValueCodec& codec = ValueCodec(type);
    const TValueSite site{type, &object, prop, FRoot};
    if (codec.Reference == TValueReference::Object) return ObjectValue(site, level, pointer, out);
    if (!prop->SetProc) return false;
    if (codec.Reference == TValueReference::Record) return RecordValue(site, level, pointer, out);
    if (codec.Reference == TValueReference::Method) return MethodValue(site, codec, pointer, out);
    if (codec.Items == TValueItems::VariantType) return VariantValue(site, pointer, out);
    if (!codec.WriteLiteral || !codec.ReadLiteral) return false;
    // Every value is written unless only changed ones are: the default is then no default.
    TPropInfo every = *prop;
    if (!FOptions.ChangedOnly) every.Default = NoDefault;
    String text;
    try {
      if (!codec.WriteLiteral(TValueSite{type, &object, &every, FRoot}, text)) {
        if (FOptions.ChangedOnly) return false;
        return EmptyValue(site, codec, out);
      }
    } catch (const ENoLiteral& e) {
      throw EJsonError(pointer, e.Message());
    }
    if (IsoValue(site, codec, out)) return true;
    out = detail::JsonOfLiteral(ParseLiteral(text), type == BooleanTypeInfo());
    return true;
  }

  // A variant with its type (detail/json_variant.h); Empty is left out with ChangedOnly.
  bool VariantValue(const TValueSite& site, const String& pointer, std::string& out) const {
    const Variant value = GetVariantProp(site.Instance, site.Prop);
    if (FOptions.ChangedOnly && value.VType() == varEmpty) return false;
    try {
      out = detail::JsonOfVariant(value);
    } catch (const Exception& e) {
      throw EJsonError(pointer, e.Message());
    }
    return true;
  }

  // A date or time as its ISO text, when it has one that reads back exactly; false otherwise,
  // and the value is written as its number.
  static bool IsoValue(const TValueSite& site, const TValueCodec& codec, std::string& out) {
    if (!codec.IsoText) return false;
    try {
      out = detail::JsonString(codec.IsoText(site));
      return true;
    } catch (const EConvertError&) {
      return false;
    }
  }

  // The kind's empty value, which a form description never writes: its ISO text (day 0), its
  // text when that is a literal (a float's 0), "" for a text, null otherwise.
  static bool EmptyValue(const TValueSite& site, const TValueCodec& codec, std::string& out) {
    if (IsoValue(site, codec, out)) return true;
    const String text = codec.Text ? codec.Text(site) : String();
    if (!text.empty()) {
      try {
        out = detail::JsonOfLiteral(ParseLiteral(text), false);
        return true;
      } catch (const EConvertError&) {
      }
    }
    const bool isText = codec.ToVariant && VarIsTextType(codec.ToVariant(site, true).VType());
    out = isText ? "\"\"" : "null";
    return true;
  }

  // A component by name (null for none), any other object nested unless it is being written.
  bool ObjectValue(const TValueSite& site, int32_t level, const String& pointer, std::string& out) {
    TObject* object = GetObjectProp(site.Instance, site.Prop);
    const bool componentType = site.Type->Data.ClassType->InheritsFrom(TComponent::StaticClass());
    if (componentType || ObjectAs<TComponent>(object)) {
      if (!site.Prop->SetProc) return false;
      if (!object) {
        if (FOptions.ChangedOnly) return false;
        out = "null";
        return true;
      }
      out = detail::JsonString(ComponentName(*object, pointer));
      return true;
    }
    if (!object || std::find(FExpanding.begin(), FExpanding.end(), object) != FExpanding.end()) return false;
    out = Object(*object, level, pointer);
    return !(FOptions.ChangedOnly && out == "{}");
  }

  // A record held by value, as a nested object of its fields; read through the getter when
  // the property has one.
  bool RecordValue(const TValueSite& site, int32_t level, const String& pointer, std::string& out) {
    TRecordObject record(site.Type->Data.ClassType, *site.Instance, site.Prop);
    out = Object(record, level, pointer);
    return !(FOptions.ChangedOnly && out == "{}");
  }

  // An event by the name of the root's published method it calls, null for none.
  bool MethodValue(const TValueSite& site, const TValueCodec& codec, const String& pointer, std::string& out) {
    const TMethod method = GetMethodProp(site.Instance, site.Prop);
    if (!method.Code) {
      if (FOptions.ChangedOnly) return false;
      out = "null";
      return true;
    }
    const String name = codec.Text ? codec.Text(site) : String();
    if (name.empty())
      throw EJsonError(
          pointer, FRoot ? u"calls no published method of " + FRoot->Name() : u"calls a method, but no root names it");
    out = detail::JsonString(name);
    return true;
  }

  String ComponentName(TObject& object, const String& pointer) const {
    auto* component = ObjectAs<TComponent>(&object);
    if (FRoot && component && IsValidIdent(component->Name()) && (component == FRoot || component->Owner() == FRoot))
      return component->Name();
    String described = object.ClassName().str();
    if (component && !component->Name().empty()) described = component->Name() + u" (" + described + u")";
    throw EJsonError(pointer, u"refers to " + described + u", which is no component the root names");
  }

  const TJsonOptions& FOptions;
  TComponent* FRoot;
  std::vector<const TObject*> FExpanding;
};

} // namespace

std::string WriteJson(const TObject& AObject, const TJsonOptions& AOptions) {
  auto& object = const_cast<TObject&>(AObject); // read only: the accessors take no const object
  TComponent* root = AOptions.Root ? AOptions.Root : ObjectAs<TComponent>(&object);
  std::string out = TJsonWriter(AOptions, root).Object(object, 0, u"");
  out += '\n';
  return out;
}

} // namespace propjson
