#pragma once
// The table of live objects by object number: an open-addressing hash table that stores its
// entries in one array, so that entering and leaving it allocates nothing but the array's
// occasional growth. Numbers come in sequence, so a number's home slot is the number itself
// modulo the capacity: the objects of one tree sit side by side, which keeps a large tree's
// entries in few cache lines.

#include <cstdint>
#include <vector>

namespace platform {

class TObject;

namespace detail {

class TLiveObjects {
public:
  // Enters Object under Number, which must be positive and not in the table. Raises
  // std::bad_alloc when the table cannot grow, leaving it as it was.
  void Insert(int32_t Number, TObject* Object);
  // Removes the entry of Number; a number not in the table does nothing.
  void Erase(int32_t Number) noexcept;
  // The object entered under Number, or null.
  TObject* Find(int32_t Number) const noexcept;
  // How many objects are entered.
  std::size_t Count() const noexcept { return FCount; }

private:
  static constexpr int32_t Empty = 0;
  static constexpr int32_t Removed = -1; // a slot left by Erase, which look-ups step over

  struct Slot {
    int32_t Number = Empty;
    TObject* Object = nullptr;
  };

  std::size_t Home(int32_t Number) const noexcept { return static_cast<uint32_t>(Number) & FMask; }
  void Rehash(std::size_t Capacity);

  std::vector<Slot> FSlots;
  std::size_t FMask = 0;
  std::size_t FCount = 0;
  std::size_t FRemoved = 0;
};

} // namespace detail
} // namespace platform
