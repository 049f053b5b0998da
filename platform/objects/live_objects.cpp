// Linear probing with backward-shift deletion: no tombstones, so a look-up stops at the first
// empty slot however many objects came and went. The table stays at most half full.
#include "platform/objects/live_objects.h"

#include <bit>
#include <utility>

namespace platform::detail {

bool TLiveObjects::Insert(int32_t Number, TObject* Object) {
  if ((FCount + 1) * 2 > FSlots.size()) Rehash(FSlots.empty() ? 1024 : FSlots.size() * 2);
  std::size_t i = Home(Number);
  for (; FSlots[i].Number != 0; i = (i + 1) & FMask)
    if (FSlots[i].Number == Number) return false;
  FSlots[i] = Slot{Number, Object};
  ++FCount;
  return true;
}

void TLiveObjects::Erase(int32_t Number) noexcept {
  if (FSlots.empty()) return;
  std::size_t i = Home(Number);
  while (FSlots[i].Number != Number) {
    if (FSlots[i].Number == 0) return;
    i = (i + 1) & FMask;
  }
  // Moves each later entry of the run back into the gap when its home lies at or before it.
  for (std::size_t j = (i + 1) & FMask;; j = (j + 1) & FMask) {
    if (FSlots[j].Number == 0) break;
    const std::size_t home = Home(FSlots[j].Number);
    const bool movable = i <= j ? (home <= i || home > j) : (home <= i && home > j);
    if (movable) {
      FSlots[i] = FSlots[j];
      i = j;
    }
  }
  FSlots[i] = Slot();
  --FCount;
}

TObject* TLiveObjects::Find(int32_t Number) const noexcept {
  if (FSlots.empty() || Number == 0) return nullptr;
  for (std::size_t i = Home(Number);; i = (i + 1) & FMask) {
    if (FSlots[i].Number == Number) return FSlots[i].Object;
    if (FSlots[i].Number == 0) return nullptr;
  }
}

void TLiveObjects::Rehash(std::size_t Capacity) {
  std::vector<Slot> old(Capacity);
  std::swap(old, FSlots);
  FMask = Capacity - 1;
  FShift = 32 - std::countr_zero(Capacity);
  for (const Slot& slot : old) {
    if (slot.Number == 0) continue;
    std::size_t i = Home(slot.Number);
    while (FSlots[i].Number != 0) i = (i + 1) & FMask;
    FSlots[i] = slot;
  }
}

} // namespace platform::detail
