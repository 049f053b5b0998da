/*
 * Builds the type information of enumerations and flag sets and answers look-ups by position, name
 * and value. The builders choose between two shapes: bounds plus names when the values run without
 * gaps in at most 32 bits, or one value per name in EnumValues. An empty EnumValues tells the
 * look-ups to count up from the lower bound instead. EnumNames and EnumValues must stay parallel,
 * since one index serves both.
 */
#include "platform/rtti/enum_types.h"

#include <limits>
#include <utility>

#include "platform/text/numbers.h"

namespace platform {
namespace {

// Whether the ordinal type's names stand for MinValue to MaxValue in order.
bool Consecutive(const TTypeData& data) noexcept { return data.EnumValues.empty(); }

int64_t Low(const TTypeData& data) noexcept { return WidenOrdinal(data.OrdType, data.MinValue); }
int64_t High(const TTypeData& data) noexcept { return WidenOrdinal(data.OrdType, data.MaxValue); }

bool IsOrdinalType(PTypeInfo type) noexcept { return type && IsOrdinalKind(type->Kind) && type->Kind != tkSet; }

// A 64-bit value held to 32 bits, for MinValue and MaxValue.
int32_t Held(int64_t value) noexcept {
  constexpr int64_t low = std::numeric_limits<int32_t>::min();
  constexpr int64_t high = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value < low ? low : value > high ? high : value);
}

} // namespace

int32_t EnumeratorCount(PTypeInfo type) noexcept {
  if (!IsOrdinalType(type)) return 0;
  const TTypeData& data = type->Data;
  if (type->Kind == tkEnumeration) return static_cast<int32_t>(data.EnumNames.size());
  // A range of 0 to 255 counts 256. One with more than 2147483647 numbers, such as the whole
  // 32-bit range, does not fit the result and counts as 0.
  const int64_t count = High(data) - Low(data) + 1;
  return count <= 0 ? 0 : static_cast<int32_t>(count > std::numeric_limits<int32_t>::max() ? 0 : count);
}

int64_t EnumeratorValue(PTypeInfo type, int32_t position) noexcept {
  // The count is 0 for null, so this test also guards the dereference and keeps the index inside
  // EnumValues.
  if (position < 0 || position >= EnumeratorCount(type)) return 0;
  const TTypeData& data = type->Data;
  if (Consecutive(data)) return Low(data) + position;
  return data.EnumValues[static_cast<std::size_t>(position)];
}

std::optional<int64_t> FindEnumerator(PTypeInfo type, StringView name) noexcept {
  if (!type || type->Kind != tkEnumeration) return std::nullopt;
  const TTypeData& data = type->Data;
  for (std::size_t i = 0; i < data.EnumNames.size(); ++i)
    if (SameText(data.EnumNames[i], name))
      return Consecutive(data) ? Low(data) + static_cast<int64_t>(i) : data.EnumValues[i];
  return std::nullopt;
}

String EnumeratorName(PTypeInfo type, int64_t value) {
  if (!type || type->Kind != tkEnumeration) return {};
  const TTypeData& data = type->Data;
  if (Consecutive(data)) {
    // The bounds test must come first because the difference becomes the index: with names for 3
    // to 5, value 4 takes EnumNames[1].
    if (value < Low(data) || value > High(data)) return {};
    return data.EnumNames[static_cast<std::size_t>(value - Low(data))].str();
  }
  for (std::size_t i = 0; i < data.EnumValues.size(); ++i)
    if (data.EnumValues[i] == value) return data.EnumNames[i].str();
  return {};
}

String OrdinalDecimal(PTypeInfo type, int64_t value) {
  if (type && type->Data.OrdType == otUQWord) return UIntToStr(static_cast<uint64_t>(value));
  return IntToStr(value);
}

int32_t SetWidth(PTypeInfo setType) noexcept {
  return setType && setType->Kind == tkSet && IsWideOrdType(setType->Data.OrdType) ? 64 : 32;
}

