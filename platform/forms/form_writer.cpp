#include "platform/forms/form_writer.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/objects/class_registry.h"
#include "platform/objects/container.h"
#include "platform/objects/record.h"
#include "platform/rtti/type_service.h"
#include "platform/values/value_codec.h"

namespace platform {

EFormWriteError::EFormWriteError(String APath, StringView ADetail)
    : Exception(u"Property " + APath + u": " + String(ADetail)), FPath(std::move(APath)) {}

namespace {

class TFormWriter {
public:
  explicit TFormWriter(TComponent& root) : FRoot(root) {}

  String Form() {
    CheckName(FRoot, u"The form");
    Line(0) += u"object " + FRoot.Name() + u": " + FRoot.ClassName().str();
    FOut += u'\n';
    FBlock = &FRoot;
    Properties(FRoot, u"", 1, FRoot.Name());
    for (int32_t i = 0; i < FRoot.ComponentCount(); ++i) Component(*FRoot.Components(i));
    FOut += u"end\n";
    return std::move(FOut);
  }

  String Statements(TObject& instance, const TWriteScope& scope) {
    FExpanding.assign(scope.Enclosing.begin(), scope.Enclosing.end());
    if (std::find(FExpanding.begin(), FExpanding.end(), &instance) == FExpanding.end())
      Properties(instance, String(scope.Prefix), std::max(scope.Level, 0), String(scope.PathName));
    return std::move(FOut);
  }

private:
  void Component(TComponent& component) {
    CheckName(component, u"A component of " + FRoot.Name());
    const String& className = component.ClassName().str();
    if (FindClass(className) != component.ClassType())
      throw EFormWriteError(component.Name(),
                            u"the class " + className + u" is not registered, so the component could not be read back");
    Line(1) += u"object " + component.Name() + u": " + className;
    FOut += u'\n';
    FBlock = &component;
    Properties(component, u"", 2, component.Name());
    Line(1) += u"end\n";
  }

  void CheckName(const TComponent& component, StringView what) {
    if (!IsValidIdent(component.Name()))
      throw EFormWriteError(component.Name(), String(what) + u" of class " + component.ClassName().str() +
                                                  u" has no name, so it cannot be written");
  }

  String& Line(int32_t level) {
    FOut.append(static_cast<std::size_t>(level) * 2, u' ');
    return FOut;
  }

  // The statements of one object; prefix is the dotted path from the block's object to it,
  // pathName the name of the block's component that starts the paths errors name.
  void Properties(TObject& instance, const String& prefix, int32_t level, const String& pathName) {
    FExpanding.push_back(&instance);
    for (PPropInfo prop : DeclaredProperties(instance.ClassType())) Property(instance, prop, prefix, level, pathName);
    FExpanding.pop_back();
  }

  // The published properties of a class in the order they were declared, sorted once per
  // class and write; none for a class without type information, which the reader cannot set.
  const std::vector<PPropInfo>& DeclaredProperties(TClass cls) {
    auto [it, added] = FDeclared.try_emplace(cls);
    if (added && cls->ClassInfo()) {
      const std::span<const PPropInfo> props = cls->Properties();
      it->second.assign(props.begin(), props.end());
      std::stable_sort(it->second.begin(), it->second.end(),
                       [](PPropInfo a, PPropInfo b) { return a->NameIndex < b->NameIndex; });
    }
    return it->second;
  }

