#include "platform/forms/form_writer.h"

#include <algorithm>
#include <memory>
#include <optional>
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
    Properties(FRoot, NewBlock(FRoot), u"", 1, FRoot.Name(), false);
    for (int32_t i = 0; i < FRoot.ComponentCount(); ++i) Component(*FRoot.Components(i));
    FOut += u"end\n";
    return std::move(FOut);
  }

  String Statements(TObject& instance, const TWriteScope& scope) {
    FExpanding.assign(scope.Enclosing.begin(), scope.Enclosing.end());
    if (std::find(FExpanding.begin(), FExpanding.end(), &instance) != FExpanding.end()) return {};
    TNew fresh;
    std::vector<std::unique_ptr<TRecordObject>> records;
    bool inRecord = false;
    if (scope.Block) {
      fresh = NewBlock(*scope.Block);
      for (PPropInfo step : scope.Path) {
        inRecord = step->PropType->Kind == tkRecord;
        const PPropInfo same = fresh.Object ? GetPropInfo(fresh.Object, step->Name.view()) : nullptr;
        if (!same || same->PropType != step->PropType) {
          fresh.Object = nullptr;
        } else if (inRecord) {
          records.push_back(std::make_unique<TRecordObject>(step->PropType->Data.ClassType, *fresh.Object, same));
          fresh.Object = records.back().get();
        } else {
          fresh.Object = step->PropType->Kind == tkClass ? GetObjectProp(fresh.Object, same) : nullptr;
        }
      }
    }
    Properties(instance, fresh, String(scope.Prefix), std::max(scope.Level, 0), String(scope.PathName), inRecord);
    return std::move(FOut);
  }

