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
  if (access->At) return access->At(*FOwner, FProp->Index);
  if (access->Address) {
    void* address = access->Address(*FOwner);
    // An owner that is a record or a container may be a copy read anew at each use, or an
    // element that moves when its container grows; an object stays put.
    if (!access->Pointee && !dynamic_cast<TRecordObject*>(FOwner)) FAddress = address;
    return address;
  }
  FCopy = access->Read(*FOwner, FProp->Index, FCopy);
  return FCopy;
}

void TRecordObject::CommitInGeneral() {
  if (!FOwner) return;
  // A record behind a pointer was changed where it lies; what holds the pointer did not change.
  if (FProp->GetProc && FProp->GetProc->Record && FProp->GetProc->Record->Pointee) return;
  const TRecordAccess* access = FProp->SetProc ? FProp->SetProc->Record : nullptr;
  if (!access) throw EPropertyError(u"Property " + FProp->Name.str() + u" is read-only");
  if (!access->Address && !access->At) {
    if (!FCopy) return; // nothing was read, so nothing changed
    access->Write(*FOwner, FProp->Index, FCopy);
  }
  // The owner commits in turn when it is a record or a container; a field of an object has
  // nothing more to do, now or at any later write.
  if (auto* owner = dynamic_cast<TRecordObject*>(FOwner)) owner->Commit();
  else if (access->Address) FCommitsNothing = true;
}

} // namespace platform
