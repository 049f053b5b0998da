#pragma once
// Integer sub-range types (PLATFORM_SUBRANGE) and enumerations whose first value is not 0
// (PLATFORM_ENUM_FROM): their type information reports the bounds, and a write outside them
// is refused.

#include <concepts>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/rtti/type_declarations.h"

namespace platform::detail {

template <class T>
concept SubrangeBase = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                       !std::same_as<T, char16_t> && sizeof(T) <= 4;

// The ordinal type of a C++ integer type of up to 32 bits.
template <SubrangeBase T>
constexpr TOrdType IntegerOrdType() {
  if constexpr (sizeof(T) == 1) return std::is_signed_v<T> ? otSByte : otUByte;
  else if constexpr (sizeof(T) == 2) return std::is_signed_v<T> ? otSWord : otUWord;
  else return std::is_signed_v<T> ? otSLong : otULong;
}

// Whether Min to Max is a range that Base holds and that fits the 32-bit bounds of type data.
template <SubrangeBase Base>
constexpr bool SubrangeFits(long long min, long long max) {
  return min <= max && min >= static_cast<long long>(std::numeric_limits<Base>::min()) &&
         max <= static_cast<long long>(std::numeric_limits<Base>::max()) &&
         min >= std::numeric_limits<int32_t>::min() && max <= std::numeric_limits<int32_t>::max();
}

// Whether the enumerators follow each other by one from the first, which is 0 or more.
template <class E, std::size_t N>
constexpr bool ConsecutiveFromFirst(const E (&values)[N]) {
  using U = std::underlying_type_t<E>;
  const long long first = static_cast<long long>(static_cast<U>(values[0]));
  if (first < 0 || first + static_cast<long long>(N) - 1 > std::numeric_limits<int32_t>::max()) return false;
  for (std::size_t i = 0; i < N; ++i)
    if (static_cast<long long>(static_cast<U>(values[i])) != first + static_cast<long long>(i)) return false;
  return true;
}

// Type information of an integer sub-range type.
TTypeInfo MakeSubrangeType(StringView name, TOrdType ordType, int32_t min, int32_t max);

} // namespace platform::detail

// Declares Name as an integer type of the representation of Base that holds Min to Max
// only: PLATFORM_SUBRANGE(TMonth, uint8_t, 1, 12). A value is written Name(3).
#define PLATFORM_SUBRANGE(Name, Base, Min, Max)                                                                       \
  enum class Name : Base {};                                                                                          \
  static_assert(::platform::detail::SubrangeFits<Base>(Min, Max),                                                     \
                "PLATFORM_SUBRANGE(" #Name "): Min to Max must be a range that " #Base " holds");                     \
  inline ::platform::PTypeInfo PlatformTypeInfo(Name*) {                                                              \
    static const ::platform::TTypeInfo info = ::platform::detail::MakeSubrangeType(                                   \
        u"" #Name, ::platform::detail::IntegerOrdType<Base>(), static_cast<int32_t>(Min), static_cast<int32_t>(Max)); \
    return &info;                                                                                                     \
  }

// Gives an enumeration whose enumerators run by one from a first value of 0 or more its type
// information, where PLATFORM_ENUM may stand; list every enumerator in order:
// PLATFORM_ENUM_FROM(TPriority, prLow, prHigh).
#define PLATFORM_ENUM_FROM(Enum, ...)                                                                       \
  inline ::platform::PTypeInfo PlatformTypeInfo(Enum*, ::PlatformGlobalScope) {                             \
    using enum Enum;                                                                                        \
    static constexpr Enum values[] = {__VA_ARGS__};                                                         \
    static_assert(::platform::detail::ConsecutiveFromFirst(values),                                         \
                  "PLATFORM_ENUM_FROM(" #Enum                                                               \
                  "): list every enumerator in order, each one more "                                       \
                  "than the one before, from a first value of 0 or more");                                  \
    static constexpr auto wide = ::platform::detail::WideValues(values);                                    \
    static const ::platform::TTypeInfo info =                                                               \
        ::platform::detail::MakeEnumType(&info, u"" #Enum, ::platform::detail::EnumOrdTypeOf(values), wide, \
                                         ::platform::detail::SplitNames(u"" #__VA_ARGS__));                 \
    return &info;                                                                                           \
  }                                                                                                         \
  PLATFORM_DETAIL_REACHABLE("PLATFORM_ENUM_FROM", Enum)