private:
  // What a new object of the block's class holds where the writer stands: the reader sets the
  // statements on that object, so a sub-object it lacks cannot be read back, and a record's
  // field that holds there what the instance holds need not be written. Known is false when
  // the block's class cannot be made by name: then no sub-object is refused, and a record's
  // fields are compared with a new record of its type (Object) where it can be made.
  struct TNew {
    TObject* Object = nullptr;
    bool Known = false;
  };

  void Component(TComponent& component) {
    CheckName(component, u"A component of " + FRoot.Name());
    const String& className = component.ClassName().str();
    if (FindClass(className) != component.ClassType())
      throw EFormWriteError(component.Name(),
                            u"the class " + className + u" is not registered, so the component could not be read back");
    Line(1) += u"object " + component.Name() + u": " + className;
    FOut += u'\n';
    Properties(component, NewBlock(component), u"", 2, component.Name(), false);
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

  // The statements of one object; fresh is its counterpart in a new block, prefix the dotted
  // path from the block's object to it, pathName the name of the block's component that starts
  // the paths errors name, and inRecord whether the object stands for a record held by value.
  void Properties(TObject& instance, const TNew& fresh, const String& prefix, int32_t level, const String& pathName,
                  bool inRecord) {
    FExpanding.push_back(&instance);
    for (PPropInfo prop : DeclaredProperties(instance.ClassType()))
      Property(instance, prop, fresh, prefix, level, pathName, inRecord);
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

  void Property(TObject& instance, PPropInfo prop, const TNew& fresh, const String& prefix, int32_t level,
                const String& pathName, bool inRecord) {
    if (!prop->StoredProc || !prop->GetProc) return;
    const PTypeInfo type = prop->PropType;
    const String name = prefix + prop->Name.str();
    auto fail = [&](StringView detail) -> EFormWriteError {
      return EFormWriteError(pathName.empty() ? name : pathName + u"." + name, detail);
    };
    const bool writable = prop->SetProc != nullptr;
    const TValueCodec& codec = ValueCodec(type);
    if (codec.Reference == TValueReference::Object && type->Data.Holding == THolding::OwnedPointer) {
      if (writable) OwnedObject(instance, prop, codec, fresh, name, level, pathName, fail);
      return;
    }
    if (codec.Reference == TValueReference::Object) {
      TObject* object = GetObjectProp(&instance, prop);
      if (!object) return;
      if (type->Data.ClassType->InheritsFrom(TComponent::StaticClass()) || ObjectAs<TComponent>(object)) {
        if (writable) Statement(level, name, NotNil(ComponentName(*object, fail), fail));
      } else if (std::find(FExpanding.begin(), FExpanding.end(), object) == FExpanding.end()) {
        TNew inner{nullptr, fresh.Known};
        if (const PPropInfo same = fresh.Object ? Counterpart(*fresh.Object, instance, prop) : nullptr)
          inner.Object = GetObjectProp(fresh.Object, same);
        if (writable && inner.Known && !inner.Object)
          throw fail(u"holds a " + object->ClassName().str() + u" that a new " + FBlockClass +
                     u" does not hold, so its statements could not be read back");
        Properties(*object, inner, name + u".", level, pathName, false);
      }
      return;
    }
    if (codec.Reference == TValueReference::Record) {
      // A record behind a getter alone is left out: the reader could not hand a change back.
      if (writable && type->Kind == tkRecord) Record(instance, prop, fresh, name, level, pathName);
      else if (writable && type->Kind == tkPointer)
        PointedRecord(instance, prop, codec, fresh, name, level, pathName, fail);
      return;
    }
    if (codec.Reference == TValueReference::Container) {
      if (writable) Container(instance, prop, fresh, name, level, pathName, fail);
      return;
    }
    // Pointers, class references and arrays have no literal: the reader sets none.
    if (!writable || !codec.WriteLiteral) return;
    String value;
    try {
      if (!Literal(instance, prop, codec, fresh.Object, inRecord, value)) return;
    } catch (const ENoLiteral& e) {
      throw fail(e.Message());
    }
    Statement(level, name, value);
  }

  // A container: its elements' literals as a list, or, for records, one item block each with
  // the record's statements; left out when empty, and when its elements refer to components
  // or methods, which a description's lists do not name.
  template <class Fail>
  void Container(TObject& instance, PPropInfo prop, const TNew& fresh, const String& name, int32_t level,
                 const String& pathName, Fail fail) {
    const PTypeInfo type = prop->PropType;
    const TContainerOps& ops = *type->Data.Container;
    const TValueReference elements = ValueCodec(ops.ElType).Reference;
    if (elements != TValueReference::Record && !ListHolds(ops.ElType)) return;
    TContainerObject container(type, instance, prop);
    const std::size_t count = container.Count();
    // An empty container is written only where a new block would hold elements there.
    if (count == 0) {
      if (NewHoldsElements(fresh, instance, prop))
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
    const std::unique_ptr<void, void (*)(void*)> made(ops.NewElement(), ops.FreeElement);
    TRecordObject freshRecord(recordClass, made.get());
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
      Properties(element, {&freshRecord, true}, u"", level + 2, path + container.ElementName(slot.Index), true);
      Line(level + 1) += u"end\n";
    }
    Line(level) += u">\n";
  }

  // A record held by value: dotted statements for its fields, read through the getter when it
  // has one, beside the record that a new block holds there, or else a new record of its type.
  void Record(TObject& instance, PPropInfo prop, const TNew& fresh, const String& name, int32_t level,
              const String& pathName) {
    const TClass recordClass = prop->PropType->Data.ClassType;
    TRecordObject record(recordClass, instance, prop);
    std::unique_ptr<void, void (*)(void*)> made(nullptr, prop->GetProc->Record->Free);
    std::optional<TRecordObject> freshRecord;
    TNew inner{nullptr, fresh.Known};
    if (const PPropInfo same = fresh.Object ? Counterpart(*fresh.Object, instance, prop) : nullptr) {
      freshRecord.emplace(recordClass, *fresh.Object, same);
    } else if (prop->GetProc->Record->New) {
      made.reset(prop->GetProc->Record->New());
      freshRecord.emplace(recordClass, made.get());
    }
    if (freshRecord) inner.Object = &*freshRecord;
    Properties(record, inner, name + u".", level, pathName, true);
  }

  // A record behind a pointer that owns it: `Name = TypeName`, which makes a new record, then
  // dotted statements for its fields where they differ from a new record's; `nil` where it
  // holds none and a new object holds one. A record already being written further up is not
  // written again, so records that point to each other end.
  template <class Fail>
  void PointedRecord(TObject& instance, PPropInfo prop, const TValueCodec& codec, const TNew& fresh, const String& name,
                     int32_t level, const String& pathName, Fail fail) {
    String value;
    try {
      // None is left out where a new object holds none too, and written as nil elsewhere.
      if (!Literal(instance, prop, codec, fresh.Object, false, value, true)) return;
    } catch (const ENoLiteral& e) {
      throw fail(e.Message());
    }
    const TClass recordClass = prop->PropType->Data.ClassType;
    const TRecordAccess& access = *prop->GetProc->Record;
    TRecordObject record(recordClass, instance, prop);
    void* address = record.Load();
    if (address && std::find(FRecordsExpanding.begin(), FRecordsExpanding.end(), address) != FRecordsExpanding.end())
      return;
    Statement(level, name, value);
    if (!address) return;
    std::unique_ptr<void, void (*)(void*)> made(nullptr, access.Free);
    std::optional<TRecordObject> freshRecord;
    TNew inner{nullptr, fresh.Known};
    if (access.New && access.Free) {
      made.reset(access.New());
      inner.Object = &freshRecord.emplace(recordClass, made.get());
    }
    FRecordsExpanding.push_back(address);
    Properties(record, inner, name + u".", level, pathName, true);
    FRecordsExpanding.pop_back();
  }

  // An object owned through a smart pointer: its class name, its properties following as dotted
  // statements, compared with those of the object a new instance holds there if it holds one;
  // none is left out where a new instance holds none too, and written as nil elsewhere.
  template <class Fail>
  void OwnedObject(TObject& instance, PPropInfo prop, const TValueCodec& codec, const TNew& fresh, const String& name,
                   int32_t level, const String& pathName, Fail fail) {
    String value;
    try {
      if (!Literal(instance, prop, codec, fresh.Object, false, value, true)) return;
    } catch (const ENoLiteral& e) {
      throw fail(e.Message());
    }
    TObject* object = GetObjectProp(&instance, prop);
    if (object && std::find(FExpanding.begin(), FExpanding.end(), object) != FExpanding.end()) return;
    Statement(level, name, value);
    if (!object) return;
    TNew inner{nullptr, fresh.Known};
    if (const PPropInfo same = fresh.Object ? Counterpart(*fresh.Object, instance, prop) : nullptr)
      inner.Object = GetObjectProp(fresh.Object, same);
    Properties(*object, inner, name + u".", level, pathName, false);
  }

  // The literal of a value into out, or false when it is not written. By the kind's rule a
  // value is left out at its declared default, 0 or the empty text; where fresh (the object a
  // new block holds at this place) holds another value there, the default is written after
  // all, since it would read back as that. A record's field (inRecord) is written exactly
  // when it differs from fresh's (the record a new block holds there, or a new record of its
  // type): a field that a new record starts at 1 and that holds 1 is left out. References
  // (objects, methods) keep the kind's rule unless asked for, as a pointer to a record is.
  bool Literal(TObject& instance, PPropInfo prop, const TValueCodec& codec, TObject* fresh, bool inRecord, String& out,
               bool references = false) {
    TValueSite site{prop->PropType, &instance, prop, &FRoot};
    const bool written = codec.WriteLiteral(site, out);
    if (!fresh || (!inRecord && (written || (!references && codec.Reference != TValueReference::None)))) return written;
    const PPropInfo same = Counterpart(*fresh, instance, prop);
    if (!same || same->PropType != prop->PropType || !same->GetProc) return written;
    String before;
    bool freshWritten = true;
    try {
      freshWritten = codec.WriteLiteral(TValueSite{prop->PropType, fresh, same, &FRoot}, before);
    } catch (const ENoLiteral&) {
      before = u"\n"; // no literal there: no value the instance's literal equals
    }
    if (inRecord && written == freshWritten && out == before) return false;
    if (written) return true;
    if (!freshWritten) return false;
    site.WriteDefault = true;
    out.clear();
    return codec.WriteLiteral(site, out);
  }

  // The property of Fresh that stands where Prop stands in Instance: Prop itself when both are
  // of one class, else the property of that name when it holds the same kind; null otherwise.
  static PPropInfo Counterpart(TObject& fresh, const TObject& instance, PPropInfo prop) {
    if (fresh.ClassType() == instance.ClassType()) return prop;
    const PPropInfo same = GetPropInfo(&fresh, prop->Name.view());
    if (!same || same->PropType->Kind != prop->PropType->Kind) return nullptr;
    if (prop->PropType->Kind == tkRecord && same->PropType != prop->PropType) return nullptr;
    return same;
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

  // Whether a list can hold elements of the type: values, or containers of them to any depth
  // (not records, objects or events inside a container element).
  static bool ListHolds(PTypeInfo element) {
    const TValueReference reference = ValueCodec(element).Reference;
    if (reference == TValueReference::Container)
      return element->Data.Container && ListHolds(element->Data.Container->ElType);
    return reference == TValueReference::None;
  }

  // Whether fresh (what a new block holds where the instance stands) holds elements in the
  // container where the instance holds Prop's; false when nothing can be told.
  static bool NewHoldsElements(const TNew& fresh, const TObject& instance, PPropInfo prop) {
    const PPropInfo same = fresh.Object ? Counterpart(*fresh.Object, instance, prop) : nullptr;
    if (!same || same->PropType != prop->PropType || !same->GetProc) return false;
    TContainerObject container(same->PropType, *fresh.Object, same);
    return container.Count() > 0;
  }

  // A new object of the block's class, made once per write as the reader finds it: the root
  // as its constructor leaves it (a form reads its description after that), a component as
  // the reader makes one (without an owner here). Unknown when the class cannot be made by
  // name or making one fails, since nothing can then be told.
  TNew NewBlock(const TComponent& block) {
    FBlockClass = block.ClassName().str();
    const TClass cls = block.ClassType();
    if (&block == &FRoot) {
      if (!FNewRootMade) FNewRoot.reset(Make([&] { return cls->ConstructComponent(nullptr); }));
      FNewRootMade = true;
      return {FNewRoot.get(), FNewRoot != nullptr};
    }
    auto [it, added] = FNew.try_emplace(cls);
    if (added) it->second.reset(Make([&] { return cls->CreateComponent(nullptr); }));
    return {it->second.get(), it->second != nullptr};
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
  String FBlockClass; // the class name of the component whose block is being written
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
