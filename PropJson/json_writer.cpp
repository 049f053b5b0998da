#include "PropJson/json_writer.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "PropJson/detail/json_text.h"
#include "PropJson/json_error.h"
#include "platform/forms/form_literals.h"
#include "platform/objects/component.h"
#include "platform/rtti/type_declarations.h"
#include "platform/rtti/type_service.h"
#include "platform/values/value_codec.h"

namespace propjson {
namespace {

using namespace platform;

class TJsonWriter {
public:
  TJsonWriter(const TJsonOptions& options, TComponent* root) : FOptions(options), FRoot(root) {}

  // The object's members, one a line at the level's indentation; "{}" when there are none.
  std::string Object(TObject& object, int32_t level, const String& pointer) {
    FExpanding.push_back(&object);
    std::string out = "{";
    bool any = false;
    if (object.ClassType()->ClassInfo()) {
      for (PPropInfo prop : object.ClassType()->Properties()) {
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
    if (any) {
      out += '\n';
      out.append(static_cast<std::size_t>(level) * 2, ' ');
    }
    out += '}';
    FExpanding.pop_back();
    return out;
  }

private:
  // The property's JSON value into Out; false when it is not written.
  bool Value(TObject& object, PPropInfo prop, int32_t level, const String& pointer, std::string& out) {
    if (!prop->GetProc || (FOptions.ChangedOnly && !prop->StoredProc)) return false;
    const PTypeInfo type = prop->PropType;
    const TValueCodec& codec = ValueCodec(type);
    const TValueSite site{type, &object, prop, FRoot};
    if (codec.Reference == TValueReference::Object) return ObjectValue(site, level, pointer, out);
    if (!prop->SetProc) return false;
    // A container's literal is a list of elements, which JSON does not take yet.
    if (codec.Reference == TValueReference::Container) return false;
    if (codec.Reference == TValueReference::Method) return MethodValue(site, codec, pointer, out);
    // A record, by value or behind a pointer (whose literal only makes a new one), is not written yet.
    if (codec.Reference == TValueReference::Record || !codec.WriteLiteral || !codec.ReadLiteral) return false;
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
    out = detail::JsonOfLiteral(ParseLiteral(text), type == BooleanTypeInfo());
    return true;
  }

  // The kind's empty value, which a form description never writes: its text when that is a
  // literal (a float's 0), "" for a text, null otherwise.
  static bool EmptyValue(const TValueSite& site, const TValueCodec& codec, std::string& out) {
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
