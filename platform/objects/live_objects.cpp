// Linear probing with removal marks. Objects are mostly freed in about the order they were
// made, so marks gather at the front of a run of slots; when the slot after a mark is empty
// the marks before it become empty again, and a rehash clears the rest once marks and entries
// fill three quarters of the array. A number goes into the first slot from its home that is
// empty or marked.
#include "platform/objects/live_objects.h"

#include <utility>

namespace platform::detail {

void TLiveObjects::Insert(int32_t Number, TObject* Object) {
  if ((FCount + FRemoved + 1) * 4 > FSlots.size() * 3) {
    const std::size_t size = FSlots.size();
    Rehash(size == 0 ? 1024 : (FCount + 1) * 4 > size ? size * 2 : size);
  }
  std::size_t i = Home(Number);
  while (FSlots[i].Number > 0) i = (i + 1) & FMask;
  if (FSlots[i].Number == Removed) --FRemoved;
  FSlots[i] = Slot{Number, Object};
  ++FCount;
}

void TLiveObjects::Erase(int32_t Number) noexcept {
  if (FSlots.empty() || Number <= 0) return;
  std::size_t i = Home(Number);
  while (FSlots[i].Number != Number) {
    if (FSlots[i].Number == Empty) return;
    i = (i + 1) & FMask;
  }
  --FCount;
  if (FSlots[(i + 1) & FMask].Number != Empty) {
    FSlots[i] = Slot{Removed, nullptr};
    ++FRemoved;
    return;
  }
  // The run ends here: this slot and the marks just before it become empty.
  FSlots[i] = Slot();
  for (i = (i - 1) & FMask; FSlots[i].Number == Removed; i = (i - 1) & FMask) {
    FSlots[i] = Slot();
    --FRemoved;
  }
}

TObject* TLiveObjects::Find(int32_t Number) const noexcept {
  if (FSlots.empty() || Number <= 0) return nullptr;
  for (std::size_t i = Home(Number);; i = (i + 1) & FMask) {
    if (FSlots[i].Number == Number) return FSlots[i].Object;
    if (FSlots[i].Number == Empty) return nullptr;
  }
}

void TLiveObjects::Rehash(std::size_t Capacity) {
  std::vector<Slot> old(Capacity);
  std::swap(old, FSlots);
  FMask = Capacity - 1;
  FRemoved = 0;
  for (const Slot& slot : old) {
    if (slot.Number <= 0) continue;
    std::size_t i = Home(slot.Number);
    while (FSlots[i].Number != Empty) i = (i + 1) & FMask;
    FSlots[i] = slot;
  }
}

} // namespace platform::detail
