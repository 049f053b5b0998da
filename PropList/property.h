#pragma once
// TProperty: one property of one object, with its nested list of the items beneath it.
// A real property has property information, a custom property a registration record, an
// emulated property (a set element item or the variant type item) neither.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

#include "PropList/custom_property_data.h"
#include "PropList/property_exception.h"
#include "PropList/property_pool.h"
#include "platform/objects/component.h"
#include "platform/objects/container.h"
#include "platform/objects/record.h"
#include "platform/objects/strings.h"
#include "platform/rtti/type_service.h"
#include "platform/values/value_codec.h"

namespace proplist {

class TPropertyList;

// A copy of the elements of a container property, which RestoreElements puts back (undo).
class TElementsSnapshot {
public:
  TElementsSnapshot(platform::PTypeInfo AType, void* ACopy) noexcept : FType(AType), FCopy(ACopy) {}
  TElementsSnapshot(const TElementsSnapshot&) = delete;
  TElementsSnapshot& operator=(const TElementsSnapshot&) = delete;
  ~TElementsSnapshot() { FType->Data.Container->Free(FCopy); }
  [[nodiscard]] platform::PTypeInfo Type() const noexcept { return FType; }
  [[nodiscard]] const void* Copy() const noexcept { return FCopy; }

private:
  platform::PTypeInfo FType;
  void* FCopy;
};

class TProperty : public platform::TObject {
  PLATFORM_CLASS_NO_TYPEINFO(TProperty, platform::TObject)
protected:
  // Only Create makes property objects; a descendant inherits the constructor with
  // `using TProperty::TProperty;`.
  class Key {
    Key() = default;
    friend class TProperty;
  };

public:
  // Sets the fields only; Create runs the steps that call virtual operations.
  TProperty(Key, TPropertyList* AOwner, platform::TComponent* ARoot, platform::TObject* AInstance,
            platform::PPropInfo APropInfo, TCustomPropData* APropData);

  // Makes a property object of class P and runs its construction steps, which call the
  // virtual CreatePropertyList and fill the nested list. Errors pass to the caller, and the
  // half-made object is freed.
  template <class P = TProperty>
  static std::unique_ptr<P> Create(TPropertyList* AOwner, platform::TComponent* ARoot, platform::TObject* AInstance,
                                   platform::PPropInfo APropInfo, TCustomPropData* APropData) {
    static_assert(std::is_base_of_v<TProperty, P>, "TProperty::Create<P>: P must derive from TProperty");
    std::unique_ptr<P> p(new P(Key(), AOwner, ARoot, AInstance, APropInfo, APropData));
    p->Construct();
    return p;
  }
  ~TProperty() override;

  // Copies root, instance, property information, type data and record; not the owner
  // list or the nested list.
  void Assign(const TProperty* Source);

  // Structure and kind.
  [[nodiscard]] TPropertyList* Owner() const noexcept { return FOwner; }
  [[nodiscard]] TPropertyList* Properties() const noexcept { return FProperties.get(); }
  [[nodiscard]] platform::PTypeData TypeData() const noexcept { return FTypeData; }
  [[nodiscard]] platform::TComponent* Root() const noexcept { return FRoot; }
  void SetRoot(platform::TComponent* Value) noexcept { FRoot = Value; }
  [[nodiscard]] platform::TObject* Instance() const noexcept { return FInstance; }
  void SetInstance(platform::TObject* Value) noexcept { FInstance = Value; }
  [[nodiscard]] platform::PPropInfo PropInfo() const noexcept { return FPropInfo; }
  [[nodiscard]] TCustomPropData* PropData() const noexcept { return FPropData; }
  [[nodiscard]] bool Emulated() const noexcept { return FPropInfo == nullptr; }
  [[nodiscard]] bool Custom() const noexcept { return FPropData != nullptr; }
  // The property whose nested list holds this one; null in a top-level list.
  [[nodiscard]] TProperty* OwnerProperty() const noexcept;
  // Steps up the OwnerProperty chain: 0 in a top-level list.
  [[nodiscard]] int32_t Level() const noexcept;
  [[nodiscard]] platform::PTypeInfo PropType() const noexcept;
  // The value as the value codecs see it: type, instance, property information and root.
  [[nodiscard]] platform::TValueSite ValueSite() const noexcept { return {PropType(), FInstance, FPropInfo, FRoot}; }
  [[nodiscard]] platform::TTypeKind TypeKind() const noexcept {
    if (FPropInfo) return FPropInfo->PropType ? FPropInfo->PropType->Kind : platform::tkUnknown;
    return EmulatedKind();
  }

