#pragma once
// TypeInfo<T>(): the type information of a C++ type, and the declarations that give
// enumerations, flag sets, sets, events and opaque types theirs (PLATFORM_DEFINE_ENUM,
// PLATFORM_ENUM, PLATFORM_FLAGS, PLATFORM_SET, PLATFORM_EVENT, PLATFORM_OPAQUE_TYPE).

#include <concepts>
#include <span>
#include <string>
#include <type_traits>

#include "platform/objects/object.h"
#include "platform/rtti/enum_types.h"
#include "platform/rtti/type_records.h"
#include "platform/rtti/well_known.h"

namespace platform {

template <class T>
[[nodiscard]] PTypeInfo TypeInfo();

// Type information of the well-known types and of the C++ types with a fixed mapping.
[[nodiscard]] PTypeInfo BooleanTypeInfo();
template <>
PTypeInfo TypeInfo<bool>();
template <>
PTypeInfo TypeInfo<int8_t>();
template <>
PTypeInfo TypeInfo<uint8_t>();
template <>
PTypeInfo TypeInfo<int16_t>();
template <>
PTypeInfo TypeInfo<uint16_t>();
template <>
PTypeInfo TypeInfo<int32_t>();
template <>
PTypeInfo TypeInfo<uint32_t>();
template <>
PTypeInfo TypeInfo<int64_t>();
template <>
PTypeInfo TypeInfo<uint64_t>();
template <>
PTypeInfo TypeInfo<char>();
template <>
PTypeInfo TypeInfo<char16_t>();
template <>
PTypeInfo TypeInfo<float>();
template <>
PTypeInfo TypeInfo<double>();
template <>
PTypeInfo TypeInfo<long double>();
template <>
PTypeInfo TypeInfo<String>();
template <>
PTypeInfo TypeInfo<ShortString>();
template <>
PTypeInfo TypeInfo<AnsiString>();
template <>
PTypeInfo TypeInfo<WideString>();
// std::string holds UTF-8 text: a long string (tkLString) named UTF8String.
template <>
PTypeInfo TypeInfo<std::string>();
template <>
PTypeInfo TypeInfo<Variant>();
template <>
PTypeInfo TypeInfo<TColor>();
template <>
PTypeInfo TypeInfo<TCursor>();
template <>
PTypeInfo TypeInfo<TModalResult>();
template <>
PTypeInfo TypeInfo<TShortCut>();
template <>
PTypeInfo TypeInfo<TDateTime>();
template <>
PTypeInfo TypeInfo<TDate>();
template <>
PTypeInfo TypeInfo<TTime>();
template <>
PTypeInfo TypeInfo<void*>();
template <>
PTypeInfo TypeInfo<TClass>();

namespace detail {

template <class>
inline constexpr bool AlwaysFalse = false;

// Splits "a, b, c" into names (blanks dropped).
std::vector<ShortString> SplitNames(StringView list);
// The parameter names of a stringized signature "R(A a, B& b)".
std::vector<ShortString> SignatureParamNames(StringView signature);

TTypeInfo MakeEnumType(PTypeInfo self, StringView name, TOrdType ordType, std::vector<ShortString> names);
TTypeInfo MakeSetType(StringView name, PTypeInfo elementType);
TTypeInfo MakeInterfaceType(StringView name, PTypeInfo parent, const TGUID& guid, const char* file);
TTypeInfo MakeOpaqueType(StringView name, TTypeKind kind);
// The file name without folder and extension: the unit name of a registration.
String UnitNameOf(const char* file);

template <class I>
PTypeInfo InterfaceTypeInfo() {
  static const TTypeInfo info = [] {
    PTypeInfo parent = nullptr;
    if constexpr (!std::is_void_v<typename I::InterfaceParent>)
      parent = InterfaceTypeInfo<typename I::InterfaceParent>();
    return MakeInterfaceType(I::StaticInterfaceName, parent, I::IID, I::StaticInterfaceUnit);
  }();
  return &info;
}

template <class Arg>
TParamRecord MakeParam(const ShortString& name) {
  TParamRecord r;
  using Bare = std::remove_cvref_t<Arg>;
  if constexpr (std::is_lvalue_reference_v<Arg> && !std::is_const_v<std::remove_reference_t<Arg>>)
    r.Flags.Include(pfVar);
  else if constexpr (std::is_reference_v<Arg>) r.Flags.Include(pfConst);
  r.ParamName = name;
  r.TypeName = TypeInfo<Bare>()->Name;
  return r;
}

template <class Sig>
struct MethodTypeMaker;
template <class R, class... Args>
struct MethodTypeMaker<R(Args...)> {
  static TTypeInfo Make(StringView name, StringView signatureText) {
    TTypeInfo info;
    info.Kind = tkMethod;
    info.Name = name;
    const auto names = SignatureParamNames(signatureText);
    [[maybe_unused]] std::size_t i = 0; // unused by a method type without parameters
    [[maybe_unused]] auto nameAt = [&](std::size_t k) { return k < names.size() ? names[k] : ShortString(); };
    (info.Data.Params.push_back(MakeParam<Args>(nameAt(i++))), ...);
    info.Data.ParamCount = static_cast<uint8_t>(sizeof...(Args));
    info.Data.MethodKind = std::is_void_v<R> ? mkProcedure : mkFunction;
    if constexpr (!std::is_void_v<R>) info.Data.ResultType = TypeInfo<std::remove_cvref_t<R>>()->Name;
    info.Data.Signature = SignatureId<R(Args...)>();
    return info;
  }
};

// A type's hook, found by argument-dependent look-up: PlatformTypeInfo(T*) in T's namespace,
// or PlatformTypeInfo(T*, PlatformGlobalScope) there or at global scope (enumerations).
template <class T>
concept HasScopedTypeInfoHook = requires { PlatformTypeInfo(static_cast<T*>(nullptr), ::PlatformGlobalScope{}); };
template <class T>
concept HasTypeInfoHook = requires { PlatformTypeInfo(static_cast<T*>(nullptr)); } || HasScopedTypeInfoHook<T>;
template <class E>
concept HasSetTypeInfoHook = requires { PlatformSetTypeInfo(static_cast<E*>(nullptr), ::PlatformGlobalScope{}); };

// A published record's hook: PLATFORM_PUBLISH defines PlatformPublished(T*) and
// PLATFORM_RECORD declares it, in T's namespace, where argument-dependent look-up finds it.
template <class T>
concept HasPublishedHook = requires { PlatformPublished(static_cast<T*>(nullptr)); };

template <class T>
struct TypeInfoOf {
  static PTypeInfo Get() {
    if constexpr (HasScopedTypeInfoHook<T>) return PlatformTypeInfo(static_cast<T*>(nullptr), ::PlatformGlobalScope{});
    else if constexpr (HasTypeInfoHook<T>) return PlatformTypeInfo(static_cast<T*>(nullptr));
    else
      static_assert(AlwaysFalse<T>,
                    "TypeInfo<T>: declare the type with PLATFORM_DEFINE_ENUM, PLATFORM_ENUM, PLATFORM_FLAGS, "
                    "PLATFORM_SET, PLATFORM_EVENT or PLATFORM_OPAQUE_TYPE before publishing it, in a file this one "
                    "includes (an enumeration: in its own namespace, or at global scope with its qualified name; "
                    "a class or struct: publish it with PLATFORM_PUBLISH, and declare it with PLATFORM_RECORD where "
                    "another file uses it)");
  }
};

template <class C>
  requires std::derived_from<C, TObject>
struct TypeInfoOf<C*> {
  static PTypeInfo Get() {
    static_assert(C::StaticHasTypeInfo, "TypeInfo<T*>: a class without type information cannot be a property type");
    return ClassRecord<C>().ClassInfo();
  }
};

} // namespace detail

// A class or struct that is no TObject, published from outside by a PLATFORM_PUBLISH block:
// a record type (tkRecord), seen at run time through a TRecordObject.
template <class T>
concept PublishedRecord = std::is_class_v<T> && !std::derived_from<T, TObject> && detail::HasPublishedHook<T>;

// The class record of a TObject class with type information or of a published record; a
// record's members are registered by the first call.
template <class T>
[[nodiscard]] TClass ClassOf() {
  if constexpr (std::derived_from<T, TObject>) return T::StaticClass();
  else return PlatformPublished(static_cast<T*>(nullptr));
}

namespace detail {

template <class T>
  requires PublishedRecord<T>
struct TypeInfoOf<T> {
  static PTypeInfo Get() { return ClassOf<T>()->ClassInfo(); }
};

template <class E>
struct TypeInfoOf<TSet<E>> {
  static PTypeInfo Get() {
    static_assert(HasSetTypeInfoHook<E>, "TypeInfo<TSet<E>>: declare the set type with PLATFORM_SET");
    return PlatformSetTypeInfo(static_cast<E*>(nullptr), ::PlatformGlobalScope{});
  }
};

template <class I>
struct TypeInfoOf<TIntfPtr<I>> {
  static PTypeInfo Get() { return InterfaceTypeInfo<I>(); }
};

} // namespace detail

template <class T>
[[nodiscard]] PTypeInfo TypeInfo() {
  return detail::TypeInfoOf<std::remove_cv_t<T>>::Get();
}

} // namespace platform

