#include "PropJson/json_reader.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "PropJson/detail/json_document.h"
#include "PropJson/detail/json_text.h"
#include "PropJson/detail/json_variant.h"
#include "PropJson/json_error.h"
#include "platform/forms/form_literals.h"
#include "platform/objects/class_registry.h"
#include "platform/objects/component.h"
#include "platform/objects/record.h"
#include "platform/rtti/type_service.h"
#include "platform/text/numbers.h"
#include "platform/values/value_codec.h"

namespace propjson {
namespace {

using namespace platform;
using detail::TJsonNode;

// One value as it was before the reader set it, put back when the read fails.
struct TSaved {
  TObject* Instance;
  PPropInfo Prop;
  TPropValue Value;
};

class TJsonReader {
public:
  TJsonReader(const TJsonOptions& options, TComponent* root) : FOptions(options), FRoot(root) {}

  void Read(TObject& object, const TJsonNode& document) {
    try {
      if (document.Kind != TJsonNode::Object)
        throw EJsonError(String(), u"expected an object, found " + String(detail::JsonTypeName(document)));
      const bool ownsList = FRoot && &object == FRoot;
      const std::vector<TListed> listed = ownsList ? MakeComponents(document) : std::vector<TListed>{};
      Object(object, document, u"");
      for (const TListed& item : listed) Object(*item.Component, *item.Node, item.Pointer);
      for (TComponent* made : FMade) {
        try {
          made->Loaded();
        } catch (const Exception& e) {
          throw EJsonError(u"/" + String(ComponentsKey), made->Name() + u": " + e.Message());
        }
      }
    } catch (...) {
      Restore();
      throw;
    }
  }

private:
  static constexpr const char16_t* ComponentsKey = u"$components";
  static constexpr const char16_t* ClassKey = u"$class";

  // A component the document lists, with its JSON object.
  struct TListed {
    TComponent* Component;
    const TJsonNode* Node;
    String Pointer;
  };

  // The components the root's "$components" lists, found among those it owns by name or made
  // of their class, named and stored in the root's field of that name, before any property is
  // set, so that a reference finds a component wherever the document lists it.
  std::vector<TListed> MakeComponents(const TJsonNode& document) {
    std::vector<TListed> listed;
    const TJsonNode* list = nullptr;
    for (std::size_t i = 0; i < document.Items.size(); ++i)
      if (FromUtf8(document.Keys[i]) == ComponentsKey) list = &document.Items[i];
    if (!list) return listed;
    const String pointer = u"/" + String(ComponentsKey);
    if (list->Kind != TJsonNode::Array)
      throw EJsonError(pointer, u"expected an array, found " + String(detail::JsonTypeName(*list)));
    for (std::size_t i = 0; i < list->Items.size(); ++i) {
      const TJsonNode& item = list->Items[i];
      const String at = pointer + u"/" + IntToStr(static_cast<int64_t>(i));
      if (item.Kind != TJsonNode::Object)
        throw EJsonError(at, u"expected an object, found " + String(detail::JsonTypeName(item)));
      const String className = MemberText(item, ClassKey, at);
      const String name = MemberText(item, u"Name", at);
      for (const TListed& earlier : listed)
        if (SameText(earlier.Component->Name(), name)) throw EJsonError(at, QuotedExcerpt(name) + u" is listed twice");
      listed.push_back({Component(className, name, at), &item, at});
      FListed.push_back(listed.back().Component);
    }
    return listed;
  }

  // The text of a string member every listed component has.
  static String MemberText(const TJsonNode& item, StringView key, const String& pointer) {
    for (std::size_t i = 0; i < item.Items.size(); ++i) {
      if (FromUtf8(item.Keys[i]) != key) continue;
      if (item.Items[i].Kind != TJsonNode::String)
        throw EJsonError(pointer + u"/" + detail::PointerToken(key), u"expected a string");
      return FromUtf8(item.Items[i].Text);
    }
    throw EJsonError(pointer, u"a listed component needs \"" + String(key) + u"\"");
  }

