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
#include "platform/objects/component.h"
#include "platform/objects/strings.h"
#include "platform/rtti/type_service.h"

namespace proplist {

class TPropertyList;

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
  TPropertyList* Owner() const noexcept { return FOwner; }
  TPropertyList* Properties() const noexcept { return FProperties.get(); }
  platform::PTypeData TypeData() const noexcept { return FTypeData; }
  platform::TComponent* Root() const noexcept { return FRoot; }
  void SetRoot(platform::TComponent* Value) noexcept { FRoot = Value; }
  platform::TObject* Instance() const noexcept { return FInstance; }
  void SetInstance(platform::TObject* Value) noexcept { FInstance = Value; }
  platform::PPropInfo PropInfo() const noexcept { return FPropInfo; }
  TCustomPropData* PropData() const noexcept { return FPropData; }
  bool Emulated() const noexcept { return FPropInfo == nullptr; }
  bool Custom() const noexcept { return FPropData != nullptr; }
  // The property whose nested list holds this one; null in a top-level list.
  TProperty* OwnerProperty() const noexcept;
  // Steps up the OwnerProperty chain: 0 in a top-level list.
  int32_t Level() const noexcept;
  platform::PTypeInfo PropType() const noexcept;
  platform::TTypeKind TypeKind() const noexcept {
    if (FPropInfo) return FPropInfo->PropType ? FPropInfo->PropType->Kind : platform::tkUnknown;
    return EmulatedKind();
  }

  // Names. Name and TypeName refer to text that exists elsewhere; nothing is copied.
  platform::StringView Name() const noexcept {
    if (FPropInfo) return FPropInfo->Name.view();
    if (FPropData) return FPropData->PropName.view();
    return EmulatedName(-1);
  }
  // The dotted path from the outermost owner property, cut at 255 characters.
  platform::ShortString FullName() const;
  platform::StringView TypeName() const noexcept;

  // Property information pass-throughs; 0, null or false without property information.
  const platform::TAccessor* GetProc() const noexcept;
  const platform::TAccessor* SetProc() const noexcept;
  bool IsStored() const noexcept;
  int16_t Index() const noexcept;
  int32_t Default() const noexcept;
  int16_t NameIndex() const noexcept;

  // Type data by TypeKind; each answers its fixed empty value for other kinds.
  platform::TOrdType OrdType() const noexcept;
  int32_t MinValue() const noexcept;
  int32_t MaxValue() const noexcept;
  platform::PTypeInfo BaseType() const noexcept;
  int32_t EnumCount() const noexcept;
  platform::String Names(int32_t Value) const { return GetEName(Value); }
  int32_t Values(platform::StringView Value) const { return GetEValue(Value); }
  platform::PTypeInfo CompType() const noexcept;
  platform::TFloatType FloatType() const noexcept;
  uint8_t MaxLength() const noexcept;
  platform::TClass PropClassType() const noexcept { return GetClassType(); }
  platform::PTypeInfo ParentInfo() const noexcept;
  platform::ShortString UnitName() const;
  platform::TMethodKind MethodKind() const noexcept;
  int32_t ParamCount() const noexcept;
  platform::TParamFlags ParamFlags(int32_t Index) const noexcept { return GetParamFlags(Index); }
  platform::ShortString ParamNames(int32_t Index) const { return GetParamName(Index); }
  platform::ShortString ParamTypes(int32_t Index) const { return GetParamType(Index); }
  platform::ShortString Parameters(int32_t Index) const { return GetParameter(Index); }
  platform::ShortString ResultType() const;
  platform::String MethodDeclaration() const;
  platform::PTypeInfo IntfParent() const noexcept;
  platform::TIntfFlags IntfFlags() const noexcept;
  platform::TGUID GUID() const noexcept;
  platform::ShortString IntfUnit() const;
  int64_t MinInt64Value() const noexcept;
  int64_t MaxInt64Value() const noexcept;

  // Type comparisons.
  bool IsType(platform::PTypeInfo ATypeInfo) const noexcept;
  bool IsCompatibleType(platform::PTypeInfo ATypeInfo) const noexcept;
  // AObject must be an object.
  bool IsCompatibleObject(const platform::TObject* AObject) const noexcept;
  bool IsCompatible(const TProperty* P) const noexcept;

  // Typed value access; a kind an accessor does not serve reads its empty value and
  // ignores writes. Errors of the type-information service pass to the caller.
  long double GetAsFloat() const;
  void SetAsFloat(long double Value);
  platform::TMethod GetAsMethod() const;
  void SetAsMethod(const platform::TMethod& Value);
  int32_t GetAsInteger() const;
  void SetAsInteger(int32_t Value);
  char16_t GetAsChar() const;
  void SetAsChar(char16_t Value);
  bool GetAsBoolean() const;
  void SetAsBoolean(bool Value);
  platform::TObject* GetAsObject() const;
  void SetAsObject(platform::TObject* Value);
  double GetAsDateTime() const;
  void SetAsDateTime(double Value);
  double GetAsDate() const;
  void SetAsDate(double Value);
  double GetAsTime() const;
  void SetAsTime(double Value);
  platform::String GetAsString() const;
  // Passes the text to SetStringValue only when it differs from the current text.
  void SetAsString(const platform::String& Value);
  platform::Variant GetAsVariant() const;
  void SetAsVariant(const platform::Variant& Value);
  platform::IInterfacePtr GetAsInterface() const;
  void SetAsInterface(const platform::IInterfacePtr& Value);

  // Text form of the value. SetStringValue reports every failure as EPropertyException.
  virtual platform::String DisplayValue() const;
  virtual platform::String GetStringValue() const;
  virtual void SetStringValue(const platform::String& Value);
  // Replaces the content of Values by the admissible values as texts; null does nothing.
  virtual void ValuesList(platform::TStrings* Values) const;

  // Property objects come from the same pool of blocks as lists (see TPropertyList).
  static void* operator new(std::size_t Size);
  static void operator delete(void* Block, std::size_t Size) noexcept;
  static void* operator new(std::size_t Size, std::align_val_t Alignment) { return ::operator new(Size, Alignment); }
  static void operator delete(void* Block, std::size_t, std::align_val_t Alignment) noexcept {
    ::operator delete(Block, Alignment);
  }

protected:
  // Makes the nested list; a descendant returns a list of its own class.
  virtual std::unique_ptr<TPropertyList> CreatePropertyList();

private:
  friend class TPropertyList;  // names items by the position it already knows

  void Construct();
  // The kind of a custom property or an emulated item.
  platform::TTypeKind EmulatedKind() const noexcept;
  // The name of an emulated item; Position is its place in the owner list, or -1 to search.
  platform::StringView EmulatedName(int32_t Position) const noexcept;

  platform::String GetEName(int32_t Value) const;
  int32_t GetEValue(platform::StringView Value) const;
  platform::TClass GetClassType() const noexcept;
  platform::TParamFlags GetParamFlags(int32_t Index) const noexcept;
  platform::ShortString GetParamName(int32_t Index) const;
  platform::ShortString GetParamType(int32_t Index) const;
  platform::ShortString GetParameter(int32_t Index) const;

  // The owner property of a set element item or variant type item, or null.
  TProperty* EmulatedOwner(platform::TTypeKind kind) const noexcept;

  TPropertyList* FOwner;
  platform::TComponent* FRoot;
  platform::TObject* FInstance;
  platform::PPropInfo FPropInfo;
  platform::PTypeData FTypeData = nullptr;
  std::unique_ptr<TPropertyList> FProperties;
  TCustomPropData* FPropData;
};

} // namespace proplist
