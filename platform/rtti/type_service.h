#pragma once
// The type-information service: type data, property lists and reading and writing a
// published property of an instance. Misuse (a null instance or property, a property read
// as another kind, a number that names no live object of the property's class) raises
// EPropertyError; nothing reads garbage.

#include <span>

#include "platform/rtti/type_declarations.h"
#include "platform/rtti/type_records.h"
#include "platform/values/variant.h"

namespace platform {

// The type data of a type (for a class, with its published members complete). Inline: every
// property object asks it when it is made.
[[nodiscard]] inline PTypeData GetTypeData(PTypeInfo typeInfo) {
  if (!typeInfo) return nullptr;
  if (typeInfo->Kind == tkClass || typeInfo->Kind == tkRecord ||
      (typeInfo->Kind == tkPointer && typeInfo->Data.ClassType))
    typeInfo->Data.ClassType->Ready();
  return &typeInfo->Data;
}

// Writes the published properties of a class whose kinds lie in Kinds into PropList (at
// most its size), sorted by name when SortList is set, and returns how many it wrote.
[[nodiscard]] int32_t GetPropList(PTypeInfo typeInfo, TTypeKinds kinds, std::span<PPropInfo> propList,
                                  bool sortList = true);
// The published property of that name of the object's class (letter case ignored), or null.
[[nodiscard]] PPropInfo GetPropInfo(const TObject* instance, StringView name);
[[nodiscard]] PPropInfo GetPropInfo(PTypeInfo typeInfo, StringView name);

// Ordinal kinds and sets as a 32-bit value; for tkClass the object number of the object held.
// A 64-bit enumeration or flag set gives a value that fits 32 bits (as unsigned bits for an
// unsigned type) and raises EPropertyError for any other.
int32_t GetOrdProp(TObject* instance, PPropInfo propInfo);
namespace detail {
void SetOrdPropInGeneral(TObject* instance, PPropInfo propInfo, int32_t value);
}
// Writes an ordinal value; for tkClass the value is an object number, 0 for no object. A
// number outside the range the property declares (.Range) raises EPropertyError, writing
// nothing, as does a value that the type has no name for (an enumeration with gaps) or a bit
// that is no element (a flag set). A 64-bit type takes the value widened as WidenOrdinal does.
// Inline for its usual case, so that a caller's own tests of the property merge with these: an
// ordinal property with an ordinal setter and, for a whole number, no metadata (which may
// declare a range) goes straight to the setter.
inline void SetOrdProp(TObject* instance, PPropInfo propInfo, int32_t value) {
  if (instance && propInfo && propInfo->PropType && propInfo->SetProc && propInfo->SetProc->WriteOrdinal) {
    const TTypeKind kind = propInfo->PropType->Kind;
    if (kind == tkInteger ? !propInfo->Metadata : IsOrdinalKind(kind)) {
      propInfo->SetProc->WriteOrdinal(*instance, propInfo->Index, value);
      return;
    }
  }
  detail::SetOrdPropInGeneral(instance, propInfo, value);
}
// tkInt64, and enumerations and sets of every width as the 64-bit value they stand for
// (unsigned 32-bit bits as unsigned, an unsigned 64-bit value as the int64_t of the same bits).
int64_t GetInt64Prop(TObject* instance, PPropInfo propInfo);
// Refuses a value outside the declared range as SetOrdProp does; an enumeration or set of up
// to 32 bits refuses a value that does not fit its 32 bits.
void SetInt64Prop(TObject* instance, PPropInfo propInfo, int64_t value);
long double GetFloatProp(TObject* instance, PPropInfo propInfo);
// Refuses a value outside the declared range as SetOrdProp does.
void SetFloatProp(TObject* instance, PPropInfo propInfo, long double value);
// The string kinds (tkString, tkLString, tkWString, tkUString) as UTF-16 text.
String GetStrProp(TObject* instance, PPropInfo propInfo);
void SetStrProp(TObject* instance, PPropInfo propInfo, const String& value);
TMethod GetMethodProp(TObject* instance, PPropInfo propInfo);
// Raises when the method's signature differs from the property's method type.
void SetMethodProp(TObject* instance, PPropInfo propInfo, const TMethod& value);
Variant GetVariantProp(TObject* instance, PPropInfo propInfo);
void SetVariantProp(TObject* instance, PPropInfo propInfo, const Variant& value);
TObject* GetObjectProp(TObject* instance, PPropInfo propInfo);
// Raises when the object is not of the property's class.
void SetObjectProp(TObject* instance, PPropInfo propInfo, TObject* value);
IInterfacePtr GetInterfaceProp(TObject* instance, PPropInfo propInfo);
void SetInterfaceProp(TObject* instance, PPropInfo propInfo, const IInterfacePtr& value);

// Values that may hold nothing (std::optional, pointers to records; THolding). Whether the
// property holds a value: true for every property of another type.
bool PropHoldsValue(TObject* instance, PPropInfo propInfo);
// Whether the property can be given a default-constructed value (an optional, a pointer that
// owns what it points to) or cleared (both, and a pointer that does not own it), through its setter.
[[nodiscard]] bool CanCreatePropValue(PPropInfo propInfo) noexcept;
[[nodiscard]] bool CanClearPropValue(PPropInfo propInfo) noexcept;
// Gives the property a default-constructed value, or clears it (none); raises EPropertyError
// when it cannot, naming the property and why.
void CreatePropValue(TObject* instance, PPropInfo propInfo);
void ClearPropValue(TObject* instance, PPropInfo propInfo);

// The value of the named property as a variant; raises EPropertyError when there is none.
// Enumerations and sets read as their names when PreferStrings is set, as numbers otherwise.
Variant GetPropValue(TObject* instance, StringView name, bool preferStrings = true);

// The name of an ordinal value: an enumeration's name (empty for a value without one),
// "False" or "True" for Boolean, the decimal number for other ordinal types. A 64-bit
// enumeration reads Value as WidenOrdinal does; EnumeratorName (enum_types.h) takes 64 bits.
[[nodiscard]] String GetEnumName(PTypeInfo typeInfo, int32_t value);
// The value of a name, letter case ignored; -1 when no name matches (so ambiguous for an
// enumerator of value -1, and -1 for a value beyond 32 bits: FindEnumerator tells them
// apart). For an integer type the text is read as a number and a text that is none raises
// EConvertError.
[[nodiscard]] int32_t GetEnumValue(PTypeInfo typeInfo, StringView name);

} // namespace platform
