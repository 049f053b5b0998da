#include "platform/objects/object.h"

#include <limits>

#include "platform/objects/live_objects.h"
#include "platform/rtti/registration.h"

namespace platform {
namespace {

// The live objects by number. Never destroyed, so that objects outliving static
// destruction can still leave it.
detail::TLiveObjects& LiveObjects() {
  static auto* table = new detail::TLiveObjects();
  return *table;
}

// Enters the object under the next number that no live object has, and returns the number.
// Numbers rise from 1; only once they have wrapped past the largest can one still be taken.
int32_t EnterObject(TObject* object) {
  static int32_t last = 0;
  static bool wrapped = false;
  auto& table = LiveObjects();
  do {
    if (last == std::numeric_limits<int32_t>::max()) {
      last = 0;
      wrapped = true;
    }
    ++last;
  } while (wrapped && table.Find(last));
  table.Insert(last, object);
  return last;
}

} // namespace

TClass TObject::StaticClass() {
  static const TClass cls = TClassBuilder<TObject>(__FILE__).Build();
  return cls;
}

TObject::TObject() : FObjectNumber(EnterObject(this)) {}

TObject::~TObject() { LiveObjects().Erase(FObjectNumber); }

TObject* TObject::FindObject(int32_t number) noexcept { return LiveObjects().Find(number); }

bool TObject::GetInterface(const TGUID& iid, IInterfacePtr& out) {
  if (const TInterfaceEntry* entry = ClassType()->FindInterface(iid)) {
    out = IInterfacePtr(entry->Cast(*this));
    return static_cast<bool>(out);
  }
  if (iid == IInterface::IID) {
    out = IInterfacePtr(dynamic_cast<IInterface*>(this));
    return static_cast<bool>(out);
  }
  out.reset();
  return false;
}

void TPersistent::Assign(TPersistent* source) {
  const String from = source ? source->ClassName().str() : String(u"nil");
  throw EConvertError(u"Cannot assign a " + from + u" to a " + ClassName().str());
}

int32_t TInterfacedObject::_Release() noexcept {
  const int32_t count = --FRefCount;
  if (count == 0) delete this;
  return count;
}

PLATFORM_PUBLISH(TPersistent)
PLATFORM_PUBLISH(TInterfacedObject, .Implements<IInterface>())

} // namespace platform
