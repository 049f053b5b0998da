#include "PropJson/json_reader.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "PropJson/detail/json_document.h"
#include "PropJson/detail/json_text.h"
#include "PropJson/detail/json_variant.h"
#include "PropJson/json_error.h"
#include "platform/forms/form_literals.h"
#include "platform/objects/class_registry.h"
#include "platform/objects/component.h"
#include "platform/objects/container.h"
#include "platform/objects/record.h"
#include "platform/rtti/type_service.h"
#include "platform/text/numbers.h"
#include "platform/values/value_codec.h"

namespace propjson {
namespace {

using namespace platform;
using detail::TJsonNode;

// One value as it was before the reader set it, put back when the read fails: through the
// property, or for a container a copy of the whole container assigned back.
struct TSaved {
  TObject* Instance;
  PPropInfo Prop;
  TPropValue Value;
  std::shared_ptr<void> Container; // the old container, with Instance its TContainerObject
};

constexpr std::string_view ComponentsKey = "$components";
constexpr std::string_view ClassKey = "$class";

// Whether a string is tried as a text before it is tried as a name: for the kinds that hold
// text, so that the other kinds take their names without a refused attempt first.
bool TextFirst(PTypeInfo type) noexcept {
  switch (type->Kind) {
  case tkChar:
  case tkWChar:
  case tkString:
  case tkLString:
  case tkWString:
  case tkUString:
    return true;
  default:
    return false;
  }
}

// Reads a parsed document into an object. The JSON pointer of the value being read is kept
// as the path of keys and positions that leads to it, and made into text only for an error.
class TJsonReader {
public:
  TJsonReader(const TJsonOptions& options, TComponent* root) : FOptions(options), FRoot(root) {}

  void Read(TObject& object, const TJsonNode& document) {
    try {
      if (document.Kind != TJsonNode::Object) Fail(u"expected an object, found " + TypeName(document));
      const bool ownsList = FRoot && &object == FRoot;
      if (ownsList) CheckRootClass(object, document);
      const std::vector<TListed> listed = ownsList ? MakeComponents(document) : std::vector<TListed>{};
      Object(object, document);
      FPath.push_back({ComponentsKey, -1});
      for (const TListed& item : listed) {
        // What a component made by this read holds goes with it on failure: nothing to keep.
        FFresh = item.Made;
        FPath.push_back({{}, item.Index});
        Object(*item.Component, *item.Node);
        FPath.pop_back();
      }
      FFresh = false;
      for (TComponent* made : FMade) {
        try {
          made->Loaded();
        } catch (const Exception& e) {
          Fail(made->Name() + u": " + e.Message());
        }
      }
    } catch (...) {
      Restore();
      throw;
    }
  }

private:
  struct TStep {
    std::string_view Key; // UTF-8, as in the document
    int32_t Index;        // a position in an array when not -1
  };

  // A component the document lists, with its JSON object and its position in the list.
  struct TListed {
    TComponent* Component;
    const TJsonNode* Node;
    int32_t Index;
    bool Made;
  };

  static String TypeName(const TJsonNode& node) { return detail::JsonTypeName(node); }

  // The JSON pointer of the value being read.
  String Pointer() const {
    String out;
    for (const TStep& step : FPath)
      out += u"/" + (step.Index >= 0 ? IntToStr(step.Index) : detail::PointerToken(FromUtf8(step.Key)));
    return out;
  }

  [[noreturn]] void Fail(StringView reason) const { throw EJsonError(Pointer(), reason); }

