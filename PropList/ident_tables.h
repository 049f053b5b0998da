#pragma once
// Identifier tables of the property model: names of variant type codes. Internal to the
// property model.

#include <cstdint>

#include "platform/text/text.h"
#include "platform/values/ident_map.h"

namespace proplist::detail {

// Variant type codes and their names, in lookup order.
extern const platform::TIdentMapEntry VariantNames[13];

// The name of a variant type code; empty for a code no row has.
platform::String VariantName(int32_t AType);
// The variant type code of a name (letter case ignored); raises platform::EVariantError for a
// name no row bears, the empty text included.
int32_t VariantType(platform::StringView AName);

} // namespace proplist::detail