  void Property(TObject& instance, PPropInfo prop, const String& prefix, int32_t level, const String& pathName) {
    if (!prop->StoredProc || !prop->GetProc) return;
    const PTypeInfo type = prop->PropType;
    const String name = prefix + prop->Name.str();
    auto fail = [&](StringView detail) -> EFormWriteError {
      return EFormWriteError(pathName.empty() ? name : pathName + u"." + name, detail);
    };
    const bool writable = prop->SetProc != nullptr;
    const TValueCodec& codec = ValueCodec(type);
    if (codec.Reference == TValueReference::Object) {
      TObject* object = GetObjectProp(&instance, prop);
      if (!object) return;
      if (type->Data.ClassType->InheritsFrom(TComponent::StaticClass()) || ObjectAs<TComponent>(object)) {
        if (writable) Statement(level, name, NotNil(ComponentName(*object, fail), fail));
      } else if (std::find(FExpanding.begin(), FExpanding.end(), object) == FExpanding.end()) {
        if (writable && !NewBlockHoldsObject(prop))
          throw fail(u"holds a " + object->ClassName().str() + u" that a new " + FBlock->ClassName().str() +
                     u" does not hold, so its statements could not be read back");
        FObjectPath.push_back(prop);
        Properties(*object, name + u".", level, pathName);
        FObjectPath.pop_back();
      }
      return;
    }
    if (codec.Reference == TValueReference::Container) {
      if (writable) Container(instance, prop, name, level, pathName, fail);
      return;
    }
    if (codec.Reference == TValueReference::Record && type->Kind == tkPointer) {
      if (writable) PointedRecord(instance, prop, codec, name, level, pathName, fail);
      return;
    }
    // Pointers, class references, records and arrays have no literal: the reader sets none.
    if (!writable || !codec.WriteLiteral) return;
    String value;
    try {
      TValueSite site{type, &instance, prop, &FRoot};
      // A default (or empty) value is left out only where a new object holds it too: one
      // that starts with something else would read back as that.
      if (!codec.WriteLiteral(site, value)) {
        if (codec.Reference != TValueReference::None || !NewHoldsOtherThanDefault(codec, prop)) return;
        site.WriteDefault = true;
        if (!codec.WriteLiteral(site, value)) return;
      }
    } catch (const ENoLiteral& e) {
      throw fail(e.Message());
    }
    Statement(level, name, value);
  }

  // A container: its elements' literals as a list, or, for records, one item block each with
  // the record's statements; left out when empty, and when its elements refer to components
  // or methods, which a description's lists do not name.
  template <class Fail>
  void Container(TObject& instance, PPropInfo prop, const String& name, int32_t level, const String& pathName,
                 Fail fail) {
    const PTypeInfo type = prop->PropType;
    const TContainerOps& ops = *type->Data.Container;
    const TValueReference elements = ValueCodec(ops.ElType).Reference;
    if (elements != TValueReference::Record && !ListHolds(ops.ElType)) return;
    TContainerObject container(type, instance, prop);
    const std::size_t count = container.Count();
    // An empty container is written only where a new block would hold elements there.
    if (count == 0) {
      if (NewBlockHoldsElements(instance, prop))
        Statement(level, name, elements == TValueReference::Record ? u"<>" : ops.IsMap ? u"{}" : u"()");
      return;
    }
    if (elements != TValueReference::Record) {
      String value;
      try {
        if (!ValueCodec(type).WriteLiteral(TValueSite{type, &instance, prop, &FRoot}, value)) return;
      } catch (const ENoLiteral& e) {
        throw fail(e.Message());
      }
      return Statement(level, name, value);
    }
    // A field is written where it differs from a new element's: the reader starts from one.
    const TClass recordClass = ops.ElType->Data.ClassType;
    const std::unique_ptr<void, void (*)(void*)> fresh(ops.NewElement(), ops.FreeElement);
    TRecordObject freshRecord(recordClass, fresh.get());
    Line(level) += name;
    FOut += u" = <\n";
    TPropInfo slot;
    slot.PropType = ops.ElType;
    slot.GetProc = slot.SetProc = ops.Element;
    const String path = pathName.empty() ? name : pathName + u"." + name;
    for (std::size_t i = 0; i < count; ++i) {
      slot.Index = static_cast<int32_t>(i);
      Line(level + 1) += u"item";
      if (ops.IsMap) {
        FOut += u' ';
        AppendKeyLiteral(FOut, ops.KeyType->Kind, container.KeyAt(slot.Index));
      }
      FOut += u'\n';
      TRecordObject element(recordClass, container, &slot);
      ItemProperties(element, freshRecord, level + 2, path + container.ElementName(slot.Index));
      Line(level + 1) += u"end\n";
    }
    Line(level) += u">\n";
  }

