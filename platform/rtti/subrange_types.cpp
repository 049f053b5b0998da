/*
 * Fills the type information behind the PLATFORM_SUBRANGE and PLATFORM_ENUM_FROM macros, which
 * check the bounds at compile time before calling in here.
 */
#include "platform/rtti/subrange_types.h"

#include <utility>

namespace platform::detail {

TTypeInfo MakeSubrangeType(StringView name, TOrdType ordType, int32_t min, int32_t max) {
  TTypeInfo info;
  info.Kind = tkInteger;
  info.Name = name;
  info.Data.OrdType = ordType;
  info.Data.MinValue = min;
  info.Data.MaxValue = max;
  return info;
}

TTypeInfo MakeEnumTypeFrom(PTypeInfo self, StringView name, TOrdType ordType, int32_t first,
                           std::vector<ShortString> names) {
  TTypeInfo info = MakeEnumType(self, name, ordType, std::move(names));
  info.Data.MinValue = first;
  // Added in 64 bits, since first plus the count can pass int32_t before the 1 comes off; first 3
  // with 4 names gives 3 to 6.
  info.Data.MaxValue = static_cast<int32_t>(int64_t{first} + static_cast<int64_t>(info.Data.EnumNames.size()) - 1);
  return info;
}

} // namespace platform::detail