  // The components the root's "$components" lists, found among those it owns by name or made
  // of their class, named and stored in the root's field of that name, before any property is
  // set, so that a reference finds a component wherever the document lists it.
  std::vector<TListed> MakeComponents(const TJsonNode& document) {
    std::vector<TListed> listed;
    const TJsonNode* list = nullptr;
    for (std::size_t i = 0; i < document.Items.size(); ++i)
      if (document.Keys[i] == ComponentsKey) list = &document.Items[i];
    if (!list) return listed;
    FPath.push_back({ComponentsKey, -1});
    if (list->Kind != TJsonNode::Array) Fail(u"expected an array, found " + TypeName(*list));
    for (std::size_t i = 0; i < list->Items.size(); ++i) {
      const TJsonNode& item = list->Items[i];
      FPath.push_back({{}, static_cast<int32_t>(i)});
      if (item.Kind != TJsonNode::Object) Fail(u"expected an object, found " + TypeName(item));
      const String className = MemberText(item, ClassKey);
      const String name = MemberText(item, "Name");
      const std::size_t made = FMade.size();
      TComponent* component = Component(className, name);
      if (!FListed.insert(component).second) Fail(QuotedExcerpt(name) + u" is listed twice");
      listed.push_back({component, &item, static_cast<int32_t>(i), FMade.size() > made});
      FPath.pop_back();
    }
    FPath.pop_back();
    return listed;
  }

  // The text of a string member every listed component has.
  String MemberText(const TJsonNode& item, std::string_view key) {
    for (std::size_t i = 0; i < item.Items.size(); ++i) {
      if (item.Keys[i] != key) continue;
      if (item.Items[i].Kind != TJsonNode::String) {
        FPath.push_back({item.Keys[i], -1});
        Fail(u"expected a string");
      }
      return FromUtf8(item.Items[i].Text);
    }
    Fail(u"a listed component needs \"" + FromUtf8(key) + u"\"");
  }

  TComponent* Component(const String& className, const String& name) {
    if (TComponent* owned = FRoot->FindComponent(name)) {
      if (!SameText(owned->ClassName(), className))
        Fail(QuotedExcerpt(name) + u" is a " + owned->ClassName().str() + u", not a " + MessageExcerpt(className));
      return owned;
    }
    const TClass cls = FindClass(className);
    if (!cls) Fail(u"Class " + MessageExcerpt(className) + u" is not registered");
    const TFieldEntry* field = FRoot->ClassType()->FindField(name);
    if (field && !cls->InheritsFrom(field->FieldClass))
      Fail(u"The field " + MessageExcerpt(name) + u" holds a " + field->FieldClass->ClassName().str() + u", not a " +
           cls->ClassName().str());
    TComponent* component = nullptr;
    try {
      component = cls->CreateComponent(FRoot);
      if (component) {
        FMade.push_back(component);
        component->SetName(name);
        if (field) {
          FFields.push_back({field, field->Load(*FRoot)});
          field->Store(*FRoot, component);
        }
        component->SetParentComponent(FRoot);
      }
    } catch (const Exception& e) {
      Fail(e.Message());
    }
    if (!component) Fail(u"Class " + cls->ClassName().str() + u" cannot be made by name");
    return component;
  }

  // The keys of the document's own structure: the root's component list, a listed component's class.
  bool StructureKey(const TObject& object, std::string_view key) const {
    if (key == ComponentsKey) return &object == FRoot && FPath.empty();
    if (key == ClassKey) return (FListed.contains(&object) && FPath.size() == 2) || (&object == FRoot && FPath.empty());
    return false;
  }

  // The class a root component's document names must be the root's or one it derives from.
  void CheckRootClass(const TObject& object, const TJsonNode& document) {
    for (std::size_t i = 0; i < document.Items.size(); ++i) {
      if (document.Keys[i] != ClassKey) continue;
      FPath.push_back({ClassKey, -1});
      if (document.Items[i].Kind != TJsonNode::String) Fail(u"expected a string");
      const String name = FromUtf8(document.Items[i].Text);
      bool fits = false;
      for (TClass c = object.ClassType(); c && !fits; c = c->ClassParent()) fits = SameText(c->ClassName(), name);
      if (!fits)
        Fail(u"the document is of a " + MessageExcerpt(name) + u", but the object is a " + object.ClassName().str());
      FPath.pop_back();
    }
  }

