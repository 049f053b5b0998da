// Text form of a property's value.
#include "PropList/property.h"

namespace proplist {

using namespace platform;

String TProperty::GetStringValue() const { return {}; }
void TProperty::SetStringValue(const String&) {}
String TProperty::DisplayValue() const { return GetAsString(); }

} // namespace proplist
