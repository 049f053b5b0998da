#pragma once
// TRecordObject: a record (a class or struct published from outside, no TObject) seen as an
// object, so that accessors, the type-information service, property lists and form code take it
// as they take any instance. InstanceOf makes one for a record of the program's own.

#include <memory>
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
  // for a record behind a pointer that holds none. A field of an object that is no record
  // stays where it is, so its address is kept after the first Load; the record a pointer
  // points to may change, so its address is not.
  [[nodiscard]] void* Load() { return FAddress ? FAddress : LoadInGeneral(); }
  // Writes a change back to where the record came from, up the chain of owners; raises
  // EPropertyError when the property holding it is read-only, and passes on a setter's refusal.
  // A writable field of an object that is no record has nothing to write back, which the first
  // Commit learns.
  void Commit() {
    if (!FCommitsNothing) CommitInGeneral();
  }

private:
  void* LoadInGeneral();
  void CommitInGeneral();

  TClass FClass;
  void* FAddress = nullptr;
  TObject* FOwner = nullptr;
  PPropInfo FProp = nullptr;
  void* FCopy = nullptr;
  bool FCommitsNothing = false;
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
