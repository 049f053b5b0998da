/*
 * Compares two host fixtures value by value, and publishes the fields and accessors of the fixture
 * classes under the names by which tests look them up.
 */
#include "PropList/values_fixtures.h"

namespace valuestest {

using namespace platform;

bool SameValues(const THost& A, const THost& B) {
  // Sub-objects compare by address, so two hosts with separate but equal TSub objects differ.
  // FGetterIntf is read as a field, past the virtual getter, and FClicks is left out because it is
  // not published.
  return A.FInt == B.FInt && A.FCardinal == B.FCardinal && A.FFloat == B.FFloat && A.FStamp == B.FStamp &&
         A.FWide == B.FWide && A.FAnsi == B.FAnsi && A.FFlag == B.FFlag && A.FIcons == B.FIcons &&
         A.FValue == B.FValue && A.FOnClick == B.FOnClick && A.FSub == B.FSub && A.FCaption == B.FCaption &&
         A.FBig == B.FBig && A.FFieldIntf == B.FFieldIntf && A.FGetterIntf == B.FGetterIntf && A.FSlots == B.FSlots;
}

// GetterIntf and ReadOnlyIntf share one getter, but only the first has a setter. Slot1 and Slot2
// hand 1 and 2 to the same accessor pair, so element 0 of FSlots has no published name.
PLATFORM_PUBLISH(TSub, .Property<&TSub::FSize>(u"Size"))
PLATFORM_PUBLISH(THost,
  .Property<&THost::FInt>(u"Int")
  .Property<&THost::FCardinal>(u"Cardinal")
  .Property<&THost::FFloat>(u"Float")
  .Property<&THost::FStamp>(u"Stamp")
  .Property<&THost::FWide>(u"Wide")
  .Property<&THost::FAnsi>(u"Ansi")
  .Property<&THost::FFlag>(u"Flag")
  .Property<&THost::FIcons>(u"BorderIcons")
  .Property<&THost::FValue>(u"Value")
  .Property<&THost::FOnClick>(u"OnClick")
  .Property<&THost::FSub>(u"Sub")
  .Property<&THost::FCaption>(u"Caption")
  .Property<&THost::FBig>(u"Big")
  .Property<&THost::FFieldIntf>(u"FieldIntf")
  .Property<&THost::GetGetterIntf, &THost::SetGetterIntf>(u"GetterIntf")
  .Property<&THost::GetGetterIntf>(u"ReadOnlyIntf")
  .Indexed<&THost::GetSlot, &THost::SetSlot>(u"Slot1", 1)
  .Indexed<&THost::GetSlot, &THost::SetSlot>(u"Slot2", 2)
  .Method<&THost::Clicked>(u"Clicked"))

} // namespace valuestest
