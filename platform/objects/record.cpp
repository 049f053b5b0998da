#include "platform/objects/record.h"

#include "platform/text/exception.h"

namespace platform {

TRecordObject::TRecordObject(TClass recordClass, void* address) noexcept : FClass(recordClass), FAddress(address) {}

TRecordObject::TRecordObject(TClass recordClass, TObject& owner, PPropInfo prop) noexcept
    : FClass(recordClass), FOwner(&owner), FProp(prop) {}

TRecordObject::~TRecordObject() {
  if (FCopy) FProp->GetProc->Record->Free(FCopy);
}

// A field is reached in place, through its owner (which loads itself first when it is a record
// too); a getter's record is copied out at every use, so that what is read is always current.
void* TRecordObject::LoadInGeneral() {
  if (!FOwner) return FAddress;
  const TRecordAccess* access = FProp->GetProc ? FProp->GetProc->Record : nullptr;
  if (!access) throw EPropertyError(u"Property " + FProp->Name.str() + u" cannot be read");
  if (access->Address) {
    void* address = access->Address(*FOwner);
    // An owner that is a record may be a copy read anew at each use; any other stays put.
    const PTypeInfo ownerType = FOwner->ClassType()->ClassInfo();
    if (!ownerType || ownerType->Kind != tkRecord) FAddress = address;
    return address;
  }
  FCopy = access->Read(*FOwner, FProp->Index, FCopy);
  return FCopy;
}

void TRecordObject::CommitInGeneral() {
  if (!FOwner) return;
  const TRecordAccess* access = FProp->SetProc ? FProp->SetProc->Record : nullptr;
  if (!access) throw EPropertyError(u"Property " + FProp->Name.str() + u" is read-only");
  if (!access->Address) {
    if (!FCopy) return; // nothing was read, so nothing changed
    access->Write(*FOwner, FProp->Index, FCopy);
  }
  // A record's class record is the class of a TRecordObject only, so its kind vouches for the
  // cast (a dynamic_cast that fails would cost more than the whole write).
  const PTypeInfo ownerType = FOwner->ClassType()->ClassInfo();
  if (ownerType && ownerType->Kind == tkRecord) static_cast<TRecordObject*>(FOwner)->Commit();
  else if (access->Address) FCommitsNothing = true;
}

} // namespace platform
