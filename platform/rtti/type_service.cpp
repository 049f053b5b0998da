/*
 * Reads and writes a published property of an object through its property record, and answers
 * questions about property lists and enumerator names. Typed getters work out the property's kind,
 * pass through Read to the getter accessor and unpack the resulting TPropValue with As; typed
 * setters pass through Write to the setter accessor. Ordinals have a shorter route when the
 * accessor offers an ordinal entry point, and 64-bit ordinals are narrowed or widened around the
 * 32-bit calls. Declared ranges are tested before the setter runs, so a refused number leaves the
 * object untouched. No state is kept here between calls.
 */
#include "platform/rtti/type_service.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <utility>

#include "platform/rtti/detail/value_traits.h"
#include "platform/rtti/property_metadata.h"
#include "platform/text/exception.h"
#include "platform/values/value_codec.h"

namespace platform {
namespace {

// Needs a non-null propInfo, since the message starts with the property's name.
[[noreturn]] void Fail(PPropInfo propInfo, StringView what) {
  throw EPropertyError(u"Property " + propInfo->Name.str() + u" " + String(what));
}

// The property is tested before the instance because the second message takes its name from the
// property.
void Check(TObject* instance, PPropInfo propInfo) {
  if (!propInfo) throw EPropertyError(u"No property information was given");
  if (!instance) Fail(propInfo, u"was asked of no object");
}

bool IsStringKind(TTypeKind kind) {
  return kind == tkString || kind == tkLString || kind == tkWString || kind == tkUString;
}

// Reads the property's value after checking its kind.
TPropValue Read(TObject* instance, PPropInfo propInfo, bool kindOk) {
  Check(instance, propInfo);
  if (!kindOk) Fail(propInfo, u"is not of the kind asked for");
  if (!propInfo->GetProc) Fail(propInfo, u"cannot be read");
  return propInfo->GetProc->Read(*instance, propInfo->Index);
}

// Mirrors Read: null arguments are reported first, then a wrong kind, then a missing accessor, so
// the setter runs only once all three have passed.
void Write(TObject* instance, PPropInfo propInfo, bool kindOk, const TPropValue& value) {
  Check(instance, propInfo);
  if (!kindOk) Fail(propInfo, u"is not of the kind asked for");
  if (!propInfo->SetProc) Fail(propInfo, u"is read-only");
  propInfo->SetProc->Write(*instance, propInfo->Index, value);
}

// Accepts a null property and answers tkUnknown, which lets callers work out kindOk before Check
// has run; the null itself is then reported by Read or Write.
TTypeKind KindOf(PPropInfo propInfo) { return propInfo && propInfo->PropType ? propInfo->PropType->Kind : tkUnknown; }

// An optional that holds none reads as its kind's empty value.
template <class V>
V As(const TPropValue& value, PPropInfo propInfo) {
  // The alternative must match exactly, with no conversion between numeric types: an int64_t value
  // asked for as int32_t ends in Fail.
  if (const V* v = std::get_if<V>(&value)) return *v;
  // An accessor reports an optional without a value as monostate. V{} then gives 0, an empty text
  // or a null pointer; PropHoldsValue tells such a result from a real 0.
  if (std::holds_alternative<std::monostate>(value) && propInfo->PropType->Data.Holding == THolding::Optional)
    return V{};
  Fail(propInfo, u"gave a value of another kind");
}

// A value read for this call alone gives up its text instead of copying it.
template <class V>
V As(TPropValue&& value, PPropInfo propInfo) {
  // Chosen when the argument is a temporary, as in GetStrProp, where Read's result is passed
  // straight in. A mismatch goes on to the const overload, which handles empty optionals and
  // errors.
  if (V* v = std::get_if<V>(&value)) return std::move(*v);
  return As<V>(std::as_const(value), propInfo);
}

const THoldingAccess* HoldingOf(const TAccessor* accessor) { return accessor ? accessor->Holding : nullptr; }

// A range the property declares refuses a number outside it before anything is written.
bool HasRange(PPropInfo propInfo) noexcept { return propInfo && propInfo->Metadata && propInfo->Metadata->HasRange; }

// For an otULong property the 32 bits are compared as unsigned: a value of -1 is tested as
// 4294967295, not as a number below a minimum of 0.
void CheckOrdRange(PPropInfo propInfo, int32_t value) {
  if (!HasRange(propInfo)) return;
  const bool unsignedBits = propInfo->PropType->Data.OrdType == otULong;
  CheckRange(propInfo->Metadata.get(), propInfo->Name,
             unsignedBits ? static_cast<long double>(static_cast<uint32_t>(value)) : static_cast<long double>(value));
}

void CheckInt64Range(PPropInfo propInfo, int64_t value) {
  if (!HasRange(propInfo)) return;
  const TTypeData& data = propInfo->PropType->Data;
  // All bits set read as int64_t is -1, which is less than the lower bound 0, so only an unsigned
  // type has its bounds in this reversed order.
  const bool unsignedBits = data.MaxInt64Value < data.MinInt64Value; // UInt64: bounds 0 and all bits
  CheckRange(propInfo->Metadata.get(), propInfo->Name,
             unsignedBits ? static_cast<long double>(static_cast<uint64_t>(value)) : static_cast<long double>(value));
}

// The ordinal kinds whose values may need 64 bits: enumerations and sets.
bool IsNamedOrdinal(TTypeKind kind) noexcept { return kind == tkEnumeration || kind == tkSet; }

TOrdType OrdTypeOf(PPropInfo propInfo) noexcept { return propInfo->PropType->Data.OrdType; }

// Whether the property's values are ordinals that travel as int64_t (64-bit enumerations and
// flag sets).
bool IsWideOrdinal(PPropInfo propInfo) noexcept {
  return IsOrdinalKind(KindOf(propInfo)) && IsWideOrdType(OrdTypeOf(propInfo));
}

// A 64-bit ordinal as the 32 bits GetOrdProp gives: the value when it fits, read as the
// unsigned 32 bits for an unsigned type, as WidenOrdinal reads it back.
int32_t NarrowOrdinal(PPropInfo propInfo, int64_t value) {
  // With otUQWord, 4294967295 fits and is returned as the int32_t -1. In a signed type the same
  // number exceeds 2147483647 and raises.
  const bool unsignedBits = OrdTypeOf(propInfo) == otUQWord;
  const bool fits = unsignedBits
                        ? static_cast<uint64_t>(value) <= std::numeric_limits<uint32_t>::max()
                        : value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
  if (!fits)
    Fail(propInfo, u"holds " + OrdinalDecimal(propInfo->PropType, value) +
                       u", which does not fit in 32 bits: read it with GetInt64Prop");
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

} // namespace

// The result counts the entries written, not all that match: a full span ends the walk, and an
// empty span gives 0.
int32_t GetPropList(PTypeInfo typeInfo, TTypeKinds kinds, std::span<PPropInfo> propList, bool sortList) {
  if (!typeInfo || (typeInfo->Kind != tkClass && typeInfo->Kind != tkRecord)) return 0;
  std::size_t count = 0;
  for (PPropInfo p : typeInfo->Data.ClassType->Properties()) {
    if (count == propList.size()) break;
    if (kinds.Contains(p->PropType->Kind)) propList[count++] = p;
  }
  // Sorting comes after the selection, so a span too small for every match receives the same
  // properties either way; sortList changes only their order within it. With sortList set, the
  // order of Properties() is kept as it is.
  if (!sortList) // declaration order
    std::sort(propList.begin(), propList.begin() + static_cast<std::ptrdiff_t>(count),
              [](PPropInfo a, PPropInfo b) { return a->NameIndex < b->NameIndex; });
  return static_cast<int32_t>(count);
}

PPropInfo GetPropInfo(PTypeInfo typeInfo, StringView name) {
  if (!typeInfo || (typeInfo->Kind != tkClass && typeInfo->Kind != tkRecord)) return nullptr;
  return typeInfo->Data.ClassType->FindProperty(name);
}

// A null instance gives null instead of raising, unlike the functions that read or write a value.
PPropInfo GetPropInfo(const TObject* instance, StringView name) {
  return instance ? GetPropInfo(instance->ClassType()->ClassInfo(), name) : nullptr;
}

int32_t GetOrdProp(TObject* instance, PPropInfo propInfo) {
  const TTypeKind kind = KindOf(propInfo);
  // The shortcut reads the number without building a TPropValue. A null instance or an accessor
  // lacking ReadOrdinal falls through to Read, which raises where something is wrong.
  if (IsOrdinalKind(kind) && instance && propInfo->GetProc && propInfo->GetProc->ReadOrdinal)
    return propInfo->GetProc->ReadOrdinal(*instance, propInfo->Index);
  const TPropValue value = Read(instance, propInfo, IsOrdinalKind(kind) || kind == tkClass);
  if (kind == tkClass) {
    TObject* object = As<TObject*>(value, propInfo);
    // 0 stands for no object, matching what SetOrdProp accepts, so a number read here can be
    // written back.
    return object ? object->ObjectNumber() : 0;
  }
  // An empty optional of a 64-bit type carries no int64_t, so it skips this branch and becomes 0
  // in As.
  if (const int64_t* wide = std::get_if<int64_t>(&value); wide && IsWideOrdinal(propInfo))
    return NarrowOrdinal(propInfo, *wide);
  return As<int32_t>(value, propInfo);
}

// Everything SetOrdProp does but its usual case: a declared range, object numbers, a setter
// without an ordinal entry point, and the errors.
void detail::SetOrdPropInGeneral(TObject* instance, PPropInfo propInfo, int32_t value) {
  const TTypeKind kind = KindOf(propInfo);
  // Must come before the WriteOrdinal call below. The inline SetOrdProp sends whole-number
  // properties with metadata here precisely so that this test is made.
  if (kind == tkInteger) CheckOrdRange(propInfo, value);
  if (IsOrdinalKind(kind) && instance && propInfo->SetProc && propInfo->SetProc->WriteOrdinal) {
    propInfo->SetProc->WriteOrdinal(*instance, propInfo->Index, value);
    return;
  }
  if (kind == tkClass) {
    TObject* object = value == 0 ? nullptr : TObject::FindObject(value);
    // Number 0 clears the reference without a lookup; any other number must belong to an object
    // that still exists, or nothing is written.
    if (value != 0 && !object)
      Fail(propInfo, u"cannot take " + detail::Decimal(int64_t{value}) + u": no live object has that number");
    Write(instance, propInfo, true, object);
    return;
  }
  // The general setter of a 64-bit type takes an int64_t alternative, so the 32 bits are widened
  // according to the type's signedness first.
  if (IsWideOrdinal(propInfo)) {
    Write(instance, propInfo, true, WidenOrdinal(OrdTypeOf(propInfo), value));
    return;
  }
  // Null arguments and kinds that are not ordinal also end up here, and Write raises the fitting
  // error.
  Write(instance, propInfo, IsOrdinalKind(kind), value);
}

int64_t GetInt64Prop(TObject* instance, PPropInfo propInfo) {
  const TTypeKind kind = KindOf(propInfo);
  // Types of up to 32 bits are read through GetOrdProp and then widened, so otULong bits of -1
  // come back as 4294967295. Plain integer kinds are not accepted here and raise as a wrong kind.
  if (IsNamedOrdinal(kind) && !IsWideOrdType(OrdTypeOf(propInfo)))
    return WidenOrdinal(OrdTypeOf(propInfo), GetOrdProp(instance, propInfo));
  return As<int64_t>(Read(instance, propInfo, kind == tkInt64 || IsNamedOrdinal(kind)), propInfo);
}

void SetInt64Prop(TObject* instance, PPropInfo propInfo, int64_t value) {
  const TTypeKind kind = KindOf(propInfo);
  if (IsNamedOrdinal(kind) && !IsWideOrdType(OrdTypeOf(propInfo))) {
    const bool unsignedBits = OrdTypeOf(propInfo) == otULong;
    const int64_t low = unsignedBits ? 0 : std::numeric_limits<int32_t>::min();
    const int64_t high =
        unsignedBits ? int64_t{std::numeric_limits<uint32_t>::max()} : std::numeric_limits<int32_t>::max();
    // Tested before the cast, which keeps only the low 32 bits: 4294967296 would otherwise be
    // written as 0. For otULong, 4294967295 passes and travels on as -1 with the same bits.
    if (value < low || value > high)
      Fail(propInfo, u"cannot take " + detail::Decimal(value) + u": its values have 32 bits");
    SetOrdProp(instance, propInfo, static_cast<int32_t>(static_cast<uint32_t>(value)));
    return;
  }
  if (kind == tkInt64) CheckInt64Range(propInfo, value);
  Write(instance, propInfo, kind == tkInt64 || IsNamedOrdinal(kind), value);
}

long double GetFloatProp(TObject* instance, PPropInfo propInfo) {
  return As<long double>(Read(instance, propInfo, KindOf(propInfo) == tkFloat), propInfo);
}

void SetFloatProp(TObject* instance, PPropInfo propInfo, long double value) {
  // The range applies only when the kind is right, so a property of another kind is reported by
  // Write as such and not as out of range.
  if (KindOf(propInfo) == tkFloat && HasRange(propInfo)) CheckRange(propInfo->Metadata.get(), propInfo->Name, value);
  Write(instance, propInfo, KindOf(propInfo) == tkFloat, value);
}

String GetStrProp(TObject* instance, PPropInfo propInfo) {
  // Read's result is a temporary, so the text is moved out of it and not copied.
  return As<String>(Read(instance, propInfo, IsStringKind(KindOf(propInfo))), propInfo);
}

void SetStrProp(TObject* instance, PPropInfo propInfo, const String& value) {
  Write(instance, propInfo, IsStringKind(KindOf(propInfo)), value);
}

// This pair and those down to SetInterfaceProp share one shape: the kind is the only test made
// here, and As or the setter accessor deals with the value itself.
TMethod GetMethodProp(TObject* instance, PPropInfo propInfo) {
  return As<TMethod>(Read(instance, propInfo, KindOf(propInfo) == tkMethod), propInfo);
}

void SetMethodProp(TObject* instance, PPropInfo propInfo, const TMethod& value) {
  Write(instance, propInfo, KindOf(propInfo) == tkMethod, value);
}

Variant GetVariantProp(TObject* instance, PPropInfo propInfo) {
  return As<Variant>(Read(instance, propInfo, KindOf(propInfo) == tkVariant), propInfo);
}

void SetVariantProp(TObject* instance, PPropInfo propInfo, const Variant& value) {
  Write(instance, propInfo, KindOf(propInfo) == tkVariant, value);
}

TObject* GetObjectProp(TObject* instance, PPropInfo propInfo) {
  return As<TObject*>(Read(instance, propInfo, KindOf(propInfo) == tkClass), propInfo);
}

void SetObjectProp(TObject* instance, PPropInfo propInfo, TObject* value) {
  Write(instance, propInfo, KindOf(propInfo) == tkClass, value);
}

IInterfacePtr GetInterfaceProp(TObject* instance, PPropInfo propInfo) {
  return As<IInterfacePtr>(Read(instance, propInfo, KindOf(propInfo) == tkInterface), propInfo);
}

void SetInterfaceProp(TObject* instance, PPropInfo propInfo, const IInterfacePtr& value) {
  Write(instance, propInfo, KindOf(propInfo) == tkInterface, value);
}

// Asks the getter's holding access, while creating and clearing ask the setter's; a read-only
// optional can therefore be queried but not changed. Without holding access the answer is true.
bool PropHoldsValue(TObject* instance, PPropInfo propInfo) {
  Check(instance, propInfo);
  const THoldingAccess* holding = HoldingOf(propInfo->GetProc);
  return !holding || holding->Holds(*instance, propInfo->Index);
}

// A null property answers false here, whereas CreatePropValue raises for it.
bool CanCreatePropValue(PPropInfo propInfo) noexcept {
  const THoldingAccess* holding = propInfo ? HoldingOf(propInfo->SetProc) : nullptr;
  return holding && holding->Create;
}

bool CanClearPropValue(PPropInfo propInfo) noexcept {
  const THoldingAccess* holding = propInfo ? HoldingOf(propInfo->SetProc) : nullptr;
  return holding && holding->Clear;
}

void CreatePropValue(TObject* instance, PPropInfo propInfo) {
  Check(instance, propInfo);
  const THoldingAccess* holding = HoldingOf(propInfo->SetProc);
  // The reason is picked in order: no setter means read-only; a getter that knows about holding
  // means the value can be absent but not created from here; otherwise the type has no empty
  // state.
  if (!holding || !holding->Create) {
    if (!propInfo->SetProc) Fail(propInfo, u"is read-only");
    Fail(propInfo,
         HoldingOf(propInfo->GetProc) ? u"points to what it does not own: assign it instead" : u"always holds a value");
  }
  holding->Create(*instance, propInfo->Index);
}

void ClearPropValue(TObject* instance, PPropInfo propInfo) {
  Check(instance, propInfo);
  const THoldingAccess* holding = HoldingOf(propInfo->SetProc);
  if (!holding || !holding->Clear) {
    if (!propInfo->SetProc) Fail(propInfo, u"is read-only");
    Fail(propInfo, u"always holds a value");
  }
  holding->Clear(*instance, propInfo->Index);
}

Variant GetPropValue(TObject* instance, StringView name, bool preferStrings) {
  PPropInfo propInfo = GetPropInfo(instance, name);
  // A null instance also ends here, because GetPropInfo returns null for it; past this line both
  // the instance and the property are non-null.
  if (!propInfo) throw EPropertyError(u"Property " + MessageExcerpt(name) + u" does not exist");
  const TValueCodec& codec = ValueCodec(propInfo->PropType);
  // ToVariant is tested before use because a codec may leave it unset for a type with no variant
  // form.
  if (!codec.ToVariant)
    throw EPropertyError(u"Property " + MessageExcerpt(name) + u" has no value that a variant can hold");
  return codec.ToVariant(TValueSite{propInfo->PropType, instance, propInfo}, preferStrings);
}

// A null type, or a kind that is neither an enumeration nor one of the number and character kinds
// below, gives an empty text and raises nothing. Character kinds give their code, so 65 reads as
// "65".
String GetEnumName(PTypeInfo typeInfo, int32_t value) {
  if (!typeInfo) return {};
  if (typeInfo->Kind == tkEnumeration) return EnumeratorName(typeInfo, WidenOrdinal(typeInfo->Data.OrdType, value));
  if (typeInfo->Kind == tkInteger || typeInfo->Kind == tkChar || typeInfo->Kind == tkWChar)
    return detail::Decimal(int64_t{value});
  return {};
}

int32_t GetEnumValue(PTypeInfo typeInfo, StringView name) {
  if (!typeInfo) return -1;
  if (typeInfo->Kind == tkEnumeration) {
    const std::optional<int64_t> value = FindEnumerator(typeInfo, name);
    const bool beyond32 = IsWideOrdType(typeInfo->Data.OrdType) && (*value < std::numeric_limits<int32_t>::min() ||
                                                                    *value > std::numeric_limits<int32_t>::max());
    if (!value || beyond32) return -1;
    return static_cast<int32_t>(static_cast<uint32_t>(*value));
  }
  if (typeInfo->Kind == tkInteger) {
    const std::string text = ToUtf8(name);
    int32_t v = 0;
    // The whole text must be consumed: "12x" stops at the x and raises, as do a leading space, a
    // plus sign and a number beyond 32 bits.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
      throw EConvertError(QuotedExcerpt(name) + u" is not a valid integer value");
    return v;
  }
  return -1;
}

} // namespace platform
