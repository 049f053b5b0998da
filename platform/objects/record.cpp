#include "platform/objects/record.h"

#include "platform/text/exception.h"

namespace platform {

TRecordObject::TRecordObject(TClass recordClass, void* address) noexcept
    : FClass(recordClass), FAddress(address), FFixed(true), FInPlace(true) {}

// The owner is told apart once, here, rather than at every commit: a record or a container
// seen as an object hands a change on to where it came from.
TRecordObject::TRecordObject(TClass recordClass, TObject& owner, PPropInfo prop) noexcept
    : FClass(recordClass), FOwner(&owner), FProp(prop), FOwnerRecord(dynamic_cast<TRecordObject*>(&owner)) {
  const TRecordAccess* writes = prop->SetProc ? prop->SetProc->Record : nullptr;
  FInPlace = !FOwnerRecord && writes && (writes->Address || writes->At);
  // A field's address inside an object, or inside a record at a fixed address, never changes
  // (a pointer's record may): it is taken now, so that reads change nothing and threads may
  // read one tree together.
  const TRecordAccess* reads = prop->GetProc ? prop->GetProc->Record : nullptr;
  if (reads && reads->Address && !reads->Pointee && (!FOwnerRecord || FOwnerRecord->FFixed)) {
    try {
      FAddress = reads->Address(owner);
      FFixed = true;
    } catch (const Exception&) {
      // an owner of another class: each use raises, as the accessors say
    }
  }
}

TRecordObject::~TRecordObject() {
  for (TCopy* copy = FCopies.load(std::memory_order_acquire); copy;) {
    TCopy* next = copy->Next;
    if (copy->Record) FProp->GetProc->Record->Free(copy->Record);
    delete copy;
    copy = next;
  }
}

TRecordObject::TCopy* TRecordObject::ThreadCopy(bool make) {
  const std::thread::id thread = std::this_thread::get_id();
  TCopy* head = FCopies.load(std::memory_order_acquire);
  for (TCopy* copy = head; copy; copy = copy->Next)
    if (copy->Thread == thread) return copy;
  if (!make) return nullptr;
  auto* added = new TCopy{thread, nullptr, head};
  while (!FCopies.compare_exchange_weak(added->Next, added, std::memory_order_acq_rel, std::memory_order_acquire)) {
  }
  return added;
}

// A field of a record behind a getter is reached in place, through its owner (which loads
// itself first); a getter's record is copied out at every use, so that what is read is always
// current.
void* TRecordObject::LoadAgain() {
  const TRecordAccess* access = FProp->GetProc ? FProp->GetProc->Record : nullptr;
  if (!access) throw EPropertyError(u"Property " + FProp->Name.str() + u" cannot be read");
  if (access->At) return access->At(*FOwner, FProp->Index);
  if (access->At) return access->At(*FOwner, FProp->Index);
  if (access->Address) return access->Address(*FOwner);
  TCopy* copy = ThreadCopy(true);
  if (FHeld && FLoaded) return copy->Record;
  copy->Record = access->Read(*FOwner, FProp->Index, copy->Record);
  if (FHeld) FLoaded = true; // written only by the one thread that holds it
  return copy->Record;
}

void TRecordObject::CommitAgain() {
  if (!FOwner) return;
  // A record behind a pointer was changed where it lies; what holds the pointer did not change.
  if (FProp->GetProc && FProp->GetProc->Record && FProp->GetProc->Record->Pointee) return;
  if (FHeld) {
    FPending = true;
    return;
  }
  const TRecordAccess* access = FProp->SetProc ? FProp->SetProc->Record : nullptr;
  if (!access) throw EPropertyError(u"Property " + FProp->Name.str() + u" is read-only");
  if (!access->Address && !access->At) {
    const TCopy* copy = ThreadCopy(false);
    if (!copy || !copy->Record) return; // nothing was read, so nothing changed
    access->Write(*FOwner, FProp->Index, copy->Record);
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
