// Text form of a property's value. A property is first sorted into its family (custom
// property, set element item, variant type item or real property); a real property is then
// rendered and parsed by its type kind and, for whole numbers, floats and objects, by the
// identity of its type information. Every conversion runs before the write, so text that
// does not convert leaves the value as it was. A text that names nothing (an unknown
// element, component, method or shortcut) fails; the message names the text and, among a
// closed set of names, the nearest one.
#include <cstdint>

#include "PropList/ident_tables.h"
#include "PropList/property.h"
#include "PropList/property_list.h"
#include "PropList/set_text.h"
#include "platform/objects/platform_services.h"
#include "platform/text/date_time_text.h"
#include "platform/text/float_text.h"
#include "platform/text/nearest_name.h"
#include "platform/text/numbers.h"
#include "platform/values/menu_item.h"
#include "platform/values/variant_conversions.h"
#include "platform/values/well_known_values.h"

namespace proplist {

using namespace platform;

namespace {

// The message of every failure of SetStringValue; "%s" takes the message of the cause.
constexpr StringView SInvalidPropertyValue = u"Invalid property value. %s";

PTypeInfo ComponentTypeInfo() { return TComponent::StaticClass()->ClassInfo(); }
PTypeInfo MenuItemTypeInfo() { return TMenuItem::StaticClass()->ClassInfo(); }

bool IsDateType(PTypeInfo Type) {
  return Type == TypeInfo<TDateTime>() || Type == TypeInfo<TDate>() || Type == TypeInfo<TTime>();
}

String Quoted(StringView Text) { return u"'" + String(Text) + u"'"; }

// The values an integer-kind type holds, as 64-bit bounds: a 32-bit unsigned type's bounds
// are read as unsigned, so Cardinal holds 0 to 4294967295.
struct TIntegerBounds {
  int64_t Low;
  int64_t High;
};

TIntegerBounds IntegerBounds(const TProperty& P) noexcept {
  if (P.OrdType() == otULong)
    return {int64_t{static_cast<uint32_t>(P.MinValue())}, int64_t{static_cast<uint32_t>(P.MaxValue())}};
  return {P.MinValue(), P.MaxValue()};
}

// Whether an Int64-kind type is the unsigned one: its bounds are 0 and all bits.
bool IsUnsigned64(const TProperty& P) noexcept { return P.MinInt64Value() == 0 && P.MaxInt64Value() == -1; }

// The object that a number written to an object property of a class that is no component
// stands for. 0 is none; any other number must name a live object of the property's class,
// and the object the property holds always counts.
TObject* ObjectOfNumber(const TProperty& P, StringView Value) {
  const int32_t number = StrToInt(Value);
  if (number == 0) return nullptr;
  TObject* held = P.GetAsObject();
  if (held && held->ObjectNumber() == number) return held;
  TObject* object = TObject::FindObject(number);
  if (!object) throw EConvertError(u"No live object has the number " + IntToStr(number));
  if (!P.IsCompatibleObject(object))
    throw EConvertError(u"The object " + IntToStr(number) + u" of class " + object->ClassName().str() + u" is not a " +
                        String(P.TypeName()));
  return object;
}

// The name of the last component the root owns that gives the very interface the property
// holds; empty when none does.
String InterfaceOwnerName(const TProperty& P) {
  const TComponent* root = P.Root();
  if (!root) return {};
  const IInterfacePtr held = P.GetAsInterface();
  if (!held) return {};
  const TGUID guid = P.GUID();
  String name;
  for (int32_t i = 0; i < root->ComponentCount(); ++i) {
    TComponent* component = root->Components(i);
    IInterfacePtr given;
    if (component && component->GetInterface(guid, given) && given == held) name = component->Name();
  }
  return name;
}

// Converts the text by the property's family and kind and writes it.
void WriteText(TProperty& P, const String& Value);

} // namespace

String TProperty::GetStringValue() const {
  if (Emulated()) {
    if (Custom()) return FPropData->GetProc ? FPropData->GetProc(FInstance, const_cast<TProperty*>(this)) : String();
    const TProperty* owner = OwnerProperty();
    if (!owner) return {};
    switch (owner->TypeKind()) {
    case tkSet:
      return GetEnumName(BooleanTypeInfo(), GetAsBoolean() ? 1 : 0);
    case tkVariant:
      return detail::VariantName(owner->GetAsVariant().VType());
    default:
      return {};
    }
  }

  const PTypeInfo type = PropType();
  switch (TypeKind()) {
  case tkInteger: {
    const int32_t value = GetAsInteger();
    if (const TWellKnownValues* known = FindWellKnownValues(type)) return known->Render(value);
    return OrdType() == otULong ? IntToStr(int64_t{static_cast<uint32_t>(value)}) : IntToStr(value);
  }
  case tkInt64: {
    if (!FInstance) return {};
    const int64_t value = GetInt64Prop(FInstance, FPropInfo);
    return IsUnsigned64(*this) ? UIntToStr(static_cast<uint64_t>(value)) : IntToStr(value);
  }
  case tkChar:
  case tkWChar:
    return String(1, GetAsChar());
  case tkEnumeration:
    return GetEName(GetAsInteger());
  case tkFloat: {
    if (IsDateType(type)) {
      if (GetAsFloat() == 0) return {};
      if (type == TypeInfo<TDateTime>()) return DateTimeToStr(TDateTime{GetAsDateTime()}, FormatSettings);
      if (type == TypeInfo<TDate>()) return DateToStr(TDateTime{GetAsDate()}, FormatSettings);
      return TimeToStr(TDateTime{GetAsTime()}, FormatSettings);
    }
    // Rendered for the property's own float type, so that the text reads back to this value.
    return FloatToStr(GetAsFloat(), FloatType(), FormatSettings);
  }
  case tkString:
  case tkLString:
  case tkWString:
  case tkUString:
    return FInstance ? GetStrProp(FInstance, FPropInfo) : String();
  case tkSet:
    return detail::SetToText(static_cast<uint32_t>(GetAsInteger()), detail::SetRangeOf(type));
  case tkClass: {
    if (IsType(ComponentTypeInfo())) {
      const TComponent* component = ObjectAs<TComponent>(GetAsObject());
      return component ? component->Name() : String();
    }
    return IntToStr(GetAsInteger());
  }
  case tkMethod:
    return FRoot ? FRoot->MethodName(GetAsMethod().Code).str() : String();
  case tkVariant: {
    const Variant value = GetAsVariant();
    return value.VType() == varNull ? String() : VarToWStr(value);
  }
  case tkInterface:
    return InterfaceOwnerName(*this);
  default:
    return {};
  }
}

void TProperty::SetStringValue(const String& Value) {
  try {
    WriteText(*this, Value);
  } catch (const Exception& E) {
    throw EPropertyException(Format(SInvalidPropertyValue, {E.Message()}));
  }
}

String TProperty::DisplayValue() const {
  if (TypeKind() != tkClass) return GetAsString();
  const TObject* object = GetAsObject();
  if (!object) return {};
  if (object->InheritsFrom(TMenuItem::StaticClass())) return u"(Menu)";
  if (const auto* component = dynamic_cast<const TComponent*>(object)) return component->Name();
  return u"(" + object->ClassName().str() + u")";
}

namespace {

// Changes the type code of a variant. The new value must read as text, as every value a
// variant property holds does; a value that does not convert fails and the old one stays.
void WriteVariantType(TProperty& Owner, StringView Value) {
  Variant value = Owner.GetAsVariant();
  const auto type = static_cast<TVarType>(detail::VariantType(Value));
  if (type == value.VType()) return;
  const bool reference = VarIsTextType(type) || VarIsInterfaceType(type) || VarIsTextType(value.VType()) ||
                         VarIsInterfaceType(value.VType());
  if (reference) value = VarAsType(value, type);
  else value.SetPlainVType(type);
  try {
    (void)VarToWStr(value);
  } catch (const Exception& E) {
    throw EConvertError(u"The value cannot be held as " + detail::VariantName(type) + u": " + E.Message());
  }
  Owner.SetAsVariant(value);
}

// A set element item takes "True" or "False", letter case ignored, and nothing else.
void WriteElement(TProperty& P, StringView Value) {
  const int32_t value = GetEnumValue(BooleanTypeInfo(), Value);
  if (value < 0) {
    TNearestName nearest(Value);
    nearest.Consider(u"False");
    nearest.Consider(u"True");
    throw EConvertError(Quoted(Value) + u" is not a value of Boolean" + nearest.Suggestion());
  }
  P.SetAsBoolean(value != 0);
}

void WriteInteger(TProperty& P, StringView Value) {
  if (const TWellKnownValues* known = FindWellKnownValues(P.PropType())) {
    P.SetAsInteger(known->Parse(Value));
    return;
  }
  const TIntegerBounds bounds = IntegerBounds(P);
  const int64_t value = StrToInt64(Value);
  if (value < bounds.Low || value > bounds.High)
    throw EConvertError(Quoted(Value) + u" is outside the range of " + String(P.TypeName()) + u", " +
                        IntToStr(bounds.Low) + u" to " + IntToStr(bounds.High));
  P.SetAsInteger(static_cast<int32_t>(static_cast<uint32_t>(value)));
}

void WriteInt64(TProperty& P, StringView Value) {
  if (!P.Instance()) return;
  const int64_t value = IsUnsigned64(P) ? static_cast<int64_t>(StrToUInt64(Value)) : StrToInt64(Value);
  SetInt64Prop(P.Instance(), P.PropInfo(), value);
}

void WriteEnumeration(TProperty& P, StringView Value) {
  const int32_t value = P.Values(Value);
  if (value < P.MinValue() || value > P.MaxValue()) {
    TNearestName nearest(Value);
    for (int64_t v = P.MinValue(); v <= P.MaxValue(); ++v) nearest.Consider(P.Names(static_cast<int32_t>(v)));
    throw EConvertError(Quoted(Value) + u" is not a value of " + String(P.TypeName()) + nearest.Suggestion());
  }
  P.SetAsInteger(value);
}

void WriteFloat(TProperty& P, StringView Value) {
  const PTypeInfo type = P.PropType();
  if (type == TypeInfo<TDateTime>()) P.SetAsDateTime(StrToDateTime(Value, FormatSettings).Value);
  else if (type == TypeInfo<TDate>()) P.SetAsDate(StrToDate(Value, FormatSettings).Value);
  else if (type == TypeInfo<TTime>()) P.SetAsTime(StrToTime(Value, FormatSettings).Value);
  else P.SetAsFloat(StrToFloat(Value, P.FloatType(), FormatSettings));
}

// A component-valued property takes the name of a component the root owns (letter case
// ignored); the empty text clears it. Without a root nothing is written.
void WriteComponent(TProperty& P, StringView Value) {
  const TComponent* root = P.Root();
  if (!root) return;
  if (Value.empty()) {
    P.SetAsObject(nullptr);
    return;
  }
  TComponent* component = root->FindComponent(Value);
  if (!component) {
    TNearestName nearest(Value);
    for (int32_t i = 0; i < root->ComponentCount(); ++i) {
      const TComponent* candidate = root->Components(i);
      if (P.IsCompatibleObject(candidate)) nearest.Consider(candidate->Name());
    }
    throw EConvertError(Quoted(Value) + u" is not the name of a component" + nearest.Suggestion());
  }
  P.SetAsObject(component);
}

void WriteObject(TProperty& P, StringView Value) {
  if (P.IsType(MenuItemTypeInfo())) return;
  if (P.IsType(ComponentTypeInfo())) return WriteComponent(P, Value);
  P.SetAsObject(ObjectOfNumber(P, Value));
}

// An event takes the name of a published method of the root (letter case ignored), with
// the root as data object; the empty text clears it. Without a root nothing is written.
void WriteMethod(TProperty& P, StringView Value) {
  TComponent* root = P.Root();
  if (!root) return;
  const void* code = Value.empty() ? nullptr : root->MethodAddress(Value);
  if (!code && !Value.empty()) {
    TNearestName nearest(Value);
    const void* signature = P.TypeData() ? P.TypeData()->Signature : nullptr;
    for (TClass c = root->ClassType(); c; c = c->ClassParent())
      for (const TMethodEntry& method : c->Methods())
        if (method.Signature == signature) nearest.Consider(method.Name.view());
    throw EConvertError(Quoted(Value) + u" is not the name of a published method" + nearest.Suggestion());
  }
  P.SetAsMethod(TMethod{code, root});
}

void WriteInterface(TProperty& P, StringView Value) {
  const TComponent* root = P.Root();
  if (!root) return;
  TComponent* component = root->FindComponent(Value);
  IInterfacePtr given;
  if (component && component->GetInterface(P.GUID(), given)) P.SetAsInterface(given);
}

void WriteText(TProperty& P, const String& Value) {
  if (P.Emulated()) {
    if (P.Custom()) {
      if (P.PropData()->SetProc) P.PropData()->SetProc(P.Instance(), &P, Value);
      return;
    }
    TProperty* owner = P.OwnerProperty();
    if (!owner) return;
    if (owner->TypeKind() == tkSet) WriteElement(P, Value);
    else if (owner->TypeKind() == tkVariant) WriteVariantType(*owner, Value);
    return;
  }

  switch (P.TypeKind()) {
  case tkInteger:
    WriteInteger(P, Value);
    break;
  case tkInt64:
    WriteInt64(P, Value);
    break;
  case tkChar:
  case tkWChar:
    P.SetAsChar(Value.empty() ? u'\0' : Value.front());
    break;
  case tkEnumeration:
    WriteEnumeration(P, Value);
    break;
  case tkFloat:
    WriteFloat(P, Value);
    break;
  case tkString:
  case tkLString:
  case tkWString:
  case tkUString:
    if (P.Instance()) SetStrProp(P.Instance(), P.PropInfo(), Value);
    break;
  case tkSet:
    if (Value.size() >= 3)
      P.SetAsInteger(static_cast<int32_t>(detail::TextToSet(Value, detail::SetRangeOf(P.PropType()), P.TypeName())));
    break;
  case tkClass:
    WriteObject(P, Value);
    break;
  case tkMethod:
    WriteMethod(P, Value);
    break;
  case tkVariant:
    P.SetAsVariant(Variant::FromText(Value, varOleStr));
    break;
  case tkInterface:
    WriteInterface(P, Value);
    break;
  default:
    break;
  }
}

} // namespace

} // namespace proplist
