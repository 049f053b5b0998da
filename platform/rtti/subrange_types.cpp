/*
 * Fills the record of an integer sub-range with bounds that PLATFORM_SUBRANGE has already checked
 * at compile time.
 */
#include "platform/rtti/subrange_types.h"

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

} // namespace platform::detail