  TComponent* Component(const String& className, const String& name, const String& pointer) {
    if (TComponent* owned = FRoot->FindComponent(name)) {
      if (!SameText(owned->ClassName(), className))
        throw EJsonError(pointer, QuotedExcerpt(name) + u" is a " + owned->ClassName().str() + u", not a " +
                                      MessageExcerpt(className));
      return owned;
    }
    const TClass cls = FindClass(className);
    if (!cls) throw EJsonError(pointer, u"Class " + MessageExcerpt(className) + u" is not registered");
    const TFieldEntry* field = FRoot->ClassType()->FindField(name);
    if (field && !cls->InheritsFrom(field->FieldClass))
      throw EJsonError(pointer, u"The field " + MessageExcerpt(name) + u" holds a " +
                                    field->FieldClass->ClassName().str() + u", not a " + cls->ClassName().str());
    try {
      TComponent* component = cls->CreateComponent(FRoot);
      if (!component) throw EJsonError(pointer, u"Class " + cls->ClassName().str() + u" cannot be made by name");
      FMade.push_back(component);
      component->SetName(name);
      if (field) {
        FFields.push_back({field, field->Load(*FRoot)});
        field->Store(*FRoot, component);
      }
      component->SetParentComponent(FRoot);
      return component;
    } catch (const EJsonError&) {
      throw;
    } catch (const Exception& e) {
      throw EJsonError(pointer, e.Message());
    }
  }

  // The keys of the document's own structure: the root's component list, a listed component's class.
  bool StructureKey(const TObject& object, StringView name, const String& pointer) const {
    if (name == ComponentsKey) return &object == FRoot && pointer.empty();
    if (name == ClassKey) return std::find(FListed.begin(), FListed.end(), &object) != FListed.end();
    return false;
  }

  void Object(TObject& object, const TJsonNode& node, const String& pointer) {
    std::vector<PPropInfo> seen;
    for (std::size_t i = 0; i < node.Items.size(); ++i) {
      const TJsonNode& value = node.Items[i];
      const String name = FromUtf8(node.Keys[i]);
      const String at = pointer + u"/" + detail::PointerToken(name);
      if (StructureKey(object, name, pointer)) continue;
      const PPropInfo prop = object.ClassType()->ClassInfo() ? object.ClassType()->FindProperty(name) : nullptr;
      if (!prop) {
        if (FOptions.SkipUnknownKeys) continue;
        throw EJsonError(at, object.ClassName().str() + u" has no property " + QuotedExcerpt(name));
      }
      for (PPropInfo earlier : seen)
        if (earlier == prop) throw EJsonError(at, u"the property is named twice");
      seen.push_back(prop);
      Value(object, prop, value, at);
    }
  }

  void Value(TObject& object, PPropInfo prop, const TJsonNode& node, const String& pointer) {
    const PTypeInfo type = prop->PropType;
    const TValueCodec& codec = ValueCodec(type);
    const TValueSite site{type, &object, prop, FRoot};
    if (codec.Reference == TValueReference::Object) return ObjectValue(site, node, pointer);
    if (!prop->SetProc || !prop->GetProc) throw EJsonError(pointer, u"the property is read-only");
    if (codec.Reference == TValueReference::Record) return RecordValue(site, node, pointer);
    if (codec.Reference == TValueReference::Method) return MethodValue(site, codec, node, pointer);
    if (codec.Items == TValueItems::VariantType) return VariantValue(site, node, pointer);
    if (codec.SetIsoText && node.Kind == TJsonNode::String) return IsoValue(site, codec, node, pointer);
    if (!codec.ReadLiteral) throw EJsonError(pointer, u"the property has no JSON form");
    const std::vector<TFormLiteral> literals = detail::LiteralsOfJson(node);
    if (literals.empty()) throw EJsonError(pointer, u"expected a value, found " + String(detail::JsonTypeName(node)));
    Save(site);
    String expected;
    for (const TFormLiteral& literal : literals) {
      try {
        codec.ReadLiteral(site, literal);
        return;
      } catch (const ELiteralExpected& e) {
        expected = e.Expected();
      } catch (const Exception& e) { // a conversion, a range or a setter's refusal
        throw EJsonError(pointer, e.Message());
      }
    }
    throw EJsonError(pointer, u"cannot take " + MessageExcerpt(literals.front().Source) + u": expected " + expected);
  }