  void Object(TObject& object, const TJsonNode& node) {
    std::vector<PPropInfo> seen;
    const TClass cls = object.ClassType();
    for (std::size_t i = 0; i < node.Items.size(); ++i) {
      const std::string_view key = node.Keys[i];
      if (StructureKey(object, key)) continue;
      FPath.push_back({key, -1});
      const PPropInfo prop = cls->ClassInfo() ? cls->FindProperty(FromUtf8(key)) : nullptr;
      if (!prop) {
        FPath.pop_back();
        if (FOptions.SkipUnknownKeys) continue;
        FPath.push_back({key, -1});
        Fail(object.ClassName().str() + u" has no property " + QuotedExcerpt(FromUtf8(key)));
      }
      for (PPropInfo earlier : seen)
        if (earlier == prop) Fail(u"the property is named twice");
      seen.push_back(prop);
      Value(object, prop, node.Items[i]);
      FPath.pop_back();
    }
  }

  void Value(TObject& object, PPropInfo prop, const TJsonNode& node) {
    const PTypeInfo type = prop->PropType;
    const TValueCodec& codec = ValueCodec(type);
    const TValueSite site{type, &object, prop, FRoot};
    if (codec.Reference == TValueReference::Object) return ObjectValue(site, node);
    if (!prop->SetProc || !prop->GetProc) Fail(u"the property is read-only");
    if (codec.Reference == TValueReference::Record) {
      if (type->Kind == tkPointer) Fail(u"the property has no JSON form");
      return RecordValue(site, node);
    }
    if (codec.Reference == TValueReference::Container) return ContainerValue(site, node);
    if (codec.Reference == TValueReference::Method) return MethodValue(site, codec, node);
    if (codec.Items == TValueItems::VariantType) return VariantValue(site, node);
    if (codec.SetIsoText && node.Kind == TJsonNode::String) return IsoValue(site, codec, node);
    if (!codec.ReadLiteral) Fail(u"the property has no JSON form");
    const std::vector<TFormLiteral> literals = detail::LiteralsOfJson(node, TextFirst(type));
    if (literals.empty()) Fail(u"expected a value, found " + TypeName(node));
    Save(site);
    String expected;
    for (const TFormLiteral& literal : literals) {
      try {
        codec.ReadLiteral(site, literal);
        return;
      } catch (const ELiteralExpected& e) {
        expected = e.Expected();
      } catch (const Exception& e) { // a conversion, a range or a setter's refusal
        Fail(e.Message());
      }
    }
    Fail(u"cannot take " + MessageExcerpt(literals.front().Source) + u": expected " + expected);
  }

  // A component by the name the root gives it, null for none; any other object takes a
  // nested JSON object.
  void ObjectValue(const TValueSite& site, const TJsonNode& node) {
    TObject* held = GetObjectProp(site.Instance, site.Prop);
    const TClass cls = site.Type->Data.ClassType;
    if (cls->InheritsFrom(TComponent::StaticClass()) || ObjectAs<TComponent>(held)) {
      if (!site.Prop->SetProc) Fail(u"the property is read-only");
      TComponent* component = nullptr;
      if (node.Kind == TJsonNode::String) {
        const String name = FromUtf8(node.Text);
        component = FRoot ? FindRootOrComponent(*FRoot, name) : nullptr;
        if (!component) Fail(QuotedExcerpt(name) + u" is not the name of a component");
        if (!component->ClassType()->InheritsFrom(cls))
          Fail(QuotedExcerpt(name) + u" is a " + component->ClassName().str() + u", not a " + cls->ClassName().str());
      } else if (node.Kind != TJsonNode::Null) {
        Fail(u"expected a component name or null, found " + TypeName(node));
      }
      Save(site);
      SetObjectProp(site.Instance, site.Prop, component);
      return;
    }
    // Null stands for a sub-object the writer leaves out (none held, or one being written
    // above it): an element of a container has its place all the same.
    if (node.Kind == TJsonNode::Null) return;
    if (node.Kind != TJsonNode::Object) Fail(u"expected an object, found " + TypeName(node));
    if (!held) Fail(u"the property holds no object");
    // An object an element of a container's copy points to is no part of the copy: its values
    // are kept as they are outside the container.
    const bool fresh = FFresh;
    if (!FOutside.empty()) FFresh = FOutside.back();
    Object(*held, node);
    FFresh = fresh;
  }

