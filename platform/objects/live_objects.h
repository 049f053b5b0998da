#pragma once
// The table of live objects by object number: an open-addressing hash table that stores its
// entries in one array, so that entering and leaving it allocates nothing but the array's
// occasional growth. Numbers come in sequence, and live objects hold long runs of them, so a
// number's home slot is a multiplicative hash of it: the runs of occupied slots stay short.

#include <cstdint>
#include <vector>

namespace platform {

class TObject;

namespace detail {

class TLiveObjects {
public:
  // Enters Object under Number, which must be positive, and answers true; answers false and
  // changes nothing when Number is taken. Raises std::bad_alloc when the table cannot grow,
  // leaving it as it was.
  bool Insert(int32_t Number, TObject* Object);
  // Removes the entry of Number; a number not in the table does nothing.
  void Erase(int32_t Number) noexcept;
  // The object entered under Number, or null.
  TObject* Find(int32_t Number) const noexcept;
  // How many objects are entered.
  std::size_t Count() const noexcept { return FCount; }

private:
  struct Slot {
    int32_t Number = 0;  // 0: empty
    TObject* Object = nullptr;
  };

  std::size_t Home(int32_t Number) const noexcept {
    return static_cast<std::size_t>((static_cast<uint32_t>(Number) * 2654435769u) >> FShift);
  }
  void Rehash(std::size_t Capacity);

  std::vector<Slot> FSlots;
  std::size_t FMask = 0;
  int FShift = 32;  // 32 - log2 of the capacity
  std::size_t FCount = 0;
};

} // namespace detail
} // namespace platform
