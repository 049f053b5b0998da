// Typed value access of TProperty. Every accessor reaches the value through the
// type-information service with the property's instance and property information; an
// accessor asked of a kind it does not serve, or of a property that lacks either (a custom or
// emulated property, or one whose instance was taken away), reads its empty value and ignores
// writes. Errors of the service pass to the caller.
#include <cmath>

#include "PropList/interface_access.h"
#include "PropList/property.h"
#include "PropList/property_list.h"
#include "platform/text/numbers.h"
#include "platform/values/set_text.h"

namespace proplist {

using namespace platform;

namespace {

// Whether the service can be asked about the property at all.
bool Reachable(const TProperty& P) noexcept { return P.PropInfo() != nullptr && P.Instance() != nullptr; }

// Whether GetOrdProp and SetOrdProp serve the kind: the ordinal kinds, and object references
// as object numbers.
bool HasOrdValue(TTypeKind Kind) noexcept { return IsOrdinalKind(Kind) || Kind == tkClass; }

// Whether GetInt64Prop and SetInt64Prop serve the kind: 64-bit integers, enumerations and sets.
bool HasInt64Value(TTypeKind Kind) noexcept { return Kind == tkInt64 || Kind == tkEnumeration || Kind == tkSet; }

bool IsCharKind(TTypeKind Kind) noexcept { return Kind == tkChar || Kind == tkWChar; }

// A set element item (or the variant type item): neither property information nor record.
bool IsEmulatedItem(const TProperty& P) noexcept { return P.Emulated() && !P.Custom(); }

// The bit of the owner property's value that an emulated item stands for: the item at
// position I is the I-th element of the element type (in ascending order of value), and the
// element of value v is bit v. -1 when the item is not in its list or the element lies outside
// the bits of a set value (32, or 64 for a flag set over a 64-bit type).
int32_t ElementBit(const TProperty& Item, const TProperty& OwnerProperty) noexcept {
  const int32_t position = Item.Owner()->IndexOf(&Item);
  const PTypeInfo element = OwnerProperty.CompType();
  if (position < 0 || position >= EnumeratorCount(element)) return -1;
  const int64_t bit = EnumeratorValue(element, position);
  return bit >= 0 && bit < SetWidth(OwnerProperty.PropType()) ? static_cast<int32_t>(bit) : -1;
}

// The set value of an element item's owner. A custom property's value is reached only
// through its text, so its bits are read from that text.
uint64_t OwnerBits(const TProperty& Owner) {
  if (!Owner.Custom()) return static_cast<uint64_t>(Owner.GetAsInt64());
  return TextToSet(Owner.GetStringValue(), SetRangeOf(Owner.PropType()), Owner.TypeName());
}

// Writes the set value of an element item's owner; a custom property through its writer.
void SetOwnerBits(TProperty& Owner, uint64_t Bits) {
  if (!Owner.Custom()) {
    Owner.SetAsInt64(static_cast<int64_t>(Bits));
    return;
  }
  if (Owner.PropData()->SetProc)
    Owner.PropData()->SetProc(Owner.Instance(), &Owner, SetToText(Bits, SetRangeOf(Owner.PropType())));
}

long double WholePart(long double Value) noexcept { return std::trunc(Value); }
long double FractionalPart(long double Value) noexcept { return Value - std::trunc(Value); }

} // namespace

long double TProperty::GetAsFloat() const {
  if (TypeKind() != tkFloat || !Reachable(*this)) return 0;
  return GetFloatProp(FInstance, FPropInfo);
}

void TProperty::SetAsFloat(long double Value) {
  if (TypeKind() != tkFloat || !Reachable(*this)) return;
  SetFloatProp(FInstance, FPropInfo, Value);
}

TMethod TProperty::GetAsMethod() const {
  if (TypeKind() != tkMethod || !Reachable(*this)) return {};
  return GetMethodProp(FInstance, FPropInfo);
}

void TProperty::SetAsMethod(const TMethod& Value) {
  if (TypeKind() != tkMethod || !Reachable(*this)) return;
  SetMethodProp(FInstance, FPropInfo, Value);
}

// Reachable first: with property information the kind is its type's, with no call.
int32_t TProperty::GetAsInteger() const {
  if (!Reachable(*this) || !HasOrdValue(TypeKind())) return 0;
  return GetOrdProp(FInstance, FPropInfo);
}

void TProperty::SetAsInteger(int32_t Value) {
  if (!Reachable(*this) || !HasOrdValue(TypeKind())) return;
  SetOrdProp(FInstance, FPropInfo, Value);
}

int64_t TProperty::GetAsInt64() const {
  if (!Reachable(*this) || !HasInt64Value(TypeKind())) return 0;
  return GetInt64Prop(FInstance, FPropInfo);
}

void TProperty::SetAsInt64(int64_t Value) {
  if (!Reachable(*this) || !HasInt64Value(TypeKind())) return;
  SetInt64Prop(FInstance, FPropInfo, Value);
}

char16_t TProperty::GetAsChar() const {
  if (!IsCharKind(TypeKind())) return 0;
  return static_cast<char16_t>(static_cast<uint32_t>(GetAsInteger()) & 0xFFFFu);
}

void TProperty::SetAsChar(char16_t Value) {
  if (!IsCharKind(TypeKind())) return;
  SetAsInteger(static_cast<int32_t>(Value));
}

bool TProperty::GetAsBoolean() const {
  if (IsEmulatedItem(*this)) {
    const TProperty* owner = OwnerProperty();
    if (!owner) return false;
    const int32_t bit = ElementBit(*this, *owner);
    if (bit < 0) return false;
    return ((OwnerBits(*owner) >> bit) & 1u) != 0;
  }
  if (!HasOrdValue(TypeKind())) return false;
  return GetAsInteger() != 0;
}

void TProperty::SetAsBoolean(bool Value) {
  if (IsEmulatedItem(*this)) {
    TProperty* owner = OwnerProperty();
    if (!owner) return;
    const int32_t bit = ElementBit(*this, *owner);
    if (bit < 0) return;
    uint64_t bits = OwnerBits(*owner);
    if (Value) bits |= uint64_t{1} << bit;
    else bits &= ~(uint64_t{1} << bit);
    SetOwnerBits(*owner, bits);
    return;
  }
  if (!HasOrdValue(TypeKind())) return;
  SetAsInteger(Value ? 1 : 0);
}

// A custom property names its object by object number: 0 is none, and a number that no live
// object bears is an error, so text can never forge a reference.
TObject* TProperty::GetAsObject() const {
  if (Custom()) {
    const int32_t number = StrToInt(GetStringValue());
    if (number == 0) return nullptr;
    TObject* object = TObject::FindObject(number);
    if (!object) throw Exception(u"No live object has the number " + IntToStr(number));
    return object;
  }
  if (TypeKind() != tkClass || !Reachable(*this)) return nullptr;
  return GetObjectProp(FInstance, FPropInfo);
}

void TProperty::SetAsObject(TObject* Value) {
  if (TypeKind() != tkClass || !Reachable(*this)) return;
  SetObjectProp(FInstance, FPropInfo, Value);
}

double TProperty::GetAsDateTime() const { return static_cast<double>(GetAsFloat()); }
void TProperty::SetAsDateTime(double Value) { SetAsFloat(Value); }

double TProperty::GetAsDate() const { return static_cast<double>(WholePart(GetAsFloat())); }
void TProperty::SetAsDate(double Value) { SetAsFloat(WholePart(Value)); }

double TProperty::GetAsTime() const { return static_cast<double>(FractionalPart(GetAsFloat())); }
void TProperty::SetAsTime(double Value) { SetAsFloat(FractionalPart(Value)); }

String TProperty::GetAsString() const { return GetStringValue(); }

// A current text that cannot be read (a date before day 0, a variant that no longer converts)
// differs from every text, so the write goes ahead.
void TProperty::SetAsString(const String& Value) {
  bool same = false;
  try {
    same = GetAsString() == Value;
  } catch (const Exception&) {
  }
  if (!same) SetStringValue(Value);
}

// Read by name for every kind, so that a custom property reads the published property of the
// same name when there is one (and the service's error when there is none).
Variant TProperty::GetAsVariant() const {
  if (IsEmulatedItem(*this) || !FInstance) return {};
  return GetPropValue(FInstance, Name(), false);
}

void TProperty::SetAsVariant(const Variant& Value) {
  if (TypeKind() != tkVariant || !Reachable(*this)) return;
  SetVariantProp(FInstance, FPropInfo, Value);
}

IInterfacePtr TProperty::GetAsInterface() const {
  if (TypeKind() != tkInterface || !Reachable(*this)) return {};
  return detail::GetInterfaceProperty(FInstance, FPropInfo);
}

void TProperty::SetAsInterface(const IInterfacePtr& Value) {
  if (TypeKind() != tkInterface || !Reachable(*this)) return;
  detail::SetInterfaceProperty(FInstance, FPropInfo, Value);
}

} // namespace proplist