// PLATFORM_DETAIL_FOR_EACH(M, a, b, c) gives M(a) M(b) M(c), for lists of up to 342 items.
#define PLATFORM_DETAIL_PARENS ()
#define PLATFORM_DETAIL_EXPAND(...) \
  PLATFORM_DETAIL_EXPAND4(PLATFORM_DETAIL_EXPAND4(PLATFORM_DETAIL_EXPAND4(PLATFORM_DETAIL_EXPAND4(__VA_ARGS__))))
#define PLATFORM_DETAIL_EXPAND4(...) \
  PLATFORM_DETAIL_EXPAND3(PLATFORM_DETAIL_EXPAND3(PLATFORM_DETAIL_EXPAND3(PLATFORM_DETAIL_EXPAND3(__VA_ARGS__))))
#define PLATFORM_DETAIL_EXPAND3(...) \
  PLATFORM_DETAIL_EXPAND2(PLATFORM_DETAIL_EXPAND2(PLATFORM_DETAIL_EXPAND2(PLATFORM_DETAIL_EXPAND2(__VA_ARGS__))))
#define PLATFORM_DETAIL_EXPAND2(...) \
  PLATFORM_DETAIL_EXPAND1(PLATFORM_DETAIL_EXPAND1(PLATFORM_DETAIL_EXPAND1(PLATFORM_DETAIL_EXPAND1(__VA_ARGS__))))