  // Names. Name and TypeName refer to text that exists elsewhere; nothing is copied.
  [[nodiscard]] platform::StringView Name() const noexcept {
    if (FPropInfo) return FPropInfo->Name.view();
    if (FPropData) return FPropData->PropName.view();
    return EmulatedName(-1);
  }
  // The dotted path from the outermost owner property, cut at 255 characters.
  [[nodiscard]] platform::ShortString FullName() const;
  [[nodiscard]] platform::StringView TypeName() const noexcept;

  // Property information pass-throughs; 0, null or false without property information.
  [[nodiscard]] const platform::TAccessor* GetProc() const noexcept;
  [[nodiscard]] const platform::TAccessor* SetProc() const noexcept;
  [[nodiscard]] bool IsStored() const noexcept;
  [[nodiscard]] int16_t Index() const noexcept;
  [[nodiscard]] int32_t Default() const noexcept;
  [[nodiscard]] int16_t NameIndex() const noexcept;

  // Editor metadata (platform/rtti/property_metadata.h), from the property information or the
  // custom property's record; null for emulated items and properties that declare none.
  [[nodiscard]] const platform::TPropertyMetadata* Metadata() const noexcept;
  // The category declared (.Category), empty without one.
  [[nodiscard]] platform::StringView Category() const noexcept;
  // The display name declared (.DisplayName), else Name.
  [[nodiscard]] platform::StringView DisplayName() const noexcept;
  // The description declared (.Description), empty without one.
  [[nodiscard]] platform::StringView Description() const noexcept;
  // Whether a range is declared (.Range), and its bounds (0 without one).
  [[nodiscard]] bool HasRange() const noexcept;
  [[nodiscard]] long double RangeMin() const noexcept;
  [[nodiscard]] long double RangeMax() const noexcept;
  // The step declared (.Step), 0 without one.
  [[nodiscard]] long double Step() const noexcept;
  // Declared read-only (.ReadOnly), or nothing can write it: no setter (a custom property: no
  // write routine; a set element or variant type item: its owner is read-only; a field of a
  // record: the record's property is read-only).
  [[nodiscard]] bool IsReadOnly() const noexcept;
  // A record held by value: its fields are its items, and it takes no text of its own.
  [[nodiscard]] bool HoldsRecord() const noexcept;
  // Declared hidden (.Hidden): editors leave it out; the tree still holds it.
  [[nodiscard]] bool IsHidden() const noexcept;

  // Type data by TypeKind; each answers its fixed empty value for other kinds.
  [[nodiscard]] platform::TOrdType OrdType() const noexcept;
  [[nodiscard]] int32_t MinValue() const noexcept;
  [[nodiscard]] int32_t MaxValue() const noexcept;
  [[nodiscard]] platform::PTypeInfo BaseType() const noexcept;
  [[nodiscard]] int32_t EnumCount() const noexcept;
  [[nodiscard]] platform::String Names(int32_t Value) const { return GetEName(Value); }
  [[nodiscard]] int32_t Values(platform::StringView Value) const { return GetEValue(Value); }
  [[nodiscard]] platform::PTypeInfo CompType() const noexcept;
  [[nodiscard]] platform::TFloatType FloatType() const noexcept;
  [[nodiscard]] uint8_t MaxLength() const noexcept;
  [[nodiscard]] platform::TClass PropClassType() const noexcept { return GetClassType(); }
  [[nodiscard]] platform::PTypeInfo ParentInfo() const noexcept;
  [[nodiscard]] platform::ShortString UnitName() const;
  [[nodiscard]] platform::TMethodKind MethodKind() const noexcept;
  [[nodiscard]] int32_t ParamCount() const noexcept;
  [[nodiscard]] platform::TParamFlags ParamFlags(int32_t Index) const noexcept { return GetParamFlags(Index); }
  [[nodiscard]] platform::ShortString ParamNames(int32_t Index) const { return GetParamName(Index); }
  [[nodiscard]] platform::ShortString ParamTypes(int32_t Index) const { return GetParamType(Index); }
  [[nodiscard]] platform::ShortString Parameters(int32_t Index) const { return GetParameter(Index); }
  [[nodiscard]] platform::ShortString ResultType() const;
  [[nodiscard]] platform::String MethodDeclaration() const;
  [[nodiscard]] platform::PTypeInfo IntfParent() const noexcept;
  [[nodiscard]] platform::TIntfFlags IntfFlags() const noexcept;
  [[nodiscard]] platform::TGUID GUID() const noexcept;
  [[nodiscard]] platform::ShortString IntfUnit() const;
  // tkInt64, and a 64-bit enumeration (its lowest and highest values).
  [[nodiscard]] int64_t MinInt64Value() const noexcept;
  [[nodiscard]] int64_t MaxInt64Value() const noexcept;

