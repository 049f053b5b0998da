#include "platform/objects/record.h"

#include "platform/text/exception.h"

namespace platform {

TRecordObject::TRecordObject(TClass recordClass, void* address) noexcept
    : FClass(recordClass), FAddress(address), FFixed(true), FInPlace(true) {}

// A record's class record is only ever the class of a TRecordObject, so the owner's kind tells
// whether it is one, without a dynamic_cast at every commit.
TRecordObject::TRecordObject(TClass recordClass, TObject& owner, PPropInfo prop) noexcept
    : FClass(recordClass), FOwner(&owner), FProp(prop) {
  const PTypeInfo ownerInfo = owner.ClassType()->ClassInfo();
  if (ownerInfo && ownerInfo->Kind == tkRecord) FOwnerRecord = static_cast<TRecordObject*>(&owner);
  const TRecordAccess* writes = prop->SetProc ? prop->SetProc->Record : nullptr;
  FInPlace = !FOwnerRecord && writes && writes->Address;
}

TRecordObject::~TRecordObject() {
  if (FCopy) FProp->GetProc->Record->Free(FCopy);
}

// A field is reached in place, through its owner (which loads itself first when it is a record
// too); a getter's record is copied out at every use, so that what is read is always current.
// A field's address inside an object, or inside a record at a fixed address, never changes,
// so it is kept after the first use.
void* TRecordObject::LoadAgain() {
  const TRecordAccess* access = FProp->GetProc ? FProp->GetProc->Record : nullptr;
  if (!access) throw EPropertyError(u"Property " + FProp->Name.str() + u" cannot be read");
  if (access->Address) {
    void* address = access->Address(*FOwner);
    if (!FOwnerRecord || FOwnerRecord->FFixed) {
      FAddress = address;
      FFixed = true;
    }
    return address;
  }
  if (FHeld && FLoaded) return FCopy;
  FCopy = access->Read(*FOwner, FProp->Index, FCopy);
  FLoaded = FHeld;
  return FCopy;
}

void TRecordObject::CommitAgain() {
  if (!FOwner) return;
  if (FHeld) {
    FPending = true;
    return;
  }
  const TRecordAccess* access = FProp->SetProc ? FProp->SetProc->Record : nullptr;
  if (!access) throw EPropertyError(u"Property " + FProp->Name.str() + u" is read-only");
  if (!access->Address) {
    if (!FCopy) return; // nothing was read, so nothing changed
    access->Write(*FOwner, FProp->Index, FCopy);
  }
  if (FOwnerRecord) FOwnerRecord->Commit();
}

void TRecordObject::Release() {
  const bool pending = FPending;
  FHeld = false;
  FLoaded = false;
  FPending = false;
  if (pending) CommitAgain();
}

} // namespace platform