#define PLATFORM_DETAIL_EXPAND1(...) __VA_ARGS__
#define PLATFORM_DETAIL_FOR_EACH(M, ...) \
  __VA_OPT__(PLATFORM_DETAIL_EXPAND(PLATFORM_DETAIL_FOR_EACH_STEP(M, __VA_ARGS__)))
#define PLATFORM_DETAIL_FOR_EACH_STEP(M, first, ...) \
  M(first) __VA_OPT__(PLATFORM_DETAIL_FOR_EACH_AGAIN PLATFORM_DETAIL_PARENS(M, __VA_ARGS__))
#define PLATFORM_DETAIL_FOR_EACH_AGAIN() PLATFORM_DETAIL_FOR_EACH_STEP
#define PLATFORM_DETAIL_CASE(Name) case Name:

// Refuses, where the macro stands, a hook that argument-dependent look-up would never find (one
// written in a namespace that is neither the enumeration's nor the global one).
#define PLATFORM_DETAIL_REACHABLE(Macro, Enum)                                                        \
  static_assert(::platform::detail::HasScopedTypeInfoHook<Enum>,                                      \
                Macro "(" #Enum                                                                       \
                      "): write it in the namespace of the enumeration, or at global scope with its " \
                      "qualified name, where argument-dependent look-up finds it");