  // Type comparisons.
  [[nodiscard]] bool IsType(platform::PTypeInfo ATypeInfo) const noexcept;
  [[nodiscard]] bool IsCompatibleType(platform::PTypeInfo ATypeInfo) const noexcept;
  // AObject must be an object.
  [[nodiscard]] bool IsCompatibleObject(const platform::TObject* AObject) const noexcept;
  [[nodiscard]] bool IsCompatible(const TProperty* P) const noexcept;

  // Typed value access; a kind an accessor does not serve reads its empty value and
  // ignores writes. Errors of the type-information service pass to the caller.
  [[nodiscard]] long double GetAsFloat() const;
  void SetAsFloat(long double Value);
  [[nodiscard]] platform::TMethod GetAsMethod() const;
  void SetAsMethod(const platform::TMethod& Value);
  [[nodiscard]] int32_t GetAsInteger() const;
  void SetAsInteger(int32_t Value);
  // tkInt64, tkEnumeration and tkSet as the 64-bit value they stand for (GetInt64Prop): the
  // whole value of a 64-bit enumeration or flag set; otherwise 0, and writes do nothing.
  [[nodiscard]] int64_t GetAsInt64() const;
  void SetAsInt64(int64_t Value);
  [[nodiscard]] char16_t GetAsChar() const;
  void SetAsChar(char16_t Value);
  [[nodiscard]] bool GetAsBoolean() const;
  void SetAsBoolean(bool Value);
  platform::TObject* GetAsObject() const;
  void SetAsObject(platform::TObject* Value);
  [[nodiscard]] double GetAsDateTime() const;
  void SetAsDateTime(double Value);
  [[nodiscard]] double GetAsDate() const;
  void SetAsDate(double Value);
  [[nodiscard]] double GetAsTime() const;
  void SetAsTime(double Value);
  [[nodiscard]] platform::String GetAsString() const;
  // Passes the text to SetStringValue only when it differs from the current text.
  void SetAsString(const platform::String& Value);
  [[nodiscard]] platform::Variant GetAsVariant() const;
  void SetAsVariant(const platform::Variant& Value);
  [[nodiscard]] platform::IInterfacePtr GetAsInterface() const;
  void SetAsInterface(const platform::IInterfacePtr& Value);

  // Values that may hold nothing: std::optional, and pointers to records, whose nested list
  // lists the record's fields while it holds one. HoldsValue is true for every other value.
  // CreateValue gives a default-constructed value (an optional, a pointer that owns its
  // record), ClearValue makes it none; both raise EPropertyException, naming the property,
  // when it cannot, and leave the value as it was.
  [[nodiscard]] bool HoldsValue() const;
  [[nodiscard]] bool CanCreateValue() const noexcept;
  [[nodiscard]] bool CanClearValue() const noexcept;
  void CreateValue();
  void ClearValue();

