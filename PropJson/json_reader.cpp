#include "PropJson/json_reader.h"

#include <memory>
#include <vector>

#include "PropJson/detail/json_document.h"
#include "PropJson/detail/json_text.h"
#include "PropJson/detail/json_variant.h"
#include "PropJson/json_error.h"
#include "platform/forms/form_literals.h"
#include "platform/objects/component.h"
#include "platform/objects/record.h"
#include "platform/rtti/type_service.h"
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
      Object(object, document, u"");
    } catch (...) {
      Restore();
      throw;
    }
  }

private:
  void Object(TObject& object, const TJsonNode& node, const String& pointer) {
    std::vector<PPropInfo> seen;
    for (std::size_t i = 0; i < node.Items.size(); ++i) {
      const TJsonNode& value = node.Items[i];
      const String name = FromUtf8(node.Keys[i]);
      const String at = pointer + u"/" + detail::PointerToken(name);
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

  // Every value set, back as it was, the last first.
  void Restore() noexcept {
    for (auto it = FSaved.rbegin(); it != FSaved.rend(); ++it) {
      try {
        it->Prop->SetProc->Write(*it->Instance, it->Prop->Index, it->Value);
      } catch (...) { // a setter that refuses its own old value leaves that one as it is
      }
    }
    FSaved.clear();
  }

  const TJsonOptions& FOptions;
  TComponent* FRoot;
  std::vector<TSaved> FSaved;
  std::vector<std::unique_ptr<TRecordObject>> FRecords;
};

} // namespace

void ReadJson(TObject& AObject, std::string_view AText, const TJsonOptions& AOptions) {
  const TJsonNode document = detail::ParseJson(AText);
  TComponent* root = AOptions.Root ? AOptions.Root : ObjectAs<TComponent>(&AObject);
  TJsonReader(AOptions, root).Read(AObject, document);
}

} // namespace propjson