  // A component by the name the root gives it, null for none; any other object takes a
  // nested JSON object.
  void ObjectValue(const TValueSite& site, const TJsonNode& node, const String& pointer) {
    TObject* held = GetObjectProp(site.Instance, site.Prop);
    const TClass cls = site.Type->Data.ClassType;
    if (cls->InheritsFrom(TComponent::StaticClass()) || ObjectAs<TComponent>(held)) {
      if (!site.Prop->SetProc) throw EJsonError(pointer, u"the property is read-only");
      TComponent* component = nullptr;
      if (node.Kind == TJsonNode::String) {
        const String name = FromUtf8(node.Text);
        component = FRoot ? FindRootOrComponent(*FRoot, name) : nullptr;
        if (!component) throw EJsonError(pointer, QuotedExcerpt(name) + u" is not the name of a component");
        if (!component->ClassType()->InheritsFrom(cls))
          throw EJsonError(pointer, QuotedExcerpt(name) + u" is a " + component->ClassName().str() + u", not a " +
                                        cls->ClassName().str());
      } else if (node.Kind != TJsonNode::Null) {
        throw EJsonError(pointer, u"expected a component name or null, found " + String(detail::JsonTypeName(node)));
      }
      Save(site);
      SetObjectProp(site.Instance, site.Prop, component);
      return;
    }
    if (node.Kind != TJsonNode::Object)
      throw EJsonError(pointer, u"expected an object, found " + String(detail::JsonTypeName(node)));
    if (!held) throw EJsonError(pointer, u"the property holds no object");
    Object(*held, node, pointer);
  }

  // A variant with its type, as the writer gives it.
  void VariantValue(const TValueSite& site, const TJsonNode& node, const String& pointer) {
    Save(site);
    try {
      SetVariantProp(site.Instance, site.Prop, detail::VariantOfJson(node));
    } catch (const Exception& e) {
      throw EJsonError(pointer, e.Message());
    }
  }

  // A date or time from its ISO text.
  void IsoValue(const TValueSite& site, const TValueCodec& codec, const TJsonNode& node, const String& pointer) {
    Save(site);
    try {
      codec.SetIsoText(site, FromUtf8(node.Text));
    } catch (const Exception& e) {
      throw EJsonError(pointer, e.Message());
    }
  }

  // A record held by value takes a nested JSON object: each field read, changed and written
  // back (through the setter, when the property has one). The record's view stays until the
  // read ends, so that a failure can put its fields back the same way.
  void RecordValue(const TValueSite& site, const TJsonNode& node, const String& pointer) {
    if (node.Kind != TJsonNode::Object)
      throw EJsonError(pointer, u"expected an object, found " + String(detail::JsonTypeName(node)));
    FRecords.push_back(std::make_unique<TRecordObject>(site.Type->Data.ClassType, *site.Instance, site.Prop));
    Object(*FRecords.back(), node, pointer);
  }

  void MethodValue(const TValueSite& site, const TValueCodec& codec, const TJsonNode& node, const String& pointer) {
    if (node.Kind != TJsonNode::String && node.Kind != TJsonNode::Null)
      throw EJsonError(pointer, u"expected a method name or null, found " + String(detail::JsonTypeName(node)));
    const String name = node.Kind == TJsonNode::String ? FromUtf8(node.Text) : String();
    if (!FRoot && !name.empty()) throw EJsonError(pointer, u"no root names methods");
    Save(site);
    try {
      if (FRoot) codec.SetText(site, name);
      else SetMethodProp(site.Instance, site.Prop, TMethod{});
    } catch (const EConvertError& e) {
      throw EJsonError(pointer, e.Message());
    }
  }

  void Save(const TValueSite& site) {
    FSaved.push_back({site.Instance, site.Prop, site.Prop->GetProc->Read(*site.Instance, site.Prop->Index)});
  }

  // Every value set, back as it was, the last first; then the fields filled, and the
  // components made are freed.
  void Restore() noexcept {
    for (auto it = FSaved.rbegin(); it != FSaved.rend(); ++it) {
      try {
        it->Prop->SetProc->Write(*it->Instance, it->Prop->Index, it->Value);
      } catch (...) { // a setter that refuses its own old value leaves that one as it is
      }
    }
    FSaved.clear();
    for (auto it = FFields.rbegin(); it != FFields.rend(); ++it) {
      try {
        it->first->Store(*FRoot, it->second);
      } catch (...) {
      }
    }
    FFields.clear();
    FRecords.clear();
    for (auto it = FMade.rbegin(); it != FMade.rend(); ++it) delete *it;
    FMade.clear();
  }

  const TJsonOptions& FOptions;
  TComponent* FRoot;
  std::vector<TSaved> FSaved;
  std::vector<std::unique_ptr<TRecordObject>> FRecords;
  std::vector<const TObject*> FListed;
  std::vector<TComponent*> FMade;
  std::vector<std::pair<const TFieldEntry*, TObject*>> FFields;
};

} // namespace

void ReadJson(TObject& AObject, std::string_view AText, const TJsonOptions& AOptions) {
  const TJsonNode document = detail::ParseJson(AText);
  TComponent* root = AOptions.Root ? AOptions.Root : ObjectAs<TComponent>(&AObject);
  TJsonReader(AOptions, root).Read(AObject, document);
}

} // namespace propjson
