#pragma once
// The value forms of the types whose value may hold nothing: an optional is its value's form,
// or no value (monostate) when it holds none; a pointer to a record has no value form of its
// own, its record being reached as a nested list; a smart pointer to an object is the object. Included by
// value_traits.h.

#include <optional>
#include <variant>

#include "platform/rtti/detail/value_traits.h"

namespace platform::detail {

template <class T>
struct ValueTraits<std::optional<T>> {
  static TPropValue To(const std::optional<T>& v) { return v ? ValueTraits<T>::To(*v) : TPropValue(); }
  static std::optional<T> From(const TPropValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
    return ValueTraits<T>::From(value);
  }
};

template <class P>
  requires RecordPointer<P>
struct ValueTraits<P> {
  static TPropValue To(const P&) { return std::monostate{}; }
  static P From(const TPropValue&) { ThrowValueKind(TypeInfo<P>()); }
};

// A smart pointer that owns an object reads as that object, as a T* sub-object does; it is
// changed by making or clearing its object, never through a value.
template <class P>
  requires ObjectPointer<P>
struct ValueTraits<P> {
  static TPropValue To(const P& p) { return static_cast<TObject*>(p.get()); }
  static P From(const TPropValue&) { ThrowValueKind(TypeInfo<P>()); }
};

template <class V>
inline constexpr bool IsOptionalValue = false;
template <class T>
inline constexpr bool IsOptionalValue<std::optional<T>> = true;

} // namespace platform::detail