// Gives an enumeration declared elsewhere its type information, in the enumeration's own
// namespace or at global scope with its qualified name (PLATFORM_ENUM(game::BlendMode, ...)).
// List every enumerator once, in ascending order of value; values may have gaps, be
// negative or need 64 bits. A list out of order does not compile, nor does one that leaves
// an enumerator out: a switch over the listed names, without a default, names the missing one
// ("enumeration value 'x' not handled in switch"), an error whatever the warning options.
// An alias (a second name of a listed value) is left out.
#define PLATFORM_ENUM(Enum, ...)                                                                            \
  inline ::platform::PTypeInfo PlatformTypeInfo(Enum*, ::PlatformGlobalScope) {                             \
    using enum Enum;                                                                                        \
    static constexpr Enum values[] = {__VA_ARGS__};                                                         \
    static_assert(::platform::detail::AscendingValues(values),                                              \
                  "PLATFORM_ENUM(" #Enum "): list every enumerator once, in ascending order of value");     \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic error \"-Wswitch\"")                             \
        [[maybe_unused]] auto listsEveryEnumerator = [](Enum e) {                                           \
          switch (e) { PLATFORM_DETAIL_FOR_EACH(PLATFORM_DETAIL_CASE, __VA_ARGS__) return true; }           \
          return false;                                                                                     \
        };                                                                                                  \
    _Pragma("GCC diagnostic pop") static constexpr auto wide = ::platform::detail::WideValues(values);      \
    static const ::platform::TTypeInfo info =                                                               \
        ::platform::detail::MakeEnumType(&info, u"" #Enum, ::platform::detail::EnumOrdTypeOf(values), wide, \
                                         ::platform::detail::SplitNames(u"" #__VA_ARGS__));                 \
    return &info;                                                                                           \
  }                                                                                                         \
  PLATFORM_DETAIL_REACHABLE("PLATFORM_ENUM", Enum)

// Declares the enumeration Enum over the integer type Underlying with the enumerators in
// order from 0, and gives it its type information: the list is written once.
//   PLATFORM_DEFINE_ENUM(TAlignment, uint8_t, taLeftJustify, taRightJustify, taCenter)
#define PLATFORM_DEFINE_ENUM(Enum, Underlying, ...) \
  enum Enum : Underlying { __VA_ARGS__ };           \
  PLATFORM_ENUM(Enum, __VA_ARGS__)

// Gives a flag enumeration its type information as a set over its bits, in the enumeration's
// own namespace or at global scope with its qualified name: list each single-bit enumerator
// once, from the lowest bit up (at most 64). A value is a set of those bits: its text is
// "[CastShadow,EditorOnly]", its tree one yes/no item per listed enumerator. Enumerators of
// no bit or of several (None, All) are values, not elements, and are not listed.
//   enum class RenderFlags : uint64_t { None = 0, CastShadow = 1, EditorOnly = 2, Static = 1ull << 40 };
//   PLATFORM_FLAGS(RenderFlags, CastShadow, EditorOnly, Static)
#define PLATFORM_FLAGS(Enum, ...)                                                                            \
  inline ::platform::PTypeInfo PlatformTypeInfo(Enum*, ::PlatformGlobalScope) {                              \
    using enum Enum;                                                                                         \
    static constexpr Enum values[] = {__VA_ARGS__};                                                          \
    static_assert(::platform::detail::AscendingSingleBits(values),                                           \
                  "PLATFORM_FLAGS(" #Enum                                                                    \
                  "): list single-bit enumerators only, each once, from the "                                \
                  "lowest bit up");                                                                          \
    static constexpr auto bits = ::platform::detail::BitNumbers(values);                                     \
    static const ::platform::TTypeInfo element = ::platform::detail::MakeFlagElementType(                    \
        &element, u"" #Enum, bits, ::platform::detail::SplitNames(u"" #__VA_ARGS__));                        \
    static const ::platform::TTypeInfo info =                                                                \
        ::platform::detail::MakeFlagSetType(u"" #Enum, ::platform::detail::EnumOrdTypeOf(values), &element); \
    return &info;                                                                                            \
  }                                                                                                          \
  PLATFORM_DETAIL_REACHABLE("PLATFORM_FLAGS", Enum)

// Declares SetName as the set type over an enumeration declared with PLATFORM_ENUM, where
// PLATFORM_ENUM may stand (the enumeration's namespace, or global scope with its qualified name).
#define PLATFORM_SET(SetName, Enum)                                                  \
  using SetName = ::platform::TSet<Enum>;                                            \
  inline ::platform::PTypeInfo PlatformSetTypeInfo(Enum*, ::PlatformGlobalScope) {   \
    static const ::platform::TTypeInfo info =                                        \
        ::platform::detail::MakeSetType(u"" #SetName, ::platform::TypeInfo<Enum>()); \
    return &info;                                                                    \
  }

// Declares an event type Name with the given signature, parameter names included:
// PLATFORM_EVENT(TNotifyEvent, void(TObject* Sender)).
#define PLATFORM_EVENT(Name, ...)                                                            \
  struct Name : ::platform::TEvent<__VA_ARGS__> {                                            \
    using TEvent::TEvent;                                                                    \
  };                                                                                         \
  inline ::platform::PTypeInfo PlatformTypeInfo(Name*) {                                     \
    static const ::platform::TTypeInfo info =                                                \
        ::platform::detail::MethodTypeMaker<__VA_ARGS__>::Make(u"" #Name, u"" #__VA_ARGS__); \
    return &info;                                                                            \
  }

// Gives a type that has no value form (a record, an array, a procedure) a type kind and name.
#define PLATFORM_OPAQUE_TYPE(Type, Kind)                                                           \
  inline ::platform::PTypeInfo PlatformTypeInfo(Type*) {                                           \
    static const ::platform::TTypeInfo info = ::platform::detail::MakeOpaqueType(u"" #Type, Kind); \
    return &info;                                                                                  \
  }

// Declares, in the namespace of Type, that a .cpp file publishes Type (a class or struct that
// is no TObject) with PLATFORM_PUBLISH: other files then find its record. Not needed in the
// file that publishes it, after its block.
#define PLATFORM_RECORD(Type) ::platform::TClass PlatformPublished(Type*);

#include "platform/rtti/held_types.h"
