// Property objects: construction, identity, and what the type information knows of the type.
#include "PropList/property.h"

#include <vector>

#include "PropList/property_list.h"
#include "PropList/property_pool.h"

namespace proplist {

using namespace platform;

namespace {

// True when an object is already being expanded on the path from the top-level list down to
// the property: expanding it again would never end.
bool BeingExpanded(const TProperty& property, const TObject* object) noexcept {
  // Catches a property whose value is the very object that holds it.
  if (property.Instance() == object) return true;
  // Then each enclosing list is checked: if one object refers to a second and the second refers
  // back, the way back is found here and not expanded.
  for (const TPropertyList* list = property.Owner(); list; list = list->OwnerList())
    if (list->Instance() == object) return true;
  return false;
}

// The type information of a class's parent class, or null at the root or for other kinds.
PTypeInfo ParentClassInfo(PTypeInfo type) noexcept { return type->Kind == tkClass ? type->Data.ParentInfo : nullptr; }

} // namespace

// Properties are made by the thousand and their numbers seldom asked for: each takes its number
// at the first ObjectNumber().
TProperty::TProperty(Key, TPropertyList* AOwner, TComponent* ARoot, TObject* AInstance, PPropInfo APropInfo,
                     TCustomPropData* APropData)
    : TObject(NumberOnFirstUse), FOwner(AOwner), FRoot(ARoot), FInstance(AInstance), FPropInfo(APropInfo),
      FPropData(APropInfo ? nullptr : APropData) {
  if (FPropInfo) FTypeData = GetTypeData(FPropInfo->PropType);
  else if (FPropData) FTypeData = GetTypeData(FPropData->PropType);
}

// The steps that need the complete object: the nested list comes from the virtual
// CreatePropertyList, and filling it calls the list's virtual operations.
void TProperty::Construct() {
  FProperties = CreatePropertyList();
  if (!FProperties) throw Exception(u"CreatePropertyList made no list for the property " + String(Name()));
  FProperties->FRoot = FRoot;
  const TValueCodec& codec = ValueCodec(PropType());
  if (codec.Items != TValueItems::None) {
    FProperties->AddEmulated(this);
  } else if (codec.Reference == TValueReference::Object && !IsType(TComponent::StaticClass()->ClassInfo())) {
    SyncSubObject();
  } else if (codec.Reference == TValueReference::Record && FInstance && FPropInfo && FPropInfo->GetProc && FTypeData) {
    // A record held by value or through a pointer: its fields are read and written through the
    // instance at each use; a pointer that holds none lists nothing until it holds a record.
    FRecord = std::make_unique<TRecordObject>(FTypeData->ClassType, *FInstance, FPropInfo);
    SyncHeldRecord();
  } else if (codec.Reference == TValueReference::Container && FInstance && FPropInfo && FPropInfo->GetProc &&
             FTypeData && FTypeData->Container) {
    // A container held by value: its elements become items only when first reached.
    FRecord = std::make_unique<TContainerObject>(FPropInfo->PropType, *FInstance, FPropInfo);
    FProperties->SetInstance(FRecord.get());
  }
}

void TProperty::SyncSubObject() {
  TObject* object = GetAsObject();
  FProperties->SetInstance(object && !BeingExpanded(*this, object) ? object : nullptr);
}

// Defined here because the header only declares TPropertyList, and destroying the owned nested
// list needs the complete class.
TProperty::~TProperty() = default;

std::unique_ptr<TPropertyList> TProperty::CreatePropertyList() { return std::make_unique<TPropertyList>(this); }

// The item's name, and the names of its set element items, may change: both lists forget
// their name order.
void TProperty::Assign(const TProperty* Source) {
  // A null source leaves everything unchanged, the name order of both lists included.
  if (!Source) return;
  FRoot = Source->FRoot;
  FInstance = Source->FInstance;
  FPropInfo = Source->FPropInfo;
  FTypeData = Source->FTypeData;
  FPropData = Source->FPropData;
  if (FOwner) FOwner->NamesChanged();
  if (FProperties) FProperties->NamesChanged();
}

TProperty* TProperty::OwnerProperty() const noexcept { return FOwner ? FOwner->Owner() : nullptr; }

// Counts the owner properties above this one: in Font.Style.fsBold, Font has level 0, Style 1 and
// fsBold 2.
int32_t TProperty::Level() const noexcept {
  int32_t level = 0;
  for (const TProperty* p = OwnerProperty(); p; p = p->OwnerProperty()) ++level;
  return level;
}

// An emulated item carries no mark of its own. The kind of its owner property tells what it is: a
// set owner makes it an element item, a variant owner the type item.
TProperty* TProperty::EmulatedOwner(TTypeKind kind) const noexcept {
  if (FPropInfo || FPropData) return nullptr;
  TProperty* owner = OwnerProperty();
  return owner && owner->TypeKind() == kind ? owner : nullptr;
}

PTypeInfo TProperty::PropType() const noexcept {
  if (FPropInfo) return FPropInfo->PropType;
  if (FPropData) return FPropData->PropType;
  // A set element item is typed as a Boolean, telling whether the element is in the set. The
  // variant type item has no type.
  return EmulatedOwner(tkSet) ? BooleanTypeInfo() : nullptr;
}

TTypeKind TProperty::EmulatedKind() const noexcept {
  if (FPropInfo || FPropData) {
    const PTypeInfo type = PropType();
    return type ? type->Kind : tkUnknown;
  }
  // With tkUnknown, the accessors that switch on the kind give their empty values for a variant
  // type item.
  return EmulatedOwner(tkSet) ? tkEnumeration : tkUnknown;
}

StringView TProperty::EmulatedName(int32_t Position) const noexcept {
  if (FPropInfo || FPropData) return Name();
  if (const TProperty* owner = EmulatedOwner(tkSet)) {
    // The item at position I stands for the I-th element of the element type.
    const PTypeInfo element = owner->CompType();
    // A list that knows the position passes it and spares the search. FOwner cannot be null here,
    // since EmulatedOwner found a property through it.
    const int32_t position = Position >= 0 ? Position : FOwner->IndexOf(this);
    if (!element || element->Kind != tkEnumeration || position < 0) return {};
    const auto index = static_cast<std::size_t>(position);
    // Position 2 takes the third name of the element type; a position past the last name gives an
    // empty one.
    return index < element->Data.EnumNames.size() ? element->Data.EnumNames[index].view() : StringView();
  }
  if (EmulatedOwner(tkVariant)) return u"Type";
  return {};
}

ShortString TProperty::FullName() const {
  std::vector<const TProperty*> path;
  for (const TProperty* p = this; p; p = p->OwnerProperty()) path.push_back(p);
  String text;
  for (auto it = path.rbegin(); it != path.rend() && text.size() < ShortString::MaxLength; ++it) {
    const StringView name = (*it)->Name();
    // An element item follows its container without a dot: Materials[1].Name.
    if (it != path.rbegin() && !name.starts_with(u'[')) text += u'.';
    text += name;
  }
  return ShortString(text);
}

StringView TProperty::TypeName() const noexcept {
  const PTypeInfo type = PropType();
  return type ? type->Name.view() : StringView();
}

const TAccessor* TProperty::GetProc() const noexcept { return FPropInfo ? FPropInfo->GetProc : nullptr; }
const TAccessor* TProperty::SetProc() const noexcept { return FPropInfo ? FPropInfo->SetProc : nullptr; }
// Tells whether a stored specifier is recorded; it is not evaluated for the instance.
bool TProperty::IsStored() const noexcept { return FPropInfo && FPropInfo->StoredProc != 0; }

bool TProperty::HoldsRecord() const noexcept {
  const PTypeInfo type = PropType();
  return type && ValueCodec(type).Reference == TValueReference::Record;
}

int16_t TProperty::Index() const noexcept {
  // Keeps the low 16 bits as a signed number: 65537 gives 1, and 65535 gives -1.
  return FPropInfo ? static_cast<int16_t>(static_cast<uint32_t>(FPropInfo->Index) & 0xFFFFu) : int16_t{0};
}

int32_t TProperty::Default() const noexcept { return FPropInfo ? FPropInfo->Default : 0; }
int16_t TProperty::NameIndex() const noexcept { return FPropInfo ? FPropInfo->NameIndex : int16_t{0}; }

TOrdType TProperty::OrdType() const noexcept {
  switch (TypeKind()) {
  case tkInteger:
  case tkChar:
  case tkEnumeration:
  case tkSet:
  case tkWChar:
    // A set element item gets here with the kind tkEnumeration but without type data, so the null
    // check is needed.
    return FTypeData ? FTypeData->OrdType : otSByte;
  default:
    return otSByte;
  }
}

// Emulated items answer for themselves; a custom property answers as a real property of
// its record's type would.
int32_t TProperty::MinValue() const noexcept {
  if (!FPropInfo && !FPropData) return 0;
  if (!FTypeData) return 0;
  switch (TypeKind()) {
  case tkInteger:
  case tkChar:
  case tkEnumeration:
    return FTypeData->MinValue;
  case tkSet:
    // The range of a set is that of its element type, not of the set's own ordinal storage.
    return FTypeData->CompType ? FTypeData->CompType->Data.MinValue : 0;
  default:
    return 0;
  }
}

int32_t TProperty::MaxValue() const noexcept {
  // A set element item runs from 0 to 1, which makes EnumCount answer 2 for it.
  if (!FPropInfo && !FPropData) return EmulatedOwner(tkSet) ? 1 : 0;
  if (!FTypeData) return 0;
  switch (TypeKind()) {
  case tkInteger:
  case tkChar:
  case tkEnumeration:
    return FTypeData->MaxValue;
  case tkSet:
    return FTypeData->CompType ? FTypeData->CompType->Data.MaxValue : 0;
  default:
    return 0;
  }
}

PTypeInfo TProperty::BaseType() const noexcept {
  return TypeKind() == tkEnumeration && FTypeData ? FTypeData->BaseType : nullptr;
}

// The number of names; MaxValue - MinValue + 1 for an enumeration without gaps and a set
// element item, which has no type data.
int32_t TProperty::EnumCount() const noexcept {
  if (TypeKind() != tkEnumeration) return 0;
  if (FTypeData && (!FTypeData->EnumValues.empty() || IsWideOrdType(FTypeData->OrdType)))
    return static_cast<int32_t>(FTypeData->EnumNames.size());
  return static_cast<int32_t>(int64_t{MaxValue()} - MinValue() + 1);
}

String TProperty::GetEName(int32_t Value) const {
  if (!FPropInfo && !FPropData) return EmulatedOwner(tkSet) ? GetEnumName(BooleanTypeInfo(), Value) : String();
  return TypeKind() == tkEnumeration ? GetEnumName(PropType(), Value) : String();
}

int32_t TProperty::GetEValue(StringView Value) const {
  // Needs no special case for set element items: their kind is tkEnumeration and PropType gives
  // the Boolean type, so Boolean names are looked up.
  return TypeKind() == tkEnumeration ? GetEnumValue(PropType(), Value) : 0;
}

PTypeInfo TProperty::CompType() const noexcept {
  return TypeKind() == tkSet && FTypeData ? FTypeData->CompType : nullptr;
}

// ftSingle is also a real answer, so a caller must check TypeKind to tell a single from a property
// that is no float. The same holds for mkProcedure from MethodKind.
TFloatType TProperty::FloatType() const noexcept {
  return TypeKind() == tkFloat && FTypeData ? FTypeData->FloatType : ftSingle;
}

uint8_t TProperty::MaxLength() const noexcept {
  return TypeKind() == tkString && FTypeData ? FTypeData->MaxLength : uint8_t{0};
}

TClass TProperty::GetClassType() const noexcept {
  return TypeKind() == tkClass && FTypeData ? FTypeData->ClassType : nullptr;
}

PTypeInfo TProperty::ParentInfo() const noexcept {
  return TypeKind() == tkClass && FTypeData ? FTypeData->ParentInfo : nullptr;
}

ShortString TProperty::UnitName() const {
  return TypeKind() == tkClass && FTypeData ? FTypeData->UnitName : ShortString();
}

TMethodKind TProperty::MethodKind() const noexcept {
  return TypeKind() == tkMethod && FTypeData ? FTypeData->MethodKind : mkProcedure;
}

int32_t TProperty::ParamCount() const noexcept {
  return TypeKind() == tkMethod && FTypeData ? FTypeData->ParamCount : 0;
}

namespace {

// The parameter record at Index of a method type's data, or null when there is none.
const TParamRecord* ParamAt(PTypeData data, int32_t index) noexcept {
  // The index must lie within the declared count and, below, within the records present, so a
  // count larger than the record list cannot lead past its end.
  if (!data || index < 0 || index >= data->ParamCount) return nullptr;
  const auto i = static_cast<std::size_t>(index);
  return i < data->Params.size() ? &data->Params[i] : nullptr;
}

} // namespace

TParamFlags TProperty::GetParamFlags(int32_t Index) const noexcept {
  if (TypeKind() != tkMethod) return {};
  const TParamRecord* param = ParamAt(FTypeData, Index);
  return param ? param->Flags : TParamFlags();
}

ShortString TProperty::GetParamName(int32_t Index) const {
  if (TypeKind() != tkMethod) return {};
  const TParamRecord* param = ParamAt(FTypeData, Index);
  return param ? param->ParamName : ShortString();
}

ShortString TProperty::GetParamType(int32_t Index) const {
  if (TypeKind() != tkMethod) return {};
  const TParamRecord* param = ParamAt(FTypeData, Index);
  return param ? param->TypeName : ShortString();
}

// "var Name: Type"; the markers come before the name, and an index without a record gives ": ".
ShortString TProperty::GetParameter(int32_t Index) const {
  if (TypeKind() != tkMethod) return {};
  const TParamFlags flags = GetParamFlags(Index);
  String text;
  // The markers add up in this order: a parameter Items of type Integer with pfVar and pfArray
  // reads "var array of Items: Integer".
  if (flags.Contains(pfVar)) text += u"var ";
  if (flags.Contains(pfConst)) text += u"const ";
  if (flags.Contains(pfArray)) text += u"array of ";
  text += GetParamName(Index).view();
  text += u": ";
  text += GetParamType(Index).view();
  return ShortString(text);
}

ShortString TProperty::ResultType() const {
  return TypeKind() == tkMethod && FTypeData && FTypeData->MethodKind == mkFunction ? FTypeData->ResultType
                                                                                    : ShortString();
}

// Builds the declaration from the parts above. A procedure type with one parameter Sender of type
// TObject gives "procedure (Sender: TObject) of object;", and without parameters the parentheses
// are left out.
String TProperty::MethodDeclaration() const {
  if (TypeKind() != tkMethod) return {};
  String text = MethodKind() == mkProcedure ? u"procedure" : u"function";
  const int32_t count = ParamCount();
  if (count > 0) {
    text += u" (";
    for (int32_t i = 0; i < count; ++i) {
      text += GetParameter(i).view();
      // The last parameter closes the parenthesis instead of adding a separator.
      text += i + 1 < count ? u"; " : u")";
    }
  }
  if (MethodKind() == mkFunction) {
    text += u": ";
    text += ResultType().view();
  }
  text += u" of object;";
  return text;
}

PTypeInfo TProperty::IntfParent() const noexcept {
  return TypeKind() == tkInterface && FTypeData ? FTypeData->IntfParent : nullptr;
}

TIntfFlags TProperty::IntfFlags() const noexcept {
  return TypeKind() == tkInterface && FTypeData ? FTypeData->IntfFlags : TIntfFlags();
}

TGUID TProperty::GUID() const noexcept { return TypeKind() == tkInterface && FTypeData ? FTypeData->Guid : TGUID(); }

ShortString TProperty::IntfUnit() const {
  return TypeKind() == tkInterface && FTypeData ? FTypeData->IntfUnit : ShortString();
}

namespace {

// tkInt64, and a 64-bit enumeration, whose bounds need 64 bits.
bool HasInt64Bounds(TTypeKind Kind, PTypeData Data) noexcept {
  return Data && (Kind == tkInt64 || (Kind == tkEnumeration && IsWideOrdType(Data->OrdType)));
}

} // namespace

int64_t TProperty::MinInt64Value() const noexcept {
  return HasInt64Bounds(TypeKind(), FTypeData) ? FTypeData->MinInt64Value : 0;
}

int64_t TProperty::MaxInt64Value() const noexcept {
  return HasInt64Bounds(TypeKind(), FTypeData) ? FTypeData->MaxInt64Value : 0;
}

// Climbs from the property's type to its ancestors, so it is true for the type itself and every
// class above it. Type records are compared by address.
bool TProperty::IsType(PTypeInfo ATypeInfo) const noexcept {
  if (TypeKind() != tkClass || !ATypeInfo) return false;
  for (PTypeInfo type = PropType(); type; type = ParentClassInfo(type))
    if (type == ATypeInfo) return true;
  return false;
}

// The opposite direction to IsType: climbs from the given type and looks for the property's type.
// A property of a base class type thus accepts a descendant's type, but not the reverse.
bool TProperty::IsCompatibleType(PTypeInfo ATypeInfo) const noexcept {
  if (TypeKind() != tkClass || !ATypeInfo) return false;
  const PTypeInfo target = PropType();
  for (PTypeInfo type = ATypeInfo; type; type = ParentClassInfo(type))
    if (type == target) return true;
  return false;
}

bool TProperty::IsCompatibleObject(const TObject* AObject) const noexcept {
  // The object's actual class decides, and a class without type information is not compatible.
  return AObject && IsCompatibleType(AObject->ClassType()->ClassInfo());
}

// Compares the address of the type data, so a descendant class does not match; IsCompatibleType is
// the test that allows for inheritance.
bool TProperty::IsCompatible(const TProperty* P) const noexcept { return P && P->FTypeData == FTypeData; }

} // namespace proplist
