/*
 * Searches a table from its first row, by value or by name, so row order decides between
 * duplicates.
 */
#include "platform/values/ident_map.h"

namespace platform {

bool IntToIdent(int32_t value, String& ident, std::span<const TIdentMapEntry> map) {
  for (const TIdentMapEntry& row : map) {
    if (row.Value == value) {
      ident = String(row.Name);
      return true;
    }
  }
  return false;
}

bool IdentToInt(StringView ident, int32_t& value, std::span<const TIdentMapEntry> map) noexcept {
  // Tested first, so even a row with an empty name could not match.
  if (ident.empty()) return false;
  for (const TIdentMapEntry& row : map) {
    if (SameText(row.Name, ident)) {
      value = row.Value;
      return true;
    }
  }
  return false;
}

} // namespace platform
