// Typed value access of TProperty.
#include "PropList/property.h"

#include "PropList/property_list.h"

namespace proplist {

using namespace platform;

long double TProperty::GetAsFloat() const { return 0; }
void TProperty::SetAsFloat(long double) {}
TMethod TProperty::GetAsMethod() const { return {}; }
void TProperty::SetAsMethod(const TMethod&) {}
int32_t TProperty::GetAsInteger() const { return 0; }
void TProperty::SetAsInteger(int32_t) {}
char16_t TProperty::GetAsChar() const { return 0; }
void TProperty::SetAsChar(char16_t) {}
bool TProperty::GetAsBoolean() const { return false; }
void TProperty::SetAsBoolean(bool) {}

TObject* TProperty::GetAsObject() const {
  if (TypeKind() == tkClass && FPropInfo) return GetObjectProp(FInstance, FPropInfo);
  return nullptr;
}

void TProperty::SetAsObject(TObject*) {}
double TProperty::GetAsDateTime() const { return 0; }
void TProperty::SetAsDateTime(double) {}
double TProperty::GetAsDate() const { return 0; }
void TProperty::SetAsDate(double) {}
double TProperty::GetAsTime() const { return 0; }
void TProperty::SetAsTime(double) {}
String TProperty::GetAsString() const { return GetStringValue(); }
void TProperty::SetAsString(const String& Value) {
  if (GetAsString() != Value) SetStringValue(Value);
}
Variant TProperty::GetAsVariant() const { return {}; }
void TProperty::SetAsVariant(const Variant&) {}
IInterfacePtr TProperty::GetAsInterface() const { return {}; }
void TProperty::SetAsInterface(const IInterfacePtr&) {}

} // namespace proplist