  // The statements of a record element: a field of a value kind where its literal differs
  // from the new element's (written even where its kind's rule would leave it out), any other
  // as Property writes it.
  void ItemProperties(TObject& element, TObject& fresh, int32_t level, const String& pathName) {
    FExpanding.push_back(&element);
    for (PPropInfo prop : DeclaredProperties(element.ClassType())) {
      const TValueCodec& codec = ValueCodec(prop->PropType);
      if (codec.Reference != TValueReference::None || !codec.WriteLiteral || !prop->SetProc || !prop->StoredProc ||
          !prop->GetProc) {
        Property(element, prop, u"", level, pathName);
        continue;
      }
      String value;
      String before;
      try {
        TValueSite site{prop->PropType, &element, prop, &FRoot};
        site.WriteDefault = true;
        codec.WriteLiteral(site, value);
        TValueSite freshSite{prop->PropType, &fresh, prop, &FRoot};
        freshSite.WriteDefault = true;
        try {
          codec.WriteLiteral(freshSite, before);
        } catch (const ENoLiteral&) {
          before = u"\n"; // no literal there: no value the element's literal equals
        }
      } catch (const ENoLiteral& e) {
        throw EFormWriteError(pathName + u"." + prop->Name.str(), e.Message());
      }
      if (value != before) Statement(level, prop->Name.str(), value);
    }
    FExpanding.pop_back();
  }

  // A record behind a pointer that owns it: `Name = TypeName`, which makes a new record, then
  // dotted statements for its fields; `nil` where it holds none and a new object holds one. A
  // record already being written further up is not written again, so records that point to
  // each other end.
  template <class Fail>
  void PointedRecord(TObject& instance, PPropInfo prop, const TValueCodec& codec, const String& name, int32_t level,
                     const String& pathName, Fail fail) {
    String value;
    try {
      TValueSite site{prop->PropType, &instance, prop, &FRoot};
      // None is left out where a new object holds none too, and written as nil elsewhere.
      if (!codec.WriteLiteral(site, value)) {
        if (!NewHoldsOtherThanDefault(codec, prop)) return;
        site.WriteDefault = true;
        if (!codec.WriteLiteral(site, value)) return;
      }
    } catch (const ENoLiteral& e) {
      throw fail(e.Message());
    }
    TRecordObject record(prop->PropType->Data.ClassType, instance, prop);
    void* address = record.Load();
    if (address && std::find(FRecordsExpanding.begin(), FRecordsExpanding.end(), address) != FRecordsExpanding.end())
      return;
    Statement(level, name, value);
    if (!address) return;
    FRecordsExpanding.push_back(address);
    Properties(record, name + u".", level, pathName);
    FRecordsExpanding.pop_back();
  }

  // Whether a new object of the block's class holds, for the property at the same path, a
  // value that is not its default: false where there is no such object or it cannot be told.
  bool NewHoldsOtherThanDefault(const TValueCodec& codec, PPropInfo prop) {
    TObject* at = NewBlockObject();
    if (!at) return false;
    const PPropInfo same = GetPropInfo(at, prop->Name.view());
    if (!same || same->PropType != prop->PropType || !same->GetProc) return false;
    String literal;
    try {
      return codec.WriteLiteral(TValueSite{same->PropType, at, same, &FRoot}, literal);
    } catch (const ENoLiteral&) {
      return true; // a value without a literal is no default either
    }
  }

  // The object of a new block at the path FObjectPath leads to, or null where it holds none.
  TObject* NewBlockObject() {
    TObject* at = NewOfBlock();
    for (PPropInfo step : FObjectPath) {
      if (!at) return nullptr;
      const PPropInfo same = GetPropInfo(at, step->Name.view());
      at = same && same->PropType->Kind == tkClass ? GetObjectProp(at, same) : nullptr;
    }
    return at;
  }

  // One line: Name = value.
  void Statement(int32_t level, const String& name, const String& value) {
    Line(level) += name;
    FOut += u" = ";
    FOut += value;
    FOut += u'\n';
  }

  // A name that the reader would take for no reference at all is refused.
  template <class Fail>
  static String NotNil(String name, Fail fail) {
    if (SameText(name, u"nil")) throw fail(u"it refers to " + name + u", a name that reads back as nil");
    return name;
  }

