#pragma once
// The text form of set values, "[a,b]", shared by set properties and their element items.

#include <cstdint>

#include "platform/rtti/type_records.h"
#include "platform/text/text.h"

namespace platform {

// The elements of a set type whose bits a set value can hold: Low to High, within 0 to 31.
struct TSetRange {
  PTypeInfo Element = nullptr;
  int64_t Low = 0;
  int64_t High = -1;
};

// The range of a set type's element type (nothing for a type that is no set).
[[nodiscard]] TSetRange SetRangeOf(PTypeInfo SetType) noexcept;

// The bits of a set value as "[a,b]": the element of value v is bit v.
[[nodiscard]] String SetToText(uint32_t Bits, const TSetRange& Range);
// Reads "a,b" or "[a,b]" (one optional bracket at each end) as set bits. A piece that names
// no element in the range raises EConvertError naming the piece, the set type and the nearest
// element name when one is close.
uint32_t TextToSet(StringView Text, const TSetRange& Range, StringView SetTypeName);

} // namespace platform
