// The editor metadata of a property: what its property information or custom record declares.
#include "platform/rtti/property_metadata.h"
#include "PropList/property.h"

namespace proplist {

using namespace platform;

// Property information wins over a custom record. The result is null when the item has neither, as
// with set element items, or when its information carries no metadata, so each reader below tests
// for null first.
const TPropertyMetadata* TProperty::Metadata() const noexcept {
  if (FPropInfo) return FPropInfo->Metadata.get();
  if (FPropData) return &FPropData->Metadata;
  return nullptr;
}

StringView TProperty::Category() const noexcept {
  const TPropertyMetadata* m = Metadata();
  return m ? StringView(m->Category) : StringView();
}

// Unlike Category and Description, which come back empty, a missing or empty display name falls
// back to Name().
StringView TProperty::DisplayName() const noexcept {
  const TPropertyMetadata* m = Metadata();
  return m && !m->DisplayName.empty() ? StringView(m->DisplayName) : Name();
}

StringView TProperty::Description() const noexcept {
  const TPropertyMetadata* m = Metadata();
  return m ? StringView(m->Description) : StringView();
}

bool TProperty::HasRange() const noexcept {
  const TPropertyMetadata* m = Metadata();
  return m && m->HasRange;
}

// A 0 here may mean no range at all; HasRange tells the two apart, and its true result also
// guarantees that Metadata() is not null.
long double TProperty::RangeMin() const noexcept { return HasRange() ? Metadata()->Min : 0; }

long double TProperty::RangeMax() const noexcept { return HasRange() ? Metadata()->Max : 0; }

long double TProperty::Step() const noexcept {
  const TPropertyMetadata* m = Metadata();
  return m ? m->Step : 0;
}

// Metadata can only add the restriction: a ReadOnly of false still leaves the setter and owner
// checks to decide.
bool TProperty::IsReadOnly() const noexcept {
  if (const TPropertyMetadata* m = Metadata(); m && m->ReadOnly) return true;
  if (FPropInfo) {
    if (!FPropInfo->SetProc) return true;
    const TProperty* owner = OwnerProperty();
    // A field with a setter is still read-only inside a record property that has none; an owner
    // that holds no record does not matter.
    return owner && owner->HoldsRecord() && owner->IsReadOnly();
  }
  if (FPropData) return FPropData->SetProc == nullptr;
  const TProperty* owner = OwnerProperty();
  // Items with neither source follow their owner, and without one count as read-only.
  return !owner || owner->IsReadOnly();
}

bool TProperty::IsHidden() const noexcept {
  const TPropertyMetadata* m = Metadata();
  return m && m->Hidden;
}

} // namespace proplist
