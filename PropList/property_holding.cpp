// Values that may hold nothing (std::optional, pointers to records): whether one holds a
// value, and making or clearing it through the property's setter.
#include "PropList/property.h"
#include "PropList/property_exception.h"
#include "PropList/property_list.h"

namespace proplist {

using namespace platform;

namespace {

// Runs a change of the service, reporting its refusal as the text form reports one.
template <class F>
void Change(F change) {
  try {
    change();
  } catch (const Exception& E) {
    throw EPropertyException(E.Message());
  }
}

} // namespace

bool TProperty::HoldsValue() const {
  if (!FPropInfo || !FInstance) return true;
  return PropHoldsValue(FInstance, FPropInfo);
}

bool TProperty::CanCreateValue() const noexcept { return FInstance && CanCreatePropValue(FPropInfo); }

bool TProperty::CanClearValue() const noexcept { return FInstance && CanClearPropValue(FPropInfo); }

void TProperty::CreateValue() {
  if (!FPropInfo || !FInstance) throw EPropertyException(u"Property " + String(Name()) + u" has no value to make");
  Change([&] { CreatePropValue(FInstance, FPropInfo); });
  if (FRecord) SyncHeldRecord();
}

void TProperty::ClearValue() {
  if (!FPropInfo || !FInstance) throw EPropertyException(u"Property " + String(Name()) + u" has no value to clear");
  Change([&] { ClearPropValue(FInstance, FPropInfo); });
  if (FRecord) SyncHeldRecord();
}

void TProperty::SyncHeldRecord() {
  if (!FRecord || !FProperties) return;
  // A record held by value is always there; one behind a pointer while the pointer holds it.
  const bool pointer = PropType() && PropType()->Data.Holding != THolding::Value;
  const bool holds = !pointer || FRecord->Load() != nullptr;
  FProperties->SetInstance(holds ? FRecord.get() : nullptr);
}

} // namespace proplist
