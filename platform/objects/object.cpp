#include "platform/objects/object.h"

#include <array>
#include <atomic>
#include <thread>

#include "platform/objects/live_objects.h"
#include "platform/rtti/registration.h"

namespace platform {
namespace {

// The live objects are kept in Shards tables. A thread that makes objects takes one table for
// its own (until it ends) and enters them there without a lock; shard 0 is shared, under a
// spin lock, by threads that found none free and by a thread past its end. An object's
// number is a count within its table times Shards plus the table's index, so that objects
// made in a row by one thread sit side by side in their table. The count wraps past the
// largest number; Enter passes over one whose slot is taken, so no number is given twice
// while its object lives.
constexpr uint32_t ShardBits = 6;
constexpr uint32_t Shards = 1u << ShardBits;
constexpr uint32_t Counts = 1u << (31 - ShardBits);

struct alignas(64) TShard {
  detail::TLiveObjects Table;
  uint32_t Index = 0;
  std::atomic<bool> Owned{false};
  std::atomic<bool> Locked{false}; // shard 0 only

  void Lock() noexcept {
    while (Locked.exchange(true, std::memory_order_acquire))
      while (Locked.load(std::memory_order_relaxed)) std::this_thread::yield();
  }
  void Unlock() noexcept { Locked.store(false, std::memory_order_release); }
};

// Never destroyed, so that objects outliving static destruction can still leave them.
std::array<TShard, Shards>& LiveObjects() {
  static auto* shards = [] {
    auto* made = new std::array<TShard, Shards>();
    for (uint32_t i = 0; i < Shards; ++i) (*made)[i].Index = i;
    return made;
  }();
  return *shards;
}

thread_local TShard* OwnShard = nullptr;
thread_local bool SharesShard = false; // ended, or found no table free

// Gives the thread's table back when the thread ends.
struct TShardOwnership {
  ~TShardOwnership() {
    if (OwnShard) OwnShard->Owned.store(false, std::memory_order_release);
    OwnShard = nullptr;
    SharesShard = true;
  }
};

// The calling thread's table, taken on first use; null when it must share shard 0.
TShard* ThreadShard() {
  if (OwnShard || SharesShard) return OwnShard;
  auto& shards = LiveObjects();
  for (uint32_t i = 1; i < Shards; ++i) {
    bool owned = false;
    if (!shards[i].Owned.load(std::memory_order_relaxed) &&
        shards[i].Owned.compare_exchange_strong(owned, true, std::memory_order_acquire)) {
      thread_local TShardOwnership ownership;
      OwnShard = &shards[i];
      return OwnShard;
    }
  }
  SharesShard = true;
  return nullptr;
}

int32_t NumberOf(const TShard& shard, int32_t count) noexcept {
  return static_cast<int32_t>(static_cast<uint32_t>(count) << ShardBits | shard.Index);
}

// Enters the object in Shard and returns its number.
int32_t EnterIn(TShard& shard, TObject* object) {
  return NumberOf(shard, shard.Table.Enter(object, static_cast<int32_t>(Counts)));
}

// EnterObject but for its usual case: growth, the first object of a thread, the shared table.
[[gnu::noinline]] int32_t EnterInGeneral(TObject* object) {
  if (TShard* own = OwnShard) return EnterIn(*own, object);
  if (TShard* own = ThreadShard()) return EnterIn(*own, object);
  TShard& shared = LiveObjects()[0];
  shared.Lock();
  try {
    const int32_t number = EnterIn(shared, object);
    shared.Unlock();
    return number;
  } catch (...) {
    shared.Unlock();
    throw;
  }
}

// Enters the object under a number that no live object has, and returns the number. The usual
// case, a free slot in the thread's own table, saves no registers.
int32_t EnterObject(TObject* object) {
  if (TShard* own = OwnShard)
    if (const int32_t count = own->Table.TryEnter(object, static_cast<int32_t>(Counts))) return NumberOf(*own, count);
  return EnterInGeneral(object);
}

// The removal of an object that is not in its home slot of the thread's own table.
[[gnu::noinline]] void LeaveInGeneral(uint32_t number) noexcept {
  const auto count = static_cast<int32_t>(number >> ShardBits);
  TShard* own = OwnShard;
  if (own && own->Index == (number & (Shards - 1))) {
    own->Table.Erase(count);
    return;
  }
  TShard& shard = LiveObjects()[number & (Shards - 1)];
  if (shard.Index == 0) {
    shard.Lock();
    shard.Table.Erase(count);
    shard.Unlock();
  } else {
    shard.Table.EraseRemote(count);
  }
}

} // namespace

TClass PlatformPublished(TObject*) {
  static const TClass cls = TClassBuilder<TObject>(__FILE__).Build();
  return cls;
}

TObject::TObject() : FObjectNumber(EnterObject(this)) {}

TObject::~TObject() {
  const auto number = static_cast<uint32_t>(FObjectNumber.load(std::memory_order_relaxed));
  if (number == 0) return; // made with NumberOnFirstUse and never asked for its number
  TShard* own = OwnShard;
  if (own && own->Index == (number & (Shards - 1)) && own->Table.TryErase(static_cast<int32_t>(number >> ShardBits)))
    return;
  LeaveInGeneral(number);
}

// Two threads that ask at once both enter the object; the one that stores its number first
// wins and the other takes its entry back.
int32_t TObject::TakeNumber() const {
  auto* self = const_cast<TObject*>(this);
  const int32_t number = EnterObject(self);
  int32_t expected = 0;
  if (FObjectNumber.compare_exchange_strong(expected, number, std::memory_order_acq_rel)) return number;
  LeaveInGeneral(static_cast<uint32_t>(number));
  return expected;
}

TObject* TObject::FindObject(int32_t number) noexcept {
  if (number <= 0) return nullptr;
  const auto n = static_cast<uint32_t>(number);
  return LiveObjects()[n & (Shards - 1)].Table.Find(static_cast<int32_t>(n >> ShardBits));
}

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
  const int32_t count = FRefCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
  if (count == 0) delete this;
  return count;
}

PLATFORM_PUBLISH(TPersistent)
PLATFORM_PUBLISH(TInterfacedObject, .Implements<IInterface>())

} // namespace platform
