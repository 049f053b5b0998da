#include "PropJson/json_writer.h"

#include <algorithm>
#include <span>
#include <unordered_map>
#include <vector>

#include "PropJson/detail/json_text.h"
#include "PropJson/detail/json_variant.h"
#include "PropJson/json_error.h"
#include "platform/forms/form_literals.h"
#include "platform/objects/component.h"
#include "platform/objects/container.h"
#include "platform/objects/record.h"
#include "platform/rtti/type_declarations.h"
#include "platform/rtti/type_service.h"
#include "platform/text/numbers.h"
#include "platform/values/value_codec.h"

namespace propjson {
namespace {

using namespace platform;
using detail::AppendJsonString;

// Writes into one growing text: each member is appended where it stands and taken back when
// it turns out not to be written. The JSON pointer of the value being written is kept as the
// path of names and positions that leads to it, and made into text only for an error.
class TJsonWriter {
public:
  TJsonWriter(const TJsonOptions& options, TComponent* root, std::string& out)
      : FRoot(root), FOut(out), FChangedOnly(options.ChangedOnly) {}

  // The object's members, one a line at the level's indentation; "{}" when there are none.
  // A root component's class comes first, and so do a listed component's class and name; the
  // root's components come last.
  void Object(TObject& object, int32_t level, bool listed = false) {
    FExpanding.push_back(&object);
    FOut += '{';
    bool any = false;
    if (&object == FRoot && FPath.empty()) {
      Indent(level + 1);
      FOut += "\"$class\": ";
      AppendJsonString(FOut, object.ClassName().view());
      any = true;
    }
    if (listed) {
      Indent(level + 1);
      FOut += "\"$class\": ";
      AppendJsonString(FOut, object.ClassName().view());
      FOut += ',';
      Indent(level + 1);
      FOut += "\"Name\": ";
      AppendJsonString(FOut, static_cast<TComponent&>(object).Name());
      any = true;
    }
    if (object.ClassType()->ClassInfo()) {
      const std::span<const PPropInfo> props = object.ClassType()->Properties();
      const std::vector<std::string>& keys = Keys(object.ClassType(), props);
      for (std::size_t i = 0; i < props.size(); ++i) {
        const PPropInfo prop = props[i];
        if (listed && prop == NameProp()) continue;
        const std::size_t start = FOut.size();
        Member(any, level + 1, keys[i]);
        FPath.push_back({prop->Name.view(), -1});
        const bool written = Value(object, prop, level + 1);
        FPath.pop_back();
        if (written) any = true;
        else FOut.resize(start);
      }
    }
    if (FRoot && &object == FRoot && FPath.empty() && FRoot->ComponentCount() > 0) {
      if (any) FOut += ',';
      Indent(level + 1);
      FOut += "\"$components\": ";
      Components(level + 1);
      any = true;
    }
    if (any) Indent(level);
    FOut += '}';
    FExpanding.pop_back();
  }

private:
  struct TStep {
    StringView Name;
    int32_t Index; // a position in an array when not -1
  };

  void Indent(int32_t level) {
    FOut += '\n';
    FOut.append(static_cast<std::size_t>(level) * 2, ' ');
  }

  // A member's start: the comma after the one before when there is one, its line and key,
  // in one step.
  void Member(bool comma, int32_t level, const std::string& key) {
    const std::size_t start = FOut.size();
    const auto indent = static_cast<std::size_t>(level) * 2;
    FOut.resize(start + (comma ? 2 : 1) + indent + key.size());
    char* p = FOut.data() + start;
    if (comma) *p++ = ',';
    *p++ = '\n';
    p = std::fill_n(p, indent, ' ');
    std::copy(key.begin(), key.end(), p);
  }

  // The JSON pointer of the value being written.
  String Pointer() const {
    String out;
    for (const TStep& step : FPath)
      out += u"/" + (step.Index >= 0 ? IntToStr(step.Index) : detail::PointerToken(step.Name));
    return out;
  }

  [[noreturn]] void Fail(StringView reason) const { throw EJsonError(Pointer(), reason); }

  // The member keys of a class's properties ('"Name": ' in UTF-8), made once per class and write.
  const std::vector<std::string>& Keys(TClass cls, std::span<const PPropInfo> props) {
    auto [it, added] = FKeys.try_emplace(cls);
    if (added) {
      for (PPropInfo prop : props) {
        std::string key;
        AppendJsonString(key, prop->Name.view());
        it->second.push_back(key + ": ");
      }
    }
    return it->second;
  }

