#pragma once
// The text form of set values, "[a,b]", shared by set properties and their element items.

#include <cstdint>
#include <optional>

#include "platform/rtti/type_records.h"
#include "platform/text/text.h"

namespace platform {

// The elements of a set type whose bits a set value can hold: those of its element type whose
// values lie within the value's Width bits (32, or 64 for a flag set over a 64-bit type).
struct TSetRange {
  PTypeInfo Element = nullptr;
  int32_t Width = 0;
};

// The range of a set type's element type (nothing for a type that is no set).
[[nodiscard]] TSetRange SetRangeOf(PTypeInfo SetType) noexcept;

// The name of the element of value E: empty when E is no element within the range.
[[nodiscard]] String SetElementName(const TSetRange& Range, int64_t E);
// The element a name stands for (an enumeration's name, letter case ignored; a number for an
// integer element type, which raises EConvertError for a text that is none); nothing when it
// names no element within the range.
[[nodiscard]] std::optional<int64_t> SetElementOf(const TSetRange& Range, StringView Name);

// The bits of a set value as "[a,b]": the element of value v is bit v.
[[nodiscard]] String SetToText(uint64_t Bits, const TSetRange& Range);
// Reads "a,b" or "[a,b]" (one optional bracket at each end) as set bits. A piece that names
// no element in the range raises EConvertError naming the piece, the set type and the nearest
// element name when one is close.
uint64_t TextToSet(StringView Text, const TSetRange& Range, StringView SetTypeName);

} // namespace platform
