#pragma once
// Enumerations of any shape and flag sets: what PLATFORM_ENUM and PLATFORM_FLAGS check when
// the program compiles, the type information they build, and the look-ups of an enumeration's
// names and values that the value codecs, the set text and the property model share.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/rtti/type_records.h"

// A tag of the global namespace. A hook taking it (PlatformTypeInfo(T*, PlatformGlobalScope))
// is found by argument-dependent look-up in T's own namespace and at global scope alike, so
// PLATFORM_ENUM may stand in either.
struct PlatformGlobalScope {};

namespace platform {

// The enumerators of an ordinal type in ascending order of value: an enumeration's names, or
// the numbers MinValue to MaxValue of another ordinal type. 0 for null or another kind.
[[nodiscard]] int32_t EnumeratorCount(PTypeInfo type) noexcept;
// The value of the enumerator at Position (0 to EnumeratorCount - 1) as 64 bits (an unsigned
// 64-bit value as the int64_t of the same bits); 0 outside.
[[nodiscard]] int64_t EnumeratorValue(PTypeInfo type, int32_t position) noexcept;
// The value an enumeration's name stands for, letter case ignored; nothing when no name matches.
[[nodiscard]] std::optional<int64_t> FindEnumerator(PTypeInfo type, StringView name) noexcept;
// The name of an enumeration's value; empty when no enumerator has it.
[[nodiscard]] String EnumeratorName(PTypeInfo type, int64_t value);
// The value as decimal text: unsigned for a type whose values are unsigned 64-bit.
[[nodiscard]] String OrdinalDecimal(PTypeInfo type, int64_t value);

// How many bits a set type's value has: 64 for a flag set over a 64-bit type, 32 otherwise.
[[nodiscard]] int32_t SetWidth(PTypeInfo setType) noexcept;
// The bits of a set type's value that stand for elements; 0 for a type that is no set.
[[nodiscard]] uint64_t SetElementMask(PTypeInfo setType) noexcept;

namespace detail {

template <class E>
using EnumBits = std::make_unsigned_t<std::underlying_type_t<E>>;

// Whether the enumerators are listed in ascending order of value, each value once.
template <class E, std::size_t N>
constexpr bool AscendingValues(const E (&values)[N]) {
  using U = std::underlying_type_t<E>;
  for (std::size_t i = 1; i < N; ++i)
    if (!(static_cast<U>(values[i - 1]) < static_cast<U>(values[i]))) return false;
  return true;
}

// Whether every enumerator is a single bit, listed from the lowest bit up, each bit once.
template <class E, std::size_t N>
constexpr bool AscendingSingleBits(const E (&values)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    const auto bits = static_cast<EnumBits<E>>(values[i]);
    if (!std::has_single_bit(bits)) return false;
    if (i > 0 && !(static_cast<EnumBits<E>>(values[i - 1]) < bits)) return false;
  }
  return true;
}

// The representation of an enumeration's values: its size, signed when the underlying type is
// signed and a value is negative (Values is ascending, so the first is the lowest).
template <class E, std::size_t N>
constexpr TOrdType EnumOrdTypeOf(const E (&values)[N]) {
  using U = std::underlying_type_t<E>;
  const bool negative = std::is_signed_v<U> && static_cast<U>(values[0]) < 0;
  if constexpr (sizeof(U) == 1) return negative ? otSByte : otUByte;
  else if constexpr (sizeof(U) == 2) return negative ? otSWord : otUWord;
  else if constexpr (sizeof(U) == 4) return negative ? otSLong : otULong;
  else return negative ? otSQWord : otUQWord;
}

// The values as 64 bits; an unsigned 64-bit value as the int64_t of the same bits.
template <class E, std::size_t N>
constexpr std::array<int64_t, N> WideValues(const E (&values)[N]) {
  std::array<int64_t, N> wide{};
  for (std::size_t i = 0; i < N; ++i) wide[i] = static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(values[i]));
  return wide;
}

// The bit number of each single-bit enumerator.
template <class E, std::size_t N>
constexpr std::array<int64_t, N> BitNumbers(const E (&values)[N]) {
  std::array<int64_t, N> bits{};
  for (std::size_t i = 0; i < N; ++i) bits[i] = std::countr_zero(static_cast<EnumBits<E>>(values[i]));
  return bits;
}

// The name after the last "::" of a qualified name.
[[nodiscard]] StringView UnqualifiedName(StringView name) noexcept;

// Type information of an enumeration whose names stand for Values (ascending, one each):
// consecutive values of at most 32 bits give MinValue to MaxValue and the names alone; any
// other shape keeps the value of each name in EnumValues.
TTypeInfo MakeEnumType(PTypeInfo self, StringView name, TOrdType ordType, std::span<const int64_t> values,
                       std::vector<ShortString> names);
// Type information of a flag set: a set (tkSet) whose element of bit number b is the
// enumerator with that bit, its element type an enumeration of the bit numbers.
TTypeInfo MakeFlagElementType(PTypeInfo self, StringView name, std::span<const int64_t> bitNumbers,
                              std::vector<ShortString> names);
TTypeInfo MakeFlagSetType(StringView name, TOrdType ordType, PTypeInfo elementType);

} // namespace detail

} // namespace platform