uint64_t SetElementMask(PTypeInfo setType) noexcept {
  if (!setType || setType->Kind != tkSet) return 0;
  const PTypeInfo element = setType->Data.CompType;
  const int32_t width = SetWidth(setType);
  uint64_t mask = 0;
  for (int32_t i = 0, count = EnumeratorCount(element); i < count; ++i) {
    const int64_t bit = EnumeratorValue(element, i);
    // Elements 0 and 2 give mask 5. A bit number outside the width is skipped, as shifting by 64
    // or more is undefined.
    if (bit >= 0 && bit < width) mask |= uint64_t{1} << bit;
  }
  return mask;
}

namespace detail {

StringView UnqualifiedName(StringView name) noexcept {
  const std::size_t colons = name.rfind(u"::");
  if (colons != StringView::npos) name.remove_prefix(colons + 2);
  while (!name.empty() && name.front() == u' ') name.remove_prefix(1);
  return name;
}

TTypeInfo MakeEnumType(PTypeInfo self, StringView name, TOrdType ordType, std::span<const int64_t> values,
                       std::vector<ShortString> names) {
  TTypeInfo info;
  info.Kind = tkEnumeration;
  info.Name = UnqualifiedName(name);
  info.Data.OrdType = ordType;
  info.Data.BaseType = self;
  info.Data.EnumNames = std::move(names);
  if (values.empty()) {
    info.Data.MaxValue = -1;
    return info;
  }
  // Starts false for 64-bit types, so they list their values even without gaps: MinValue and
  // MaxValue have only 32 bits.
  bool consecutive = !IsWideOrdType(ordType);
  for (std::size_t i = 1; consecutive && i < values.size(); ++i)
    consecutive = values[i] == values[0] + static_cast<int64_t>(i);
  const int64_t low = values.front();
  const int64_t high = values.back();
  if (consecutive || !IsWideOrdType(ordType)) {
    // 32-bit values: a 32-bit unsigned type keeps its bounds as their bits, as Cardinal does.
    info.Data.MinValue = static_cast<int32_t>(static_cast<uint32_t>(low));
    info.Data.MaxValue = static_cast<int32_t>(static_cast<uint32_t>(high));
  } else {
    const bool unsignedBits = ordType == otUQWord;
    // Under otUQWord a negative number stands for 2^63 or more, so it is held to the int32_t
    // maximum, not the minimum. The exact bounds go to the Int64 fields.
    info.Data.MinValue = unsignedBits && low < 0 ? std::numeric_limits<int32_t>::max() : Held(low);
    info.Data.MaxValue = unsignedBits && high < 0 ? std::numeric_limits<int32_t>::max() : Held(high);
    info.Data.MinInt64Value = low;
    info.Data.MaxInt64Value = high;
  }
  // Values 1, 2, 4 are listed here; 3, 4, 5 are not, as they follow from MinValue 3.
  if (!consecutive) info.Data.EnumValues.assign(values.begin(), values.end());
  return info;
}

TTypeInfo MakeFlagElementType(PTypeInfo self, StringView name, std::span<const int64_t> bitNumbers,
                              std::vector<ShortString> names) {
  // Bit numbers run from 0 to 63, so otUByte fits flags of any size. Flags 1, 2, 8 become 0, 1, 3
  // and keep EnumValues for the gap.
  return MakeEnumType(self, name, otUByte, bitNumbers, std::move(names));
}

TTypeInfo MakeFlagSetType(StringView name, TOrdType ordType, PTypeInfo elementType) {
  TTypeInfo info;
  info.Kind = tkSet;
  info.Name = UnqualifiedName(name);
  // Signedness is dropped so that the top flag is an ordinary bit; SetWidth reads the width from
  // here.
  info.Data.OrdType = IsWideOrdType(ordType) ? otUQWord : otULong;
  info.Data.CompType = elementType;
  return info;
}

} // namespace detail

} // namespace platform