  // A variant with its type, as the writer gives it.
  void VariantValue(const TValueSite& site, const TJsonNode& node) {
    Save(site);
    try {
      SetVariantProp(site.Instance, site.Prop, detail::VariantOfJson(node));
    } catch (const Exception& e) {
      Fail(e.Message());
    }
  }

  // A date or time from its ISO text.
  void IsoValue(const TValueSite& site, const TValueCodec& codec, const TJsonNode& node) {
    Save(site);
    try {
      codec.SetIsoText(site, FromUtf8(node.Text));
    } catch (const Exception& e) {
      Fail(e.Message());
    }
  }

  // A record held by value takes a nested JSON object: each field read, changed and written
  // back (through the setter, when the property has one). The record's view stays until the
  // read ends, so that a failure can put its fields back the same way.
  void RecordValue(const TValueSite& site, const TJsonNode& node) {
    if (node.Kind != TJsonNode::Object) Fail(u"expected an object, found " + TypeName(node));
    FRecords.push_back(std::make_unique<TRecordObject>(site.Type->Data.ClassType, *site.Instance, site.Prop));
    Object(*FRecords.back(), node);
  }

  // A sequence from an array, a map from an object keyed by key texts. The elements are read
  // into a copy, which replaces the container once all are taken; the old one is kept for a
  // failure.
  void ContainerValue(const TValueSite& site, const TJsonNode& node) {
    FRecords.push_back(std::make_unique<TContainerObject>(site.Type, *site.Instance, site.Prop));
    auto& target = static_cast<TContainerObject&>(*FRecords.back());
    const TContainerOps& ops = target.Ops();
    const TJsonNode::TKind expected = ops.IsMap ? TJsonNode::Object : TJsonNode::Array;
    if (node.Kind != expected)
      Fail(String(ops.IsMap ? u"expected an object" : u"expected an array") + u", found " + TypeName(node));
    std::shared_ptr<void> copy(ops.Clone(target.Load()), ops.Free);
    FRecords.push_back(std::make_unique<TContainerObject>(site.Type, copy.get()));
    auto& scratch = static_cast<TContainerObject&>(*FRecords.back());
    const bool fresh = FFresh;
    FOutside.push_back(fresh);
    FFresh = true; // the copy goes whole if the read fails
    try {
      if (ops.IsMap) {
        // The keys the document names stay with their elements, the others go, new ones come.
        std::vector<String> named;
        for (const std::string& key : node.Keys) {
          FPath.push_back({key, -1});
          named.push_back(ops.KeyText(FromUtf8(key)));
          for (std::size_t k = 0; k + 1 < named.size(); ++k)
            if (named[k] == named.back()) Fail(u"the key is named twice");
          if (!ops.Find(copy.get(), named.back())) ops.AddKey(copy.get(), named.back());
          FPath.pop_back();
        }
        for (const String& key : ops.Keys(copy.get()))
          if (std::find(named.begin(), named.end(), key) == named.end()) ops.RemoveKey(copy.get(), key);
      } else if (ops.Resizable()) {
        // The elements up to the new size stay, as the objects and records they hold do.
        while (ops.Size(copy.get()) > node.Items.size()) ops.Remove(copy.get(), ops.Size(copy.get()) - 1);
        while (ops.Size(copy.get()) < node.Items.size()) ops.Insert(copy.get(), ops.Size(copy.get()));
      } else if (static_cast<int32_t>(node.Items.size()) != ops.FixedCount) {
        Fail(u"expected " + IntToStr(ops.FixedCount) + u" elements, found " +
             IntToStr(static_cast<int64_t>(node.Items.size())));
      }
      scratch.RefreshKeys();
      for (std::size_t i = 0; i < node.Items.size(); ++i) {
        const auto position =
            ops.IsMap ? scratch.PositionOf(u"[" + ops.KeyText(FromUtf8(node.Keys[i])) + u"]") : static_cast<int32_t>(i);
        FPath.push_back({ops.IsMap ? std::string_view(node.Keys[i]) : std::string_view(), ops.IsMap ? -1 : position});
        FSlots.push_back(scratch.ElementInfo(position));
        Value(scratch, FSlots.back().get(), node.Items[i]);
        FPath.pop_back();
      }
    } catch (const EJsonError&) {
      throw;
    } catch (const Exception& e) {
      Fail(e.Message());
    }
    FFresh = fresh;
    FOutside.pop_back();
    std::shared_ptr<void> old(ops.Clone(target.Load()), ops.Free);
    try {
      ops.Assign(target.Load(), copy.get());
      target.Commit();
    } catch (const Exception& e) {
      ops.Assign(target.Load(), old.get());
      Fail(e.Message());
    }
    if (!FFresh) FSaved.push_back({&target, site.Prop, {}, std::move(old)});
  }