  // A component's published Name.
  static PPropInfo NameProp() {
    static const PPropInfo prop = TComponent::StaticClass()->FindProperty(u"Name");
    return prop;
  }

  // The components the root owns, in its order, each as an object with its class.
  void Components(int32_t level) {
    FOut += '[';
    FPath.push_back({u"$components", -1});
    for (int32_t i = 0; i < FRoot->ComponentCount(); ++i) {
      TComponent& component = *FRoot->Components(i);
      FPath.push_back({{}, i});
      if (!IsValidIdent(component.Name()))
        Fail(u"a component of class " + component.ClassName().str() + u" has no name, so it cannot be written");
      if (i) FOut += ',';
      Indent(level + 1);
      Object(component, level + 1, true);
      FPath.pop_back();
    }
    FPath.pop_back();
    Indent(level);
    FOut += ']';
  }

  // Appends the property's JSON value; false when it is not written. When every value is
  // written, WriteLiteral is asked for a value at its default too.
  bool Value(TObject& object, PPropInfo prop, int32_t level) {
    // The root's name is written in every mode: references to the root name it.
    const bool rootName = &object == FRoot && prop == NameProp();
    if (!prop->GetProc || (FChangedOnly && !prop->StoredProc && !rootName)) return false;
    const PTypeInfo type = prop->PropType;
    const TValueCodec& codec = ValueCodec(type);
    const TValueSite site{type, &object, prop, FRoot};
    if (codec.Reference == TValueReference::Object) return ObjectValue(site, level);
    if (!prop->SetProc) return false;
    // A record behind a pointer is not written yet: none would have to read back as none.
    if (codec.Reference == TValueReference::Record) return type->Kind != tkPointer && RecordValue(site, level);
    if (codec.Reference == TValueReference::Container) return ContainerValue(site, level);
    if (codec.Reference == TValueReference::Method) return MethodValue(site, codec);
    if (codec.Items == TValueItems::VariantType) return VariantValue(site);
    if (!codec.WriteLiteral || !codec.ReadLiteral) return false;
    String& text = FText;
    text.clear();
    try {
      if (!codec.WriteLiteral(TValueSite{type, &object, prop, FRoot, !FChangedOnly}, text)) {
        if (FChangedOnly) return false;
        EmptyValue(site, codec);
        return true;
      }
    } catch (const ENoLiteral& e) {
      Fail(e.Message());
    }
    static const PTypeInfo boolean = BooleanTypeInfo();
    const bool isBoolean = type == boolean;
    if (!IsoValue(site, codec) && !detail::AppendPlainLiteral(FOut, text, isBoolean))
      detail::AppendJsonOfLiteral(FOut, ParseLiteral(text), isBoolean);
    return true;
  }

  // A variant with its type (detail/json_variant.h); Empty is left out with ChangedOnly.
  bool VariantValue(const TValueSite& site) {
    const Variant value = GetVariantProp(site.Instance, site.Prop);
    if (FChangedOnly && value.VType() == varEmpty) return false;
    try {
      FOut += detail::JsonOfVariant(value);
    } catch (const Exception& e) {
      Fail(e.Message());
    }
    return true;
  }

  // A date or time as its ISO text, when it has one that reads back exactly; false otherwise,
  // and the value is written as its number.
  bool IsoValue(const TValueSite& site, const TValueCodec& codec) {
    if (!codec.IsoText) return false;
    try {
      AppendJsonString(FOut, codec.IsoText(site));
      return true;
    } catch (const EConvertError&) {
      return false;
    }
  }

  // The kind's empty value, which a form description never writes: its ISO text (day 0), its
  // text when that is a literal (a float's 0), "" for a text, null otherwise.
  void EmptyValue(const TValueSite& site, const TValueCodec& codec) {
    if (IsoValue(site, codec)) return;
    const String text = codec.Text ? codec.Text(site) : String();
    if (!text.empty()) {
      try {
        const TFormLiteral literal = ParseLiteral(text);
        detail::AppendJsonOfLiteral(FOut, literal, false);
        return;
      } catch (const EConvertError&) {
      }
    }
    const bool isText = codec.ToVariant && VarIsTextType(codec.ToVariant(site, true).VType());
    FOut += isText ? "\"\"" : "null";
  }

