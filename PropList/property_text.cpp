// Text form of a property's value. A property is first sorted into its family (custom
// property, set element item, variant type item or real property); a real property is then
// rendered and parsed by its type kind and, for whole numbers, floats and objects, by the
// identity of its type information. Every conversion runs before the write, so text that
// does not convert leaves the value as it was.
#include <algorithm>

#include "PropList/ident_tables.h"
#include "PropList/property.h"
#include "PropList/property_list.h"
#include "platform/text/date_time_text.h"
#include "platform/text/float_text.h"
#include "platform/values/menu_item.h"
#include "platform/text/numbers.h"
#include "platform/objects/platform_services.h"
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

// The bits of a 32-bit set value as "[a,b]": the element of value v is bit v.
String SetToText(const TProperty& P) {
  const uint32_t bits = static_cast<uint32_t>(P.GetAsInteger());
  const PTypeInfo element = P.CompType();
  String text = u"[";
  for (int64_t e = std::max<int64_t>(P.MinValue(), 0); e <= std::min<int64_t>(P.MaxValue(), 31); ++e) {
    if (((bits >> e) & 1u) == 0) continue;
    if (text.size() > 1) text += u',';
    text += GetEnumName(element, static_cast<int32_t>(e));
  }
  text += u']';
  return text;
}

// Reads "a,b" or "[a,b]" as set bits. A piece that names no element of the element type,
// or one outside 0 to 31, is an error: nothing is skipped.
uint32_t TextToSet(const TProperty& P, StringView Value) {
  if (!Value.empty() && Value.front() == u'[') Value.remove_prefix(1);
  if (!Value.empty() && Value.back() == u']') Value.remove_suffix(1);
  const PTypeInfo element = P.CompType();
  const int64_t low = std::max<int64_t>(P.MinValue(), 0);
  const int64_t high = std::min<int64_t>(P.MaxValue(), 31);
  uint32_t bits = 0;
  for (;;) {
    const std::size_t comma = Value.find(u',');
    const StringView piece = Value.substr(0, comma);
    const int32_t v = GetEnumValue(element, piece);
    if (v < low || v > high)
      throw EConvertError(u"'" + String(piece) + u"' is not an element of " + String(P.TypeName()));
    bits |= 1u << v;
    if (comma == StringView::npos) break;
    Value.remove_prefix(comma + 1);
  }
  return bits;
}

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
    throw EConvertError(u"The object " + IntToStr(number) + u" of class " + object->ClassName().str() +
                        u" is not a " + String(P.TypeName()));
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
    return IntToStr(value);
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
    return SetToText(*this);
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

void WriteVariantType(TProperty& Owner, StringView Value) {
  Variant value = Owner.GetAsVariant();
  const auto type = static_cast<TVarType>(detail::VariantType(Value));
  if (type != value.VType()) {
    const bool reference = VarIsTextType(type) || VarIsInterfaceType(type) || VarIsTextType(value.VType()) ||
                           VarIsInterfaceType(value.VType());
    if (reference)
      value = VarAsType(value, type);
    else
      value.SetPlainVType(type);
  }
  Owner.SetAsVariant(value);
}

void WriteInteger(TProperty& P, StringView Value) {
  const TWellKnownValues* known = FindWellKnownValues(P.PropType());
  P.SetAsInteger(known ? known->Parse(Value) : StrToInt(Value));
}

void WriteFloat(TProperty& P, StringView Value) {
  const PTypeInfo type = P.PropType();
  if (type == TypeInfo<TDateTime>())
    P.SetAsDateTime(StrToDateTime(Value, FormatSettings).Value);
  else if (type == TypeInfo<TDate>())
    P.SetAsDate(StrToDate(Value, FormatSettings).Value);
  else if (type == TypeInfo<TTime>())
    P.SetAsTime(StrToTime(Value, FormatSettings).Value);
  else
    P.SetAsFloat(StrToFloat(Value, P.FloatType(), FormatSettings));
}

void WriteObject(TProperty& P, StringView Value) {
  if (P.IsType(MenuItemTypeInfo())) return;
  if (P.IsType(ComponentTypeInfo())) {
    if (const TComponent* root = P.Root()) P.SetAsObject(root->FindComponent(Value));
    return;
  }
  P.SetAsObject(ObjectOfNumber(P, Value));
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
    if (owner->TypeKind() == tkSet)
      P.SetAsBoolean(GetEnumValue(BooleanTypeInfo(), Value) != 0);
    else if (owner->TypeKind() == tkVariant)
      WriteVariantType(*owner, Value);
    return;
  }

  switch (P.TypeKind()) {
  case tkInteger:
    WriteInteger(P, Value);
    break;
  case tkChar:
  case tkWChar:
    P.SetAsChar(Value.empty() ? u'\0' : Value.front());
    break;
  case tkEnumeration: {
    const int32_t value = P.Values(Value);
    if (value < P.MinValue() || value > P.MaxValue()) throw Exception(String());
    P.SetAsInteger(value);
    break;
  }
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
    if (Value.size() >= 3) P.SetAsInteger(static_cast<int32_t>(TextToSet(P, Value)));
    break;
  case tkClass:
    WriteObject(P, Value);
    break;
  case tkMethod:
    if (TComponent* root = P.Root()) P.SetAsMethod(TMethod{root->MethodAddress(Value), root});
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
