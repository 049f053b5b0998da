#pragma once
// TList: an ordered list of object references that it does not own.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

template <class T>
class TList {
public:
  // Appends the item and returns its position.
  int32_t Add(T* item) {
    FItems.push_back(item);
    return Count() - 1;
  }
  [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(FItems.size()); }
  // The item at Index, or null when Index is out of range.
  [[nodiscard]] T* Items(int32_t index) const noexcept {
    return index >= 0 && index < Count() ? FItems[static_cast<std::size_t>(index)] : nullptr;
  }
  // The position of the first occurrence, or -1.
  [[nodiscard]] int32_t IndexOf(const T* item) const noexcept {
    auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : static_cast<int32_t>(it - FItems.begin());
  }
  void Clear() noexcept { FItems.clear(); }
  // The item array itself, for sorting in place.
  [[nodiscard]] std::vector<T*>& List() noexcept { return FItems; }
  [[nodiscard]] const std::vector<T*>& List() const noexcept { return FItems; }

private:
  std::vector<T*> FItems;
};

} // namespace platform