  // Containers (a sequence or a map held by the property): their elements are the nested
  // list's items, "[0]", "[1]", ... or "[key]" in key-text order. Each change raises
  // EPropertyException, changing nothing, when the container cannot take it (a fixed-size
  // container resized, a position outside it, a text that does not read as a key, a key
  // already there or missing). Element items at positions before the change stay valid; the
  // others, and every element item of a map, are freed.
  [[nodiscard]] bool IsContainer() const noexcept;
  [[nodiscard]] bool IsMap() const noexcept;
  // Inserts a value-initialised element before Index (0 to Count).
  void InsertElement(int32_t Index);
  void RemoveElement(int32_t Index);
  // Moves the element at From so that it stands at To.
  void MoveElement(int32_t From, int32_t To);
  void ClearElements();
  // Adds a value-initialised element under Key.
  void AddKey(const platform::String& Key);
  void RemoveKey(const platform::String& Key);
  void RenameKey(const platform::String& From, const platform::String& To);
  // A copy of the elements as they are now; raises EPropertyException when the property holds
  // no container.
  [[nodiscard]] std::shared_ptr<const TElementsSnapshot> SaveElements() const;
  // Gives the container the elements of a copy SaveElements made (through the setter, when
  // it has one) and frees every element item; raises EPropertyException, changing nothing,
  // for a copy of another type or a refusal of the setter.
  void RestoreElements(const TElementsSnapshot& Snapshot);

  // Text form of the value. SetStringValue reports every failure as EPropertyException.
  [[nodiscard]] virtual platform::String DisplayValue() const;
  [[nodiscard]] virtual platform::String GetStringValue() const;
  virtual void SetStringValue(const platform::String& Value);
  // Replaces the content of Values by the admissible values as texts; null does nothing.
  virtual void ValuesList(platform::TStrings* Values) const;

  // Property objects come from the same pool of blocks as lists (see TPropertyList).
  static void* operator new(std::size_t Size) { return detail::PoolAllocate(Size); }
  static void operator delete(void* Block, std::size_t Size) noexcept { detail::PoolRelease(Block, Size); }
  static void* operator new(std::size_t Size, std::align_val_t Alignment) { return ::operator new(Size, Alignment); }
  static void operator delete(void* Block, std::size_t, std::align_val_t Alignment) noexcept {
    ::operator delete(Block, Alignment);
  }

protected:
  // Makes the nested list; a descendant returns a list of its own class.
  virtual std::unique_ptr<TPropertyList> CreatePropertyList();

private:
  friend class TPropertyList; // names items by the position it already knows

  void Construct();
  // Points the nested list at the record while a record-valued property holds one, and at the
  // object while a smart pointer to an object holds one.
  void SyncHeldRecord();
  // Points the nested list at the sub-object, none when it is listed further up already.
  void SyncSubObject();
  // The kind of a custom property or an emulated item.
  platform::TTypeKind EmulatedKind() const noexcept;
  // The name of an emulated item; Position is its place in the owner list, or -1 to search.
  platform::StringView EmulatedName(int32_t Position) const noexcept;

  [[nodiscard]] platform::String GetEName(int32_t Value) const;
  [[nodiscard]] int32_t GetEValue(platform::StringView Value) const;
  [[nodiscard]] platform::TClass GetClassType() const noexcept;
  [[nodiscard]] platform::TParamFlags GetParamFlags(int32_t Index) const noexcept;
  [[nodiscard]] platform::ShortString GetParamName(int32_t Index) const;
  [[nodiscard]] platform::ShortString GetParamType(int32_t Index) const;
  [[nodiscard]] platform::ShortString GetParameter(int32_t Index) const;

  // The object standing for the container this property holds; raises EPropertyException
  // when it holds none.
  platform::TContainerObject& HeldContainer() const;
  // Runs a change of the container, reporting a refusal as EPropertyException, and frees the
  // nested list's element items from position From on.
  template <class F>
  void ChangeElements(int32_t From, F change);

  // The owner property of a set element item or variant type item, or null.
  [[nodiscard]] TProperty* EmulatedOwner(platform::TTypeKind kind) const noexcept;

  TPropertyList* FOwner;
  platform::TComponent* FRoot;
  platform::TObject* FInstance;
  platform::PPropInfo FPropInfo;
  platform::PTypeData FTypeData = nullptr;
  // The record (or container) a record-valued (container-valued) property holds, seen as
  // the nested list's instance; it outlives the nested list, which is freed first.
  std::unique_ptr<platform::TRecordObject> FRecord;
  std::unique_ptr<TPropertyList> FProperties;
  TCustomPropData* FPropData;
};

} // namespace proplist
