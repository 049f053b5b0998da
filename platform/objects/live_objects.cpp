// A slot is written number last on entry and object last on removal, each store a release,
// and Find reads number, object, number with acquires: when both readings of the number
// agree, the object read between them is the one entered under it (a number comes back only
// after its whole range has been handed out). The array doubles once entries fill three
// quarters of it; entries whose slots clash in the larger array go to the side map, which
// stays empty while numbers come through Enter. The owner writes only empty slots and its own
// entries, so it needs no lock; another thread's removal clears a slot and then checks that
// no copy into a larger array began meanwhile, and clears the copy too when one did.
#include "platform/objects/live_objects.h"

#include <thread>
#include <utility>

namespace platform::detail {
namespace {

constexpr std::size_t FirstCapacity = 64;

} // namespace

TLiveObjects::TLiveObjects() = default;

TLiveObjects::~TLiveObjects() = default;

std::size_t TLiveObjects::Count() const noexcept {
  return FEntered.load(std::memory_order_relaxed) - FErasedRemote.load(std::memory_order_relaxed);
}

// Under FAsideLock when the slot is taken.
void TLiveObjects::Place(Array& array, int32_t Number, TObject* Object) {
  Slot& slot = array.Home(Number);
  if (slot.Number.load(std::memory_order_relaxed) == 0) {
    slot.Object.store(Object, std::memory_order_release);
    slot.Number.store(Number, std::memory_order_release);
    return;
  }
  FAside.emplace(Number, Object);
  FAsideCount.store(FAside.size(), std::memory_order_release);
}

// Makes room for one more entry; the larger array is filled before it is published.
void TLiveObjects::Reserve() {
  Array* current = FArray.load(std::memory_order_relaxed);
  const std::size_t capacity = current ? current->Mask + 1 : 0;
  const std::size_t count = Count();
  if ((count + 1) * 4 <= capacity * 3) {
    FGrowAt = FEntered.load(std::memory_order_relaxed) + capacity * 3 / 4 - count;
    return;
  }
  const std::size_t grown = capacity == 0 ? FirstCapacity : capacity * 2;
  auto array = std::make_unique<Array>(Array{grown - 1, std::make_unique<Slot[]>(grown)});
  FArrays.reserve(FArrays.size() + 1);
  const std::lock_guard lock(FAsideLock);
  std::unordered_map<int32_t, TObject*> aside;
  std::swap(aside, FAside);
  const uint32_t growth = FGrowth.load(std::memory_order_relaxed);
  FGrowth.store(growth + 1, std::memory_order_seq_cst);
  try {
    for (std::size_t i = 0; i < capacity; ++i) {
      const int32_t number = current->Slots[i].Number.load(std::memory_order_seq_cst);
      if (number != 0) Place(*array, number, current->Slots[i].Object.load(std::memory_order_acquire));
    }
    for (const auto& [number, object] : aside) Place(*array, number, object);
  } catch (...) {
    FAside = std::move(aside);
    FAsideCount.store(FAside.size(), std::memory_order_release);
    FGrowth.store(growth + 2, std::memory_order_release);
    throw;
  }
  FArray.store(array.get(), std::memory_order_release);
  FArrays.push_back(std::move(array));
  FGrowth.store(growth + 2, std::memory_order_release);
  FGrowAt = FEntered.load(std::memory_order_relaxed) + grown * 3 / 4 - count;
}

void TLiveObjects::Insert(int32_t Number, TObject* Object) {
  Reserve();
  {
    const std::lock_guard lock(FAsideLock);
    Place(*FArray.load(std::memory_order_relaxed), Number, Object);
  }
  FEntered.store(FEntered.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

int32_t TLiveObjects::Enter(TObject* Object, int32_t Limit) {
  if (FEntered.load(std::memory_order_relaxed) >= FGrowAt) Reserve();
  const Array& array = *FArray.load(std::memory_order_relaxed);
  const bool aside = FAsideCount.load(std::memory_order_acquire) != 0;
  for (;;) {
    const int32_t number = FNext;
    FNext = number >= Limit - 1 ? 1 : number + 1;
    Slot& slot = array.Home(number);
    if (slot.Number.load(std::memory_order_relaxed) != 0) continue;
    if (aside) {
      const std::lock_guard lock(FAsideLock);
      if (FAside.contains(number)) continue;
    }
    slot.Object.store(Object, std::memory_order_release);
    slot.Number.store(number, std::memory_order_release);
    FEntered.store(FEntered.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    return number;
  }
}

bool TLiveObjects::EraseAside(int32_t Number) noexcept {
  if (FAsideCount.load(std::memory_order_acquire) == 0) return false;
  const std::lock_guard lock(FAsideLock);
  if (FAside.erase(Number) == 0) return false;
  FAsideCount.store(FAside.size(), std::memory_order_release);
  return true;
}

void TLiveObjects::Erase(int32_t Number) noexcept {
  Array* array = FArray.load(std::memory_order_relaxed);
  if (!array || Number <= 0) return;
  Slot& slot = array->Home(Number);
  if (slot.Number.load(std::memory_order_relaxed) == Number) {
    slot.Number.store(0, std::memory_order_release);
    slot.Object.store(nullptr, std::memory_order_release);
  } else if (!EraseAside(Number)) {
    return;
  }
  FEntered.store(FEntered.load(std::memory_order_relaxed) - 1, std::memory_order_relaxed);
}

void TLiveObjects::EraseRemote(int32_t Number) noexcept {
  if (Number <= 0) return;
  bool erased = false;
  for (;;) {
    const uint32_t growth = FGrowth.load(std::memory_order_seq_cst);
    if (growth % 2 != 0) {
      std::this_thread::yield();
      continue;
    }
    Array* array = FArray.load(std::memory_order_acquire);
    if (!array) return;
    Slot& slot = array->Home(Number);
    if (slot.Number.load(std::memory_order_acquire) != Number) {
      if (EraseAside(Number)) erased = true;
      break;
    }
    slot.Number.store(0, std::memory_order_seq_cst);
    slot.Object.store(nullptr, std::memory_order_release);
    erased = true;
    if (FGrowth.load(std::memory_order_seq_cst) == growth) break;
  }
  if (erased) FErasedRemote.fetch_add(1, std::memory_order_relaxed);
}

TObject* TLiveObjects::Find(int32_t Number) const noexcept {
  const Array* array = FArray.load(std::memory_order_acquire);
  if (!array || Number <= 0) return nullptr;
  const Slot& slot = array->Home(Number);
  if (slot.Number.load(std::memory_order_acquire) == Number) {
    TObject* object = slot.Object.load(std::memory_order_acquire);
    if (slot.Number.load(std::memory_order_acquire) == Number) return object;
  }
  if (FAsideCount.load(std::memory_order_acquire) == 0) return nullptr;
  const std::lock_guard lock(FAsideLock);
  const auto it = FAside.find(Number);
  return it == FAside.end() ? nullptr : it->second;
}

} // namespace platform::detail
