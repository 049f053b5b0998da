#pragma once
// A table of live objects by object number: a direct-mapped array whose slot for a number is
// the number modulo the capacity, with a side map for the numbers whose slot was taken.
// Enter chooses the numbers itself so that each lands in a free slot of its own:
// entering, leaving and finding an object then touch one slot, whatever else is alive, and
// objects made in a row sit side by side. Insert takes any number and is the general form.
//
// One thread at a time owns the table: it alone calls Insert, Enter and Erase, which take no
// lock. Any thread may call Find, and EraseRemote for an object the owner did not free.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace platform {

class TObject;

namespace detail {

class TLiveObjects {
public:
  TLiveObjects();
  ~TLiveObjects();
  TLiveObjects(const TLiveObjects&) = delete;
  TLiveObjects& operator=(const TLiveObjects&) = delete;

  // Enters Object under Number, which must be positive and not in the table. Raises
  // std::bad_alloc when the table cannot grow, leaving it as it was.
  void Insert(int32_t Number, TObject* Object);
  // Enters Object under the next number, counting up from the last one Enter gave and from 1
  // again after Limit - 1, whose slot is free and which is not in the table; returns it.
  // Raises std::bad_alloc when the table cannot grow.
  int32_t Enter(TObject* Object, int32_t Limit);
  // Enter's usual case, inline: no growth due, no side map, the next number below Limit - 1
  // and its slot free. Returns 0, changing nothing, when Enter must run instead.
  int32_t TryEnter(TObject* Object, int32_t Limit) noexcept {
    const std::size_t entered = FEntered.load(std::memory_order_relaxed);
    const int32_t number = FNext;
    if (entered >= FGrowAt || number >= Limit - 1 || FAsideCount.load(std::memory_order_acquire) != 0) return 0;
    Slot& slot = FArray.load(std::memory_order_relaxed)->Home(number);
    if (slot.Number.load(std::memory_order_relaxed) != 0) return 0;
    FNext = number + 1;
    slot.Object.store(Object, std::memory_order_release);
    slot.Number.store(number, std::memory_order_release);
    FEntered.store(entered + 1, std::memory_order_relaxed);
    return number;
  }
  // Removes the entry of Number; a number not in the table does nothing.
  void Erase(int32_t Number) noexcept;
  // Erase's usual case, inline: the entry in its home slot. False, changing nothing, when
  // Erase must run instead.
  bool TryErase(int32_t Number) noexcept {
    Array* array = FArray.load(std::memory_order_relaxed);
    if (!array || Number <= 0) return false;
    Slot& slot = array->Home(Number);
    if (slot.Number.load(std::memory_order_relaxed) != Number) return false;
    slot.Number.store(0, std::memory_order_release);
    slot.Object.store(nullptr, std::memory_order_release);
    FEntered.store(FEntered.load(std::memory_order_relaxed) - 1, std::memory_order_relaxed);
    return true;
  }
  // Erase for a thread that does not own the table, while the owner may be working.
  void EraseRemote(int32_t Number) noexcept;
  // The object entered under Number, or null. From any thread: an entry made or removed
  // while it runs is found or not.
  TObject* Find(int32_t Number) const noexcept;
  // How many objects are entered.
  std::size_t Count() const noexcept;

private:
  struct Slot {
    std::atomic<int32_t> Number{0}; // 0: empty
    std::atomic<TObject*> Object{nullptr};
  };
  struct Array {
    std::size_t Mask;
    std::unique_ptr<Slot[]> Slots;
    Slot& Home(int32_t Number) const noexcept { return Slots[static_cast<uint32_t>(Number) & Mask]; }
  };

  void Reserve();
  void Place(Array& array, int32_t Number, TObject* Object);
  bool EraseAside(int32_t Number) noexcept;

  std::atomic<Array*> FArray{nullptr};
  // Odd while the owner copies the entries into a larger array.
  std::atomic<uint32_t> FGrowth{0};
  // Arrays replaced by a larger one stay until the table goes, for readers still on them.
  std::vector<std::unique_ptr<Array>> FArrays;
  mutable std::mutex FAsideLock;
  std::unordered_map<int32_t, TObject*> FAside;
  std::atomic<std::size_t> FAsideCount{0};
  std::atomic<std::size_t> FEntered{0};      // written by the owner only
  std::atomic<std::size_t> FErasedRemote{0}; // by other threads
  std::size_t FGrowAt = 0;                   // Reserve looks again when FEntered reaches it
  int32_t FNext = 1;
};

} // namespace detail
} // namespace platform
