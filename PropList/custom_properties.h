#pragma once
// The registry of custom properties. Internal to the property model.

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "PropList/custom_property_data.h"

namespace proplist::detail {

// The process's list of TCustomPropData records; it owns them. Records are added from any
// thread and read from any thread without a lock: each addition publishes a new list of the
// records (replaced lists stay until Clear). Clear frees the records and must not run while
// another thread uses the registry or a tree made with its records.
class TCustomPropertiesList {
public:
  int32_t Count() const noexcept { return static_cast<int32_t>(Records().size()); }
  // The record at Index, or null when Index is out of range.
  TCustomPropData* Items(int32_t index) const noexcept;
  int32_t Add(std::unique_ptr<TCustomPropData> record);
  // Adds the record unless one for the same class and name (letter case ignored) is there;
  // null then, and the record is freed.
  TCustomPropData* AddNew(std::unique_ptr<TCustomPropData> record);
  // Frees every record, from position 0 upward, and empties the list.
  void Clear() noexcept;

  // The record that applies to instances of AInstanceType under that name (the nearest
  // class wins, then the lower position), or null.
  TCustomPropData* GetPropertyData(platform::TClass AInstanceType, platform::StringView APropName) const;
  // The first record registered for exactly AInstanceType under that name, or null.
  TCustomPropData* FindProperty(platform::TClass AInstanceType, platform::StringView APropName) const;

private:
  using TRecords = std::vector<TCustomPropData*>;
  const TRecords& Records() const noexcept {
    const TRecords* records = FCurrent.load(std::memory_order_acquire);
    return records ? *records : FNone;
  }
  // Publishes the current records with Record added; the caller holds FLock.
  int32_t Publish(std::unique_ptr<TCustomPropData> record);

  std::mutex FLock;
  std::vector<std::unique_ptr<TCustomPropData>> FItems;
  std::vector<std::unique_ptr<const TRecords>> FLists;
  std::atomic<const TRecords*> FCurrent{nullptr};
  TRecords FNone;
};

// The one registry of the process.
TCustomPropertiesList& CustomProperties();

} // namespace proplist::detail
