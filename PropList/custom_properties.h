#pragma once
// The registry of custom properties. Internal to the property model.

#include <memory>
#include <vector>

#include "PropList/custom_property_data.h"

namespace proplist::detail {

// The process's list of TCustomPropData records; it owns them.
class TCustomPropertiesList {
public:
  int32_t Count() const noexcept { return static_cast<int32_t>(FItems.size()); }
  // The record at Index, or null when Index is out of range.
  TCustomPropData* Items(int32_t index) const noexcept;
  int32_t Add(std::unique_ptr<TCustomPropData> record);
  // Frees every record, from position 0 upward, and empties the list.
  void Clear() noexcept;

  // The record that applies to instances of AInstanceType under that name (the nearest
  // class wins, then the lower position), or null.
  TCustomPropData* GetPropertyData(platform::TClass AInstanceType, platform::StringView APropName) const;
  // The first record registered for exactly AInstanceType under that name, or null.
  TCustomPropData* FindProperty(platform::TClass AInstanceType, platform::StringView APropName) const;

private:
  std::vector<std::unique_ptr<TCustomPropData>> FItems;
};

// The one registry of the process.
TCustomPropertiesList& CustomProperties();

} // namespace proplist::detail
