#pragma once
// Identifier tables of the property model: names of variant type codes and of modal
// results, and shortcut codes from a key and a shift state. Internal to the property model.

#include <cstdint>

#include "platform/values/ident_map.h"
#include "platform/values/shift_state.h"
#include "platform/text/text.h"
#include "platform/rtti/well_known.h"

namespace proplist::detail {

// Variant type codes and their names, in lookup order.
extern const platform::TIdentMapEntry VariantNames[13];
// Modal results 0 to 14 and their names, in lookup order.
extern const platform::TIdentMapEntry ModalResults[15];

// The name of a variant type code; empty for a code no row has.
platform::String VariantName(int32_t AType);
// The variant type code of a name (letter case ignored); raises platform::EVariantError for a
// name no row bears, the empty text included.
int32_t VariantType(platform::StringView AName);

// The name of a modal result into Ident and true; false with Ident untouched when it has none.
bool ModalResultToIdent(int32_t ModalResult, platform::String& Ident);
// The name of a modal result, or its signed decimal form when it has none.
platform::String ModalResultToString(int32_t ModalResult);
// The modal result of a name (letter case ignored), else the text read as a decimal integer;
// raises platform::EConvertError for a text that is neither.
int32_t StringToModalResult(platform::StringView Ident);

// The shortcut of a key code below 256 with Shift, Ctrl and Alt from Shift; 0 for a larger key.
platform::TShortCut ShortCut(uint16_t Key, platform::TShiftState Shift);

} // namespace proplist::detail
