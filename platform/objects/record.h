#pragma once
// TRecordObject: a record (a class or struct published from outside, no TObject) seen as an
// object, so that accessors, the type-information service, property lists and form code take it
// as they take any instance. InstanceOf makes one for a record of the program's own.

#include <atomic>
#include <memory>
#include <thread>
#include <type_traits>

#include "platform/rtti/type_declarations.h"

namespace platform {

// A record seen as an object: its class is the record's class record. It stands either for a
// record at a fixed address or for the record that a property of another instance holds, read
// at each use and written back after each change (through the setter, when the property has one).
class TRecordObject : public TObject {
public:
  // The record of that class at Address, which must outlive this object.
  TRecordObject(TClass recordClass, void* address) noexcept;
  // The record that the record-valued property Prop of Owner holds; Owner must outlive this object.
  TRecordObject(TClass recordClass, TObject& owner, PPropInfo prop) noexcept;
  ~TRecordObject() override;

  [[nodiscard]] TClass ClassType() const noexcept override { return FClass; }
  // The record's current address: for a record behind a getter, a copy read just now; null
  // for a record behind a pointer that holds none.
  [[nodiscard]] void* Load() { return FFixed ? FAddress : LoadAgain(); }
  // Writes a change back to where the record came from, up the chain of owners; raises
  // EPropertyError when the property holding it is read-only, and passes on a setter's refusal.
  void Commit() {
    if (!FInPlace) CommitAgain();
  }
  // Until Release, changes gather in the record as read once: Load gives the same record and
  // Commit writes nothing back, so that a setter sees the record only once every field is set
  // (the form reader sets a record's fields this way). Hold the records of a chain together
  // and release them innermost first.
  void Hold() noexcept { FHeld = true; }
  // Ends Hold and writes the gathered change back, as Commit does; raises as Commit does.
  void Release();

private:
  // Reaches the record through its owner, for a record that is not at a fixed address.
  void* LoadAgain();
  void CommitAgain();

  // The copy of a record behind a getter that one thread reads into: each thread has its own,
  // so that threads may read one tree together. Slots are only added while the object lives.
  struct TCopy {
    std::thread::id Thread;
    void* Record = nullptr;
    TCopy* Next = nullptr;
  };
  // This thread's copy; a new empty one when Make is set and it has none, else null.
  TCopy* ThreadCopy(bool make);

  TClass FClass;
  void* FAddress = nullptr;
  bool FFixed = false;   // FAddress is the record's for as long as this object lives
  bool FInPlace = false; // a change needs no write back: a record at a fixed address, or a
                         // field of an object
  TObject* FOwner = nullptr;
  PPropInfo FProp = nullptr;
  TRecordObject* FOwnerRecord = nullptr; // the owner, when it stands for a record too
  std::atomic<TCopy*> FCopies{nullptr};
  bool FHeld = false;    // between Hold and Release
  bool FLoaded = false;  // held: this thread's copy holds the record as read
  bool FPending = false; // held: a change waits for Release
};

// A view of a published record as an instance for property lists and the service.
template <class T>
  requires PublishedRecord<T>
[[nodiscard]] std::unique_ptr<TRecordObject> InstanceOf(T& record) {
  return std::make_unique<TRecordObject>(ClassOf<T>(), static_cast<void*>(std::addressof(record)));
}

// The record that Object stands for, as T; null when Object is none or stands for a record
// of another type. Reading it may call the getter of the property that holds it.
template <class T>
  requires PublishedRecord<T>
[[nodiscard]] T* RecordAs(TObject* object) {
  if (!object || object->ClassType() != ClassOf<T>()) return nullptr;
  return static_cast<T*>(static_cast<TRecordObject*>(object)->Load());
}

} // namespace platform
