#pragma once
// Modal results by name: "mrNone" to "mrYesToAll" for the codes 0 to 14.

#include <cstdint>
#include <span>

#include "platform/text/text.h"
#include "platform/values/ident_map.h"

namespace platform {

// Modal results 0 to 14 and their names, in lookup order.
std::span<const TIdentMapEntry> ModalResultIdents() noexcept;

// The name of a modal result into Ident and true; false with Ident untouched when it has none.
bool ModalResultToIdent(int32_t modalResult, String& ident);
// The name of a modal result, or its signed decimal form when it has none.
String ModalResultToString(int32_t modalResult);
// The modal result of a name (letter case ignored), else the text read as a decimal integer;
// raises EConvertError for a text that is neither.
int32_t StringToModalResult(StringView ident);

} // namespace platform