  // A component by name (null for none), any other object nested unless it is being written.
  bool ObjectValue(const TValueSite& site, int32_t level) {
    TObject* object = GetObjectProp(site.Instance, site.Prop);
    const bool componentType = site.Type->Data.ClassType->InheritsFrom(TComponent::StaticClass());
    if (componentType || ObjectAs<TComponent>(object)) {
      if (!site.Prop->SetProc) return false;
      if (!object) {
        if (FChangedOnly) return false;
        FOut += "null";
        return true;
      }
      AppendJsonString(FOut, ComponentName(*object));
      return true;
    }
    if (!object || std::find(FExpanding.begin(), FExpanding.end(), object) != FExpanding.end()) return false;
    return Nested(*object, level);
  }

  // A record held by value, as a nested object of its fields; read through the getter when
  // the property has one.
  bool RecordValue(const TValueSite& site, int32_t level) {
    TRecordObject record(site.Type->Data.ClassType, *site.Instance, site.Prop);
    return Nested(record, level);
  }

  // A sequence as an array, a map as an object keyed by its key texts in key-text order. Every
  // element is written with every value, so that each position and key stands in the text
  // whatever it holds; with ChangedOnly an empty container is left out.
  bool ContainerValue(const TValueSite& site, int32_t level) {
    TContainerObject container(site.Type, *site.Instance, site.Prop);
    const TContainerOps& ops = container.Ops();
    const std::size_t count = container.Count();
    if (FChangedOnly && count == 0) return false;
    const bool changedOnly = FChangedOnly;
    FChangedOnly = false;
    FOut += ops.IsMap ? '{' : '[';
    for (std::size_t i = 0; i < count; ++i) {
      const auto position = static_cast<int32_t>(i);
      const std::unique_ptr<TPropInfo> element = container.ElementInfo(position);
      const String key = ops.IsMap ? container.KeyAt(position) : String();
      if (i) FOut += ',';
      Indent(level + 1);
      if (ops.IsMap) {
        AppendJsonString(FOut, key);
        FOut += ": ";
      }
      FPath.push_back({key, ops.IsMap ? -1 : position});
      if (!Value(container, element.get(), level + 1)) FOut += "null";
      FPath.pop_back();
    }
    if (count) Indent(level);
    FOut += ops.IsMap ? '}' : ']';
    FChangedOnly = changedOnly;
    return true;
  }

  // A nested object; with ChangedOnly, one without members is not written.
  bool Nested(TObject& object, int32_t level) {
    const std::size_t start = FOut.size();
    Object(object, level);
    return !(FChangedOnly && FOut.size() == start + 2);
  }

  // An event by the name of the root's published method it calls, null for none.
  bool MethodValue(const TValueSite& site, const TValueCodec& codec) {
    const TMethod method = GetMethodProp(site.Instance, site.Prop);
    if (!method.Code) {
      if (FChangedOnly) return false;
      FOut += "null";
      return true;
    }
    const String name = codec.Text ? codec.Text(site) : String();
    if (name.empty())
      Fail(FRoot ? u"calls no published method of " + FRoot->Name() : u"calls a method, but no root names it");
    AppendJsonString(FOut, name);
    return true;
  }

  const String& ComponentName(TObject& object) const {
    auto* component = ObjectAs<TComponent>(&object);
    if (FRoot && component && IsValidIdent(component->Name()) && (component == FRoot || component->Owner() == FRoot))
      return component->Name();
    String described = object.ClassName().str();
    if (component && !component->Name().empty()) described = component->Name() + u" (" + described + u")";
    Fail(u"refers to " + described + u", which is no component the root names");
  }

  TComponent* FRoot;
  std::string& FOut;
  std::vector<const TObject*> FExpanding;
  std::vector<TStep> FPath;
  std::unordered_map<TClass, std::vector<std::string>> FKeys;
  String FText;      // a value's literal, its buffer kept from value to value
  bool FChangedOnly; // the option, off inside a container's elements
};

} // namespace

std::string WriteJson(const TObject& AObject, const TJsonOptions& AOptions) {
  auto& object = const_cast<TObject&>(AObject); // read only: the accessors take no const object
  TComponent* root = AOptions.Root ? AOptions.Root : ObjectAs<TComponent>(&object);
  std::string out;
  // Room for a guess of the text's size, so that a large document grows its buffer rarely.
  const TClass cls = object.ClassType();
  const std::size_t props = cls->ClassInfo() ? cls->Properties().size() : 0;
  const std::size_t components = root && root == &object ? static_cast<std::size_t>(root->ComponentCount()) : 0;
  out.reserve(64 + 32 * props * (1 + components));
  TJsonWriter(AOptions, root, out).Object(object, 0);
  out += '\n';
  return out;
}

} // namespace propjson
