// The admissible values of a property, as texts.
#include "PropList/property.h"

namespace proplist {

using namespace platform;

void TProperty::ValuesList(TStrings* Values) const {
  if (Values) Values->Clear();
}

} // namespace proplist