  void MethodValue(const TValueSite& site, const TValueCodec& codec, const TJsonNode& node) {
    if (node.Kind != TJsonNode::String && node.Kind != TJsonNode::Null)
      Fail(u"expected a method name or null, found " + TypeName(node));
    const String name = node.Kind == TJsonNode::String ? FromUtf8(node.Text) : String();
    if (!FRoot && !name.empty()) Fail(u"no root names methods");
    Save(site);
    try {
      if (FRoot) codec.SetText(site, name);
      else SetMethodProp(site.Instance, site.Prop, TMethod{});
    } catch (const EConvertError& e) {
      Fail(e.Message());
    }
  }

  void Save(const TValueSite& site) {
    if (FFresh) return;
    FSaved.push_back({site.Instance, site.Prop, site.Prop->GetProc->Read(*site.Instance, site.Prop->Index), {}});
  }

  // Every value set, back as it was, the last first; then the fields filled, and the
  // components made are freed.
  void Restore() noexcept {
    for (auto it = FSaved.rbegin(); it != FSaved.rend(); ++it) {
      try {
        if (it->Container) {
          auto& container = static_cast<TContainerObject&>(*it->Instance);
          container.Ops().Assign(container.Load(), it->Container.get());
          container.Commit();
        } else {
          it->Prop->SetProc->Write(*it->Instance, it->Prop->Index, it->Value);
        }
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
  bool FFresh = false;
  std::vector<bool> FOutside; // FFresh outside each container being read, innermost last
  std::vector<TStep> FPath;
  std::vector<TSaved> FSaved;
  std::vector<std::unique_ptr<TRecordObject>> FRecords; // records and containers reached
  std::vector<std::unique_ptr<TPropInfo>> FSlots;       // the element items of containers read
  std::unordered_set<const TObject*> FListed;
  std::vector<TComponent*> FMade;
  std::vector<std::pair<const TFieldEntry*, TObject*>> FFields;
};

} // namespace

std::string JsonClassName(std::string_view AText) {
  const TJsonNode document = detail::ParseJson(AText);
  for (std::size_t i = 0; i < document.Items.size(); ++i)
    if (document.Keys[i] == ClassKey && document.Items[i].Kind == TJsonNode::String) return document.Items[i].Text;
  return {};
}

void ReadJson(TObject& AObject, std::string_view AText, const TJsonOptions& AOptions) {
  const TJsonNode document = detail::ParseJson(AText);
  TComponent* root = AOptions.Root ? AOptions.Root : ObjectAs<TComponent>(&AObject);
  TJsonReader(AOptions, root).Read(AObject, document);
}

} // namespace propjson
