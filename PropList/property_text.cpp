// Text form of a property's value. A property is first sorted into its family (custom
// property, set element item, variant type item or real property); a real property is then
// rendered and parsed by the value codec of its type (platform/values/value_codec.h). Every
// conversion runs before the write, so text that does not convert leaves the value as it was.
// A text that names nothing (an unknown element, component, method or shortcut) fails; the
// message names the text and, among a closed set of names, the nearest one.
#include <cstdint>

#include "PropList/ident_tables.h"
#include "PropList/property.h"
#include "PropList/property_list.h"
#include "platform/rtti/property_metadata.h"
#include "platform/text/float_text.h"
#include "platform/text/nearest_name.h"
#include "platform/text/numbers.h"
#include "platform/values/menu_item.h"
#include "platform/values/value_codec.h"
#include "platform/values/variant_conversions.h"

namespace proplist {

using namespace platform;

namespace {

// The message of every failure of SetStringValue; "%s" takes the message of the cause.
constexpr StringView SInvalidPropertyValue = u"Invalid property value. %s";

// Converts the text by the property's family and kind and writes it.
void WriteText(TProperty& P, const String& Value);

} // namespace

String TProperty::GetStringValue() const {
  if (Emulated()) {
    if (Custom()) return FPropData->GetProc ? FPropData->GetProc(FInstance, const_cast<TProperty*>(this)) : String();
    const TProperty* owner = OwnerProperty();
    if (!owner) return {};
    switch (ValueCodec(owner->PropType()).Items) {
    case TValueItems::SetElements:
      return GetEnumName(BooleanTypeInfo(), GetAsBoolean() ? 1 : 0);
    case TValueItems::VariantType:
      return detail::VariantName(owner->GetAsVariant().VType());
    default:
      return {};
    }
  }

  return ValueCodec(PropType()).Text(ValueSite());
}

void TProperty::SetStringValue(const String& Value) {
  try {
    WriteText(*this, Value);
  } catch (const Exception& E) {
    throw EPropertyException(Format(SInvalidPropertyValue, {E.Message()}));
  }
  // A map written whole may hold other keys: its element items are made anew.
  if (IsMap()) {
    HeldContainer().RefreshKeys();
    FProperties->ElementsChanged(0);
  }
  SyncHeldRecord(); // a text may make or clear a pointer's record or object
}

// A container of many elements shows its count: its whole text would be long to make and to read.
constexpr int32_t MaxElementsShown = 64;

String TProperty::DisplayValue() const {
  if (IsContainer()) {
    if (const int32_t count = FProperties->Count(); count > MaxElementsShown)
      return u"(" + IntToStr(count) + u" elements)";
  }
  if (ValueCodec(PropType()).Reference != TValueReference::Object) return GetAsString();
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
    throw EConvertError(QuotedExcerpt(Value) + u" is not a value of Boolean" + nearest.Suggestion());
  }
  P.SetAsBoolean(value != 0);
}

// A custom number property with a declared range takes only a number inside it; the text
// is read as its type reads it (whole numbers for the integer kinds), before the write routine runs.
void CheckCustomRange(const TProperty& P, const String& Value) {
  if (!P.HasRange()) return;
  const TTypeKind kind = P.TypeKind();
  long double number = 0;
  if (kind == tkInteger || kind == tkInt64) number = static_cast<long double>(StrToInt64(Value));
  else if (kind == tkFloat) number = StrToFloat(Value, P.FloatType(), FormatSettings);
  else return;
  CheckRange(P.Metadata(), P.Name(), number);
}

void WriteText(TProperty& P, const String& Value) {
  if (P.Emulated()) {
    if (P.Custom()) {
      CheckCustomRange(P, Value);
      if (P.PropData()->SetProc) P.PropData()->SetProc(P.Instance(), &P, Value);
      return;
    }
    TProperty* owner = P.OwnerProperty();
    if (!owner) return;
    const TValueItems family = ValueCodec(owner->PropType()).Items;
    if (family == TValueItems::SetElements) WriteElement(P, Value);
    else if (family == TValueItems::VariantType) WriteVariantType(*owner, Value);
    return;
  }

  const TValueCodec& codec = ValueCodec(P.PropType());
  if (codec.SetText) codec.SetText(P.ValueSite(), Value);
}

} // namespace

} // namespace proplist
