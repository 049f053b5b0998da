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
  SyncHeldRecord();
}

void TProperty::ClearValue() {
  if (!FPropInfo || !FInstance) throw EPropertyException(u"Property " + String(Name()) + u" has no value to clear");
  Change([&] { ClearPropValue(FInstance, FPropInfo); });
  SyncHeldRecord();
}

namespace {

// Whether the record at Address is already listed on the path from the top-level list down to
// the property: records that point to each other (a child and its parent) would be listed
// without end.
bool RecordBeingExpanded(const TProperty& property, const void* address) {
  for (const TPropertyList* list = property.Owner(); list; list = list->OwnerList()) {
    auto* record = dynamic_cast<TRecordObject*>(list->Instance());
    if (record && record->Load() == address) return true;
  }
  return false;
}

} // namespace

void TProperty::SyncHeldRecord() {
  if (!FProperties) return;
  // An object owned through a smart pointer is listed while the pointer holds it.
  if (!FRecord) {
    if (TypeKind() == tkClass && PropType()->Data.Holding == THolding::OwnedPointer) SyncSubObject();
    return;
  }
  // A record held by value is always there; one behind a pointer while the pointer holds it,
  // unless it is listed further up already.
  const bool pointer = PropType() && PropType()->Data.Holding != THolding::Value;
  bool shown = true;
  if (pointer) {
    const void* address = FRecord->Load();
    shown = address && !RecordBeingExpanded(*this, address);
  }
  FProperties->SetInstance(shown ? FRecord.get() : nullptr);
}

} // namespace proplist
