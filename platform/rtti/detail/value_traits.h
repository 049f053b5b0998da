#pragma once
// How a property's C++ type maps to its value form (TPropValue) and back. Conversions into
// the C++ type check the value: a number its type cannot hold, an object of another class
// or an event of another signature raises EPropertyError, so nothing is stored truncated.

#include <cmath>
#include <limits>
#include <type_traits>

#include "platform/rtti/type_declarations.h"
#include "platform/text/exception.h"

namespace platform::detail {

[[noreturn]] void ThrowValueKind(PTypeInfo type);
[[noreturn]] void ThrowOutOfRange(PTypeInfo type, StringView value);
[[noreturn]] void ThrowWrongClass(PTypeInfo type, const TObject* object);
[[noreturn]] void ThrowWrongInterface(PTypeInfo type);
[[noreturn]] void ThrowWrongSignature(PTypeInfo type, const TMethod& method);
String Decimal(int64_t value);
String DecimalFloat(long double value);

template <class V, class C>
const C& Take(const TPropValue& value) {
  const C* p = std::get_if<C>(&value);
  if (!p) ThrowValueKind(TypeInfo<V>());
  return *p;
}

template <class T>
concept Integral32 = std::is_integral_v<T> && !std::is_same_v<T, bool> && sizeof(T) <= 4;

template <class V>
struct ValueTraits {
  static_assert(AlwaysFalse<V>, "Property: this C++ type has no value form");
};

// Whole numbers, characters and Boolean: int32_t, range-checked on the way in (ToOrdinal and
// FromOrdinal are the same without TPropValue, as for enumerations and sets). A char is
// an 8-bit character code from 0 to 255, whatever the signedness of the C++ type.
template <class V>
  requires Integral32<V> || std::is_same_v<V, bool>
struct ValueTraits<V> {
  static int32_t ToOrdinal(V v) {
    if constexpr (std::is_same_v<V, char>) return static_cast<int32_t>(static_cast<unsigned char>(v));
    else return static_cast<int32_t>(v);
  }
  static TPropValue To(V v) { return ToOrdinal(v); }
  static V From(const TPropValue& value) { return FromOrdinal(Take<V, int32_t>(value)); }
  static V FromOrdinal(int32_t v) {
    if constexpr (std::is_same_v<V, char>) {
      if (v < 0 || v > 255) ThrowOutOfRange(TypeInfo<V>(), Decimal(int64_t{v}));
      return static_cast<char>(static_cast<unsigned char>(v));
    } else if constexpr (std::is_same_v<V, bool>) {
      if (v != 0 && v != 1) ThrowOutOfRange(TypeInfo<V>(), Decimal(int64_t{v}));
      return v != 0;
    } else if constexpr (std::is_same_v<V, uint32_t>) {
      return static_cast<uint32_t>(v);
    } else {
      if (v < static_cast<int64_t>(std::numeric_limits<V>::min()) ||
          v > static_cast<int64_t>(std::numeric_limits<V>::max()))
        ThrowOutOfRange(TypeInfo<V>(), Decimal(int64_t{v}));
      return static_cast<V>(v);
    }
  }
};

// Refuses a value that a type declared with ranges or names does not hold: outside MinValue
// to MaxValue, without a name in an enumeration with gaps or over 64 bits, or with a bit that
// is no element of a flag set.
void CheckOrdinalValue(PTypeInfo type, int64_t value);

// Enumerations, flag sets (and the well-known integer types, which are enum classes). One of up
// to 32 bits travels as an int32_t, one over 64 bits as an int64_t of the same bits.
template <class V>
  requires std::is_enum_v<V>
struct ValueTraits<V> {
  using U = std::underlying_type_t<V>;
  static constexpr bool Wide = sizeof(U) == 8;
  static int32_t ToOrdinal(V v)
    requires(!Wide)
  {
    return static_cast<int32_t>(static_cast<U>(v));
  }
  static TPropValue To(V v) {
    if constexpr (Wide) return static_cast<int64_t>(static_cast<U>(v));
    else return ToOrdinal(v);
  }
  static V From(const TPropValue& value) {
    if constexpr (Wide) {
      const int64_t v = Take<V, int64_t>(value);
      CheckOrdinalValue(TypeInfo<V>(), v);
      return static_cast<V>(static_cast<U>(v));
    } else {
      return FromOrdinal(Take<V, int32_t>(value));
    }
  }
  static V FromOrdinal(int32_t v)
    requires(!Wide)
  {
    const PTypeInfo type = TypeInfo<V>();
    const TTypeData& data = type->Data;
    const int64_t wide = WidenOrdinal(data.OrdType, v);
    if (type->Kind == tkSet || !data.EnumValues.empty()) CheckOrdinalValue(type, wide);
    else if (wide < WidenOrdinal(data.OrdType, data.MinValue) || wide > WidenOrdinal(data.OrdType, data.MaxValue))
      ThrowOutOfRange(type, Decimal(wide));
    return static_cast<V>(static_cast<U>(v));
  }
};

template <class E>
struct ValueTraits<TSet<E>> {
  static int32_t ToOrdinal(TSet<E> v) { return static_cast<int32_t>(v.Bits()); }
  static TPropValue To(TSet<E> v) { return ToOrdinal(v); }
  static TSet<E> From(const TPropValue& value) { return FromOrdinal(Take<TSet<E>, int32_t>(value)); }
  static TSet<E> FromOrdinal(int32_t v) { return TSet<E>::FromBits(static_cast<uint32_t>(v)); }
};

template <>
struct ValueTraits<int64_t> {
  static TPropValue To(int64_t v) { return v; }
  static int64_t From(const TPropValue& value) { return Take<int64_t, int64_t>(value); }
};

// The bits of a uint64_t travel as the int64_t of the same bits.
template <>
struct ValueTraits<uint64_t> {
  static TPropValue To(uint64_t v) { return static_cast<int64_t>(v); }
  static uint64_t From(const TPropValue& value) { return static_cast<uint64_t>(Take<uint64_t, int64_t>(value)); }
};

template <class V>
  requires std::is_floating_point_v<V>
struct ValueTraits<V> {
  static TPropValue To(V v) { return static_cast<long double>(v); }
  static V From(const TPropValue& value) {
    const long double v = Take<V, long double>(value);
    if (std::isfinite(v) && std::fabs(v) > static_cast<long double>(std::numeric_limits<V>::max()))
      ThrowOutOfRange(TypeInfo<V>(), DecimalFloat(v));
    return static_cast<V>(v);
  }
};

template <class V>
  requires std::is_same_v<V, TDateTime> || std::is_same_v<V, TDate> || std::is_same_v<V, TTime>
struct ValueTraits<V> {
  static TPropValue To(V v) { return static_cast<long double>(v.Value); }
  static V From(const TPropValue& value) { return V{ValueTraits<double>::From(value)}; }
};

template <>
struct ValueTraits<String> {
  static TPropValue To(const String& v) { return v; }
  static String From(const TPropValue& value) { return Take<String, String>(value); }
};
template <>
struct ValueTraits<ShortString> {
  static TPropValue To(const ShortString& v) { return v.str(); }
  static ShortString From(const TPropValue& value) { return ShortString(Take<ShortString, String>(value)); }
};
template <>
struct ValueTraits<AnsiString> {
  static TPropValue To(const AnsiString& v) { return FromUtf8(v.Value); }
  static AnsiString From(const TPropValue& value) { return AnsiString{ToUtf8(Take<AnsiString, String>(value))}; }
};
// UTF-8 text: its value is the same text as UTF-16.
template <>
struct ValueTraits<std::string> {
  static TPropValue To(const std::string& v) { return FromUtf8(v); }
  static std::string From(const TPropValue& value) { return ToUtf8(Take<std::string, String>(value)); }
};
template <>
struct ValueTraits<WideString> {
  static TPropValue To(const WideString& v) { return v.Value; }
  static WideString From(const TPropValue& value) { return WideString{Take<WideString, String>(value)}; }
};
template <>
struct ValueTraits<Variant> {
  static TPropValue To(const Variant& v) { return v; }
  static Variant From(const TPropValue& value) { return Take<Variant, Variant>(value); }
};

template <class C>
  requires std::derived_from<C, TObject>
struct ValueTraits<C*> {
  static TPropValue To(C* v) { return static_cast<TObject*>(v); }
  static C* From(const TPropValue& value) { return FromObject(Take<C*, TObject*>(value)); }
  // The object as a C, null for null; raises for an object of another class.
  static C* FromObject(TObject* object) {
    if (!object) return nullptr;
    C* typed = dynamic_cast<C*>(object);
    if (!typed) ThrowWrongClass(TypeInfo<C*>(), object);
    return typed;
  }
};

template <class I>
struct ValueTraits<TIntfPtr<I>> {
  static TPropValue To(const TIntfPtr<I>& v) { return IInterfacePtr(v); }
  static TIntfPtr<I> From(const TPropValue& value) {
    const IInterfacePtr& intf = Take<TIntfPtr<I>, IInterfacePtr>(value);
    if (!intf) return {};
    TIntfPtr<I> typed = InterfaceCast<I>(intf);
    if (!typed) ThrowWrongInterface(TypeInfo<TIntfPtr<I>>());
    return typed;
  }
};

// Event types: TMethod, whose code must have the event's signature.
template <class V>
  requires requires { typename V::Signature; } && std::is_base_of_v<TEvent<typename V::Signature>, V>
struct ValueTraits<V> {
  static TPropValue To(const V& v) { return v.Method(); }
  static V From(const TPropValue& value) {
    const TMethod& method = Take<V, TMethod>(value);
    if (method.Code && method.Entry()->Signature != SignatureId<typename V::Signature>())
      ThrowWrongSignature(TypeInfo<V>(), method);
    return V(method);
  }
};

// Records held by value have no value form of their own: a property list reaches their
// fields through a TRecordObject. They read as no value and refuse writes.
template <class V>
  requires PublishedRecord<V>
struct ValueTraits<V> {
  static TPropValue To(const V&) { return std::monostate{}; }
  static V From(const TPropValue&) { ThrowValueKind(TypeInfo<V>()); }
};

// Types without a value form (pointers, class references, opaque types) read as no value
// and refuse writes.
template <class V>
  requires std::is_same_v<V, void*> || std::is_same_v<V, TClass> ||
           (std::is_class_v<V> && HasTypeInfoHook<V> && !requires { typename V::Signature; })
struct ValueTraits<V> {
  static TPropValue To(const V&) { return std::monostate{}; }
  static V From(const TPropValue&) { ThrowValueKind(TypeInfo<V>()); }
};

} // namespace platform::detail

#include "platform/rtti/detail/held_traits.h"