  // The name a reference is written as: the root's own name or that of a component it owns.
  template <class Fail>
  String ComponentName(TObject& object, Fail fail) const {
    if (&object == &FRoot) return FRoot.Name();
    const auto* component = ObjectAs<TComponent>(&object);
    if (component && component->Owner() == &FRoot && IsValidIdent(component->Name())) return component->Name();
    String described = object.ClassName().str();
    if (component && !component->Name().empty()) described = component->Name() + u" (" + described + u")";
    throw fail(u"refers to " + described + u", which is no component of " + FRoot.Name());
  }

  // Whether a new object of the block's class holds an object where the block holds the one
  // under Prop (reached through FObjectPath): the reader sets dotted statements on that object,
  // and a new object that holds none there fails the read. A property's setter may store an
  // object the class never makes itself. True when the class cannot be made by name, or when
  // making one fails, since nothing can then be told.
  bool NewBlockHoldsObject(PPropInfo prop) {
    if (!NewOfBlock()) return true;
    TObject* at = NewBlockObject();
    if (!at) return false;
    const PPropInfo same = GetPropInfo(at, prop->Name.view());
    return same && same->PropType->Kind == tkClass && GetObjectProp(at, same) != nullptr;
  }

  // Whether a list can hold elements of the type: values, or containers of them to any depth
  // (not records, objects or events inside a container element).
  static bool ListHolds(PTypeInfo element) {
    const TValueReference reference = ValueCodec(element).Reference;
    if (reference == TValueReference::Container)
      return element->Data.Container && ListHolds(element->Data.Container->ElType);
    return reference == TValueReference::None;
  }

  // Whether a new object of the block's class holds elements in the container where the
  // instance (an object the block reaches through FObjectPath, not a record) holds Prop's;
  // false when nothing can be told.
  bool NewBlockHoldsElements(const TObject& instance, PPropInfo prop) {
    const PTypeInfo info = instance.ClassType()->ClassInfo();
    if (!info || info->Kind == tkRecord) return false;
    TObject* at = NewBlockObject();
    if (!at) return false;
    const PPropInfo same = GetPropInfo(at, prop->Name.view());
    if (!same || same->PropType != prop->PropType || !same->GetProc) return false;
    TContainerObject container(same->PropType, *at, same);
    return container.Count() > 0;
  }

  // A new object of the block's class, made once per write as the reader finds it: the root
  // as its constructor leaves it (a form reads its description after that), a component as
  // the reader makes one (without an owner here). Null when the class cannot be made by name
  // or making one fails.
  TComponent* NewOfBlock() {
    if (!FBlock) return nullptr;
    TClass cls = FBlock->ClassType();
    if (FBlock == &FRoot) {
      if (!FNewRootMade) FNewRoot.reset(Make([&] { return cls->ConstructComponent(nullptr); }));
      FNewRootMade = true;
      return FNewRoot.get();
    }
    auto [it, added] = FNew.try_emplace(cls);
    if (added) it->second.reset(Make([&] { return cls->CreateComponent(nullptr); }));
    return it->second.get();
  }

  template <class F>
  static TComponent* Make(F make) {
    try {
      return make();
    } catch (const Exception&) {
      return nullptr;
    }
  }

  TComponent& FRoot;
  TComponent* FBlock = nullptr;                                 // the component whose block is being written
  std::vector<PPropInfo> FObjectPath;                           // object properties from FBlock to the instance
  std::unordered_map<TClass, std::unique_ptr<TComponent>> FNew; // new components, by class
  std::unique_ptr<TComponent> FNewRoot;                         // a new root, as constructed
  bool FNewRootMade = false;
  String FOut;
  std::vector<const TObject*> FExpanding;
  std::vector<const void*> FRecordsExpanding; // records behind pointers being written
  std::unordered_map<TClass, std::vector<PPropInfo>> FDeclared;
};

} // namespace

String WriteForm(TComponent& ARoot) { return TFormWriter(ARoot).Form(); }

String WriteProperties(TObject& AInstance, TComponent& ARoot, const TWriteScope& AScope) {
  return TFormWriter(ARoot).Statements(AInstance, AScope);
}

} // namespace platform
