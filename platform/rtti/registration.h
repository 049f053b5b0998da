#pragma once
// The registration block of a class: PLATFORM_PUBLISH lists the published properties,
// methods, fields and interfaces, next to the class's definition:
//
//   PLATFORM_PUBLISH(TFormFactor,
//     .Property<&TFormFactor::FWidth>(u"Width")
//     .Property<&TFormFactor::GetHeight, &TFormFactor::SetHeight>(u"Height").Default(480))
//
// Default and Stored, and the editor metadata (Category, DisplayName, Description, Range, Step,
// ReadOnly, Hidden), apply to the Property or Indexed right before them and to no other:
// written anywhere else, or twice for one property, they do not compile.

#include <atomic>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/objects/component.h"
#include "platform/objects/record.h"
#include "platform/rtti/container_types.h"
#include "platform/rtti/detail/value_traits.h"
#include "platform/rtti/property_metadata.h"
#include "platform/rtti/subrange_types.h"
#include "platform/text/exception.h"

namespace platform {
namespace detail {

[[noreturn]] void ThrowNotAnInstance(TClass expected, const TObject& object);
// A record reached through a pointer that holds none.
[[noreturn]] void ThrowNoRecord(TClass expected);

// Appends the property information of one Property or Indexed to Members. Out of line, so
// that each entry of a block compiles to one call with constant arguments.
void AddProperty(TClassInfo::Members& members, StringView name, int32_t index, PTypeInfo type, const TAccessor* getter,
                 const TAccessor* setter);

// ClassOf<T>() of a record type, kept after the first call as ClassIdentity keeps a class's.
template <class T>
inline std::atomic<TClass> RecordIdentityCache{nullptr};
template <class T>
[[gnu::noinline]] TClass FirstRecordIdentity() {
  const TClass identity = ClassOf<T>();
  RecordIdentityCache<T>.store(identity, std::memory_order_release);
  return identity;
}
template <class T>
[[gnu::always_inline]] inline TClass RecordIdentity() {
  const TClass identity = RecordIdentityCache<T>.load(std::memory_order_acquire);
  return identity ? identity : FirstRecordIdentity<T>();
}

// Self<T> when the instance's class is not T itself: a descendant, or an error.
template <class T>
[[gnu::noinline]] T& SelfOfDescendant(TObject& object, TClass actual) {
  if (actual->InheritsFrom(ClassIdentity<T>())) return static_cast<T&>(object);
  ThrowNotAnInstance(ClassOf<T>(), object);
}

// The instance as T, after checking its class: by the class records when T has its own,
// which costs one comparison for an instance of T and a short walk up the class chain for a
// descendant, instead of a dynamic_cast. A record is reached through the TRecordObject that
// stands for it, the only object whose class is a record's. Self is one function per class,
// which the compiler compiles into an entry point where it pays: a class of some tens of
// members has the check in each entry point, a block of a thousand calls it (forcing it into
// every entry point of such a block took a tenth more of the compiler's memory, at no gain
// for the small class).
template <class T>
[[gnu::always_inline]] inline T& InlineSelf(TObject& object) {
  if constexpr (PublishedRecord<T>) {
    if (object.ClassType() == RecordIdentity<T>()) {
      if (void* record = static_cast<TRecordObject&>(object).Load()) [[likely]]
        return *static_cast<T*>(record);
      ThrowNoRecord(ClassOf<T>());
    }
  } else if constexpr (OwnsClassRecord<T>) {
    const TClass actual = object.ClassType();
    if (actual == ClassIdentity<T>()) [[likely]]
      return static_cast<T&>(object);
    return SelfOfDescendant<T>(object, actual);
  } else {
    if (auto* typed = dynamic_cast<T*>(&object)) return *typed;
  }
  ThrowNotAnInstance(ClassOf<T>(), object);
}
template <class T>
T& Self(TObject& object) {
  return InlineSelf<T>(object);
}

// What an accessor is in the role it is written in: a getter (the first member of Property)
// or a setter (the second). Valid is false for a shape the role does not take; otherwise
// Class is the class it reads or writes, Value its value type, Indexed whether it takes an
// int32_t index, IsField whether it is a data member and Free whether it is a function or
// lambda called with the instance as its first argument.
struct NoShape {
  static constexpr bool Valid = false, IsField = false, Indexed = false, Free = false;
  using Class = void;
  using Value = void;
};
template <class T, class V, bool IsIndexed, bool IsFree>
struct Shape {
  static constexpr bool Valid = true, IsField = false, Indexed = IsIndexed, Free = IsFree;
  using Class = std::remove_cvref_t<T>;
  using Value = std::remove_cvref_t<V>;
};
template <class T, class V>
struct FieldShape : Shape<T, V, false, false> {
  static constexpr bool IsField = true;
};

// Getters: a field; R () or R (int32_t), const or not; R (const T&) or R (const T&, int32_t)
// as a function or a lambda. R is not void.
template <class P>
struct GetterOf : NoShape {};
template <class T, class V>
  requires(!std::is_function_v<V>)
struct GetterOf<V T::*> : FieldShape<T, V> {};
// A lambda: the shape of its call operator, as a function.
template <class L>
struct GetterOfCall : NoShape {};
template <class L>
  requires std::is_class_v<L> && requires { &L::operator(); }
struct GetterOf<L> : GetterOfCall<decltype(&L::operator())> {};

// Setters: a field; R (A) or R (int32_t, A), not const, whatever R; R (T&, A) or
// R (T&, int32_t, A) as a function or a lambda.
template <class P>
struct SetterOf : NoShape {};
template <class T, class V>
  requires(!std::is_function_v<V>)
struct SetterOf<V T::*> : FieldShape<T, V> {};
template <class L>
struct SetterOfCall : NoShape {};
template <class L>
  requires std::is_class_v<L> && requires { &L::operator(); }
struct SetterOf<L> : SetterOfCall<decltype(&L::operator())> {};

#define PLATFORM_ACCESSOR_SHAPES(CONST, NOEXCEPT)                                               \
  template <class T, class R>                                                                   \
    requires(!std::is_void_v<R>)                                                                \
  struct GetterOf<R (T::*)() CONST NOEXCEPT> : Shape<T, R, false, false> {};                    \
  template <class T, class R>                                                                   \
    requires(!std::is_void_v<R>)                                                                \
  struct GetterOf<R (T::*)(int32_t) CONST NOEXCEPT> : Shape<T, R, true, false> {};              \
  template <class L, class T, class R>                                                          \
    requires(!std::is_void_v<R>)                                                                \
  struct GetterOfCall<R (L::*)(const T&) CONST NOEXCEPT> : Shape<T, R, false, true> {};         \
  template <class L, class T, class R>                                                          \
    requires(!std::is_void_v<R>)                                                                \
  struct GetterOfCall<R (L::*)(const T&, int32_t) CONST NOEXCEPT> : Shape<T, R, true, true> {}; \
  template <class L, class T, class R, class A>                                                 \
  struct SetterOfCall<R (L::*)(T&, A) CONST NOEXCEPT> : Shape<T, A, false, true> {};            \
  template <class L, class T, class R, class A>                                                 \
  struct SetterOfCall<R (L::*)(T&, int32_t, A) CONST NOEXCEPT> : Shape<T, A, true, true> {};
PLATFORM_ACCESSOR_SHAPES(, )
PLATFORM_ACCESSOR_SHAPES(const, )
PLATFORM_ACCESSOR_SHAPES(, noexcept)
PLATFORM_ACCESSOR_SHAPES(const, noexcept)
#undef PLATFORM_ACCESSOR_SHAPES

#define PLATFORM_FREE_SHAPES(NOEXCEPT)                                             \
  template <class T, class R, class A>                                             \
  struct SetterOf<R (T::*)(A) NOEXCEPT> : Shape<T, A, false, false> {};            \
  template <class T, class R, class A>                                             \
  struct SetterOf<R (T::*)(int32_t, A) NOEXCEPT> : Shape<T, A, true, false> {};    \
  template <class T, class R>                                                      \
    requires(!std::is_void_v<R>)                                                   \
  struct GetterOf<R (*)(const T&) NOEXCEPT> : Shape<T, R, false, true> {};         \
  template <class T, class R>                                                      \
    requires(!std::is_void_v<R>)                                                   \
  struct GetterOf<R (*)(const T&, int32_t) NOEXCEPT> : Shape<T, R, true, true> {}; \
  template <class T, class R, class A>                                             \
  struct SetterOf<R (*)(T&, A) NOEXCEPT> : Shape<T, A, false, true> {};            \
  template <class T, class R, class A>                                             \
  struct SetterOf<R (*)(T&, int32_t, A) NOEXCEPT> : Shape<T, A, true, true> {};
PLATFORM_FREE_SHAPES()
PLATFORM_FREE_SHAPES(noexcept)
#undef PLATFORM_FREE_SHAPES

template <auto M>
struct MemberTraits : GetterOf<decltype(M)> {};

// The class whose instance an accessor of a block for Owner receives: the member's own class
// for a TObject class (its class record vouches for the cast), the published record itself for
// a record, whose members may come from a base that publishes nothing.
template <class Owner, class Member>
using AccessedClass = std::conditional_t<std::derived_from<Owner, TObject>, Member, Owner>;

// Reads through getter M: the field, or the result of the call.
template <auto M, class T>
decltype(auto) GetThrough(T& self, [[maybe_unused]] int32_t index) {
  using G = GetterOf<decltype(M)>;
  if constexpr (G::IsField) return (self.*M);
  else if constexpr (G::Free && G::Indexed) return M(self, index);
  else if constexpr (G::Free) return M(self);
  else if constexpr (G::Indexed) return std::invoke(M, self, index);
  else return std::invoke(M, self);
}
// Writes through setter M; whatever the setter returns is ignored.
template <auto M, class T, class V>
void SetThrough(T& self, [[maybe_unused]] int32_t index, V&& value) {
  using S = SetterOf<decltype(M)>;
  if constexpr (S::IsField) self.*M = std::forward<V>(value);
  else if constexpr (S::Free && S::Indexed) (void)M(self, index, std::forward<V>(value));
  else if constexpr (S::Free) (void)M(self, std::forward<V>(value));
  else if constexpr (S::Indexed) (void)std::invoke(M, self, index, std::forward<V>(value));
  else (void)std::invoke(M, self, std::forward<V>(value));
}

// akField for a data member; akStaticMethod for a function or lambda; for a member function, whether it is virtual. C++
// offers no way to ask, so this reads the pointer as the platform's C++ ABI lays it out: two words {ptr, adj}. In the
// Itanium C++ ABI (GCC and Clang on x86-64 and most other targets) ptr is 1 + the vtable
// offset for a virtual function, and an even code address otherwise; in its ARM variant
// (32-bit ARM and AArch64, where code addresses may be odd) the low bit of adj is set for a
// virtual function instead. Under any other ABI (MSVC's) every method reports akStaticMethod.
// Only TAccessor::Kind depends on it: calls go through the pointer to member either way.
template <auto M>
TAccessorKind AccessorKindOf() {
  if constexpr (std::is_member_object_pointer_v<decltype(M)>) {
    return akField;
  } else if constexpr (!std::is_member_function_pointer_v<decltype(M)>) {
    return akStaticMethod;
  } else {
#if defined(__GXX_ABI_VERSION)
    static_assert(sizeof(M) == 2 * sizeof(std::ptrdiff_t), "Itanium C++ ABI: a member function pointer has two words");
    std::ptrdiff_t words[2];
    auto copy = M;
    std::memcpy(words, &copy, sizeof(words));
#if defined(__arm__) || defined(__aarch64__)
    return (words[1] & 1) ? akVirtualMethod : akStaticMethod;
#else
    return (words[0] & 1) ? akVirtualMethod : akStaticMethod;
#endif
#else
    return akStaticMethod;
#endif
  }
}

template <class V>
inline constexpr bool IsSetValue = false;
template <class E>
inline constexpr bool IsSetValue<TSet<E>> = true;

// The C++ types whose value form is an int32_t (an enumeration of 64 bits travels as int64_t).
template <class V>
concept OrdinalValue =
    Integral32<V> || std::is_same_v<V, bool> || (std::is_enum_v<V> && sizeof(V) <= 4) || IsSetValue<V>;

// A value type's conversions to and from TPropValue, out of line: compiled once per type, not
// in every accessor of that type.
template <class V>
[[gnu::noinline]] TPropValue ToPropValue(const V& value) {
  return ValueTraits<V>::To(value);
}
template <class V>
[[gnu::noinline]] V FromPropValue(const TPropValue& value) {
  return ValueTraits<V>::From(value);
}
template <class V>
[[gnu::noinline]] void AssignPropValue(V& field, const TPropValue& value) {
  field = ValueTraits<V>::From(value);
}
// Writes an interface through an accessor's general entry point; out of line, so that the
// TPropValue it makes is compiled once, not into every interface accessor.
void WriteInterface(void (*write)(TObject&, int32_t, const TPropValue&), TObject& object, int32_t index,
                    IInterfacePtr value);

// Reads through getter M, of a property of a block for Owner.
template <auto M, class Owner>
struct Reader {
  using Tr = GetterOf<decltype(M)>;
  using T = AccessedClass<Owner, typename Tr::Class>;
  using V = typename Tr::Value;
  static TPropValue Read(TObject& object, int32_t index) {
    if constexpr (Tr::IsField) return ToPropValue<V>(Self<T>(object).*M);
    else return ToPropValue<V>(GetThrough<M>(Self<T>(object), index));
  }
  static int32_t ReadOrdinal(TObject& object, int32_t index) {
    if constexpr (Tr::IsField) return ValueTraits<V>::ToOrdinal(Self<T>(object).*M);
    else return ValueTraits<V>::ToOrdinal(GetThrough<M>(Self<T>(object), index));
  }
};

// After a write to a record: hands the change back to where the record came from.
template <class T>
void CommitRecord(TObject& object) {
  if constexpr (PublishedRecord<T>) static_cast<TRecordObject&>(object).Commit();
}

// Writes through setter M, of a property of a block for Owner.
template <auto M, class Owner>
struct Writer {
  using Tr = SetterOf<decltype(M)>;
  using T = AccessedClass<Owner, typename Tr::Class>;
  using V = typename Tr::Value;
  static void Write(TObject& object, int32_t index, const TPropValue& value) {
    T& self = Self<T>(object);
    if constexpr (Tr::IsField) AssignPropValue<V>(self.*M, value);
    else SetThrough<M>(self, index, FromPropValue<V>(value));
    CommitRecord<T>(object);
  }
  static void WriteOrdinal(TObject& object, int32_t index, int32_t value) {
    T& self = Self<T>(object);
    if constexpr (Tr::IsField) self.*M = ValueTraits<V>::FromOrdinal(value);
    else SetThrough<M>(self, index, ValueTraits<V>::FromOrdinal(value));
    CommitRecord<T>(object);
  }
};

// The typed entry points of an interface-valued member (TInterfaceAccess), apart so that other
// members do not declare them.
template <auto M, class Owner>
struct InterfaceReads {
  using T = typename Reader<M, Owner>::T;
  static IInterfacePtr Load(TObject& object) { return IInterfacePtr(GetThrough<M>(Self<T>(object), 0)); }
  static IInterfacePtr Get(TObject& object) { return IInterfacePtr(GetThrough<M>(Self<T>(object), 0)); }
  static IInterfacePtr GetIndexed(TObject& object, int32_t index) {
    return IInterfacePtr(GetThrough<M>(Self<T>(object), index));
  }
};
template <auto M, class Owner>
struct InterfaceWrites {
  static void Set(TObject& object, IInterfacePtr value) {
    WriteInterface(&Writer<M, Owner>::Write, object, 0, std::move(value));
  }
  static void SetIndexed(TObject& object, int32_t index, IInterfacePtr value) {
    WriteInterface(&Writer<M, Owner>::Write, object, index, std::move(value));
  }
};

template <class V>
inline constexpr bool IsInterfaceValue = false;
template <class I>
inline constexpr bool IsInterfaceValue<TIntfPtr<I>> = true;

// The entry records below are constants, so that a block's entries need no guarded
// initialisation when the program starts or when the block runs.
template <auto M, class Owner>
inline constexpr TInterfaceAccess ReadInterfaceAccessOf = [] {
  using Tr = GetterOf<decltype(M)>;
  TInterfaceAccess a;
  if constexpr (Tr::IsField) a.FieldLoad = &InterfaceReads<M, Owner>::Load;
  else if constexpr (Tr::Indexed) a.GetIndexed = &InterfaceReads<M, Owner>::GetIndexed;
  else a.Get = &InterfaceReads<M, Owner>::Get;
  return a;
}();

template <auto M, class Owner>
inline constexpr TInterfaceAccess WriteInterfaceAccessOf = [] {
  using Tr = SetterOf<decltype(M)>;
  TInterfaceAccess a;
  if constexpr (Tr::IsField) a.FieldStore = &InterfaceWrites<M, Owner>::Set;
  else if constexpr (Tr::Indexed) a.SetIndexed = &InterfaceWrites<M, Owner>::SetIndexed;
  else a.Set = &InterfaceWrites<M, Owner>::Set;
  return a;
}();

// A record reached through a pointer: its address, null when the pointer holds none. It is
// changed in place, so the pointer has no write access of its own.
template <auto M, class Owner>
struct PointeeReads {
  using Tr = GetterOf<decltype(M)>;
  using T = AccessedClass<Owner, typename Tr::Class>;
  using V = typename Tr::Value;
  static void* Address(TObject& object) {
    return static_cast<void*>(PointerForm<V>::Get(GetThrough<M>(Self<T>(object), 0)));
  }
};

// A new default-constructed record of type T, and the freeing of one, for a record access.
template <class T>
void* NewRecord() {
  return static_cast<void*>(new T());
}
template <class T>
void FreeRecord(void* record) {
  delete static_cast<T*>(record);
}

template <auto M, class Owner>
inline constexpr TRecordAccess PointeeAccessOf = [] {
  using P = typename GetterOf<decltype(M)>::Value;
  using Target = typename PointerForm<P>::Target;
  TRecordAccess a;
  a.Address = &PointeeReads<M, Owner>::Address;
  a.Pointee = true;
  if constexpr (PointerForm<P>::Holding == THolding::OwnedPointer && std::is_default_constructible_v<Target>) {
    a.New = &NewRecord<Target>;
    a.Free = &FreeRecord<Target>;
  }
  return a;
}();

// A value that may hold nothing (an optional, a pointer to a record, a smart pointer to an
// object): whether it holds something, making a default-constructed value (a pointer that owns
// what it points to) and clearing it.
template <class V>
concept HeldValue = IsOptionalValue<V> || RecordPointer<V> || ObjectPointer<V>;

template <auto M, class Owner>
struct HoldingReads {
  using Tr = GetterOf<decltype(M)>;
  using T = AccessedClass<Owner, typename Tr::Class>;
  using V = typename Tr::Value;
  static bool Holds(TObject& object, int32_t index) {
    const auto& value = GetThrough<M>(Self<T>(object), index);
    if constexpr (IsOptionalValue<V>) return value.has_value();
    else return PointerForm<V>::Get(value) != nullptr;
  }
};
template <auto M, class Owner>
struct HoldingWrites {
  using Tr = SetterOf<decltype(M)>;
  using T = AccessedClass<Owner, typename Tr::Class>;
  using V = typename Tr::Value;
  static void Create(TObject& object, int32_t index) {
    T& self = Self<T>(object);
    if constexpr (IsOptionalValue<V>) SetThrough<M>(self, index, V(typename V::value_type{}));
    else SetThrough<M>(self, index, PointerForm<V>::Make());
    CommitRecord<T>(object);
  }
  static void Clear(TObject& object, int32_t index) {
    T& self = Self<T>(object);
    SetThrough<M>(self, index, V{});
    CommitRecord<T>(object);
  }
};

template <auto M, class Owner>
inline constexpr THoldingAccess ReadHoldingAccessOf{&HoldingReads<M, Owner>::Holds, nullptr, nullptr};
template <auto M, class Owner>
inline constexpr THoldingAccess WriteHoldingAccessOf = [] {
  using V = typename SetterOf<decltype(M)>::Value;
  THoldingAccess a;
  if constexpr (IsOptionalValue<V>) a.Create = &HoldingWrites<M, Owner>::Create;
  else if constexpr (PointerForm<V>::Holding == THolding::OwnedPointer &&
                     std::is_default_constructible_v<typename PointerForm<V>::Target>)
    a.Create = &HoldingWrites<M, Owner>::Create;
  a.Clear = &HoldingWrites<M, Owner>::Clear;
  return a;
}();

// A record held by value: its address inside the instance (a field), or a copy through the
// getter and a write through the setter. The TRecordObject that reaches it commits the chain.
template <auto M, class Owner>
struct RecordReads {
  using Tr = GetterOf<decltype(M)>;
  using T = AccessedClass<Owner, typename Tr::Class>;
  using V = typename Tr::Value;
  static void* Address(TObject& object) {
    return static_cast<void*>(std::addressof(GetThrough<M>(Self<T>(object), 0)));
  }
  static void* Read(TObject& object, int32_t index, void* into) {
    T& self = Self<T>(object);
    if (!into) return new V(GetThrough<M>(self, index));
    *static_cast<V*>(into) = GetThrough<M>(self, index);
    return into;
  }
};
template <auto M, class Owner>
struct RecordWrites {
  using Tr = SetterOf<decltype(M)>;
  using T = AccessedClass<Owner, typename Tr::Class>;
  using V = typename Tr::Value;
  static void* Address(TObject& object) { return static_cast<void*>(std::addressof(Self<T>(object).*M)); }
  static void Write(TObject& object, int32_t index, const void* value) {
    SetThrough<M>(Self<T>(object), index, *static_cast<const V*>(value));
  }
};

template <auto M, class Owner>
inline constexpr TRecordAccess ReadRecordAccessOf = [] {
  TRecordAccess a;
  if constexpr (GetterOf<decltype(M)>::IsField) a.Address = &RecordReads<M, Owner>::Address;
  else a.Read = &RecordReads<M, Owner>::Read;
  using V = typename GetterOf<decltype(M)>::Value;
  a.Free = &FreeRecord<V>;
  if constexpr (std::is_default_constructible_v<V>) a.New = &NewRecord<V>;
  return a;
}();

template <auto M, class Owner>
inline constexpr TRecordAccess WriteRecordAccessOf = [] {
  TRecordAccess a;
  if constexpr (SetterOf<decltype(M)>::IsField) a.Address = &RecordWrites<M, Owner>::Address;
  else a.Write = &RecordWrites<M, Owner>::Write;
  return a;
}();

// The accessor record of a member used to read, and of one used to write, in a block for Owner.
// A field's or a function's is a constant; a member function's kind is read from its pointer
// when the block first runs (AccessorKindOf).
template <auto M, class Owner>
constexpr TAccessor MakeReadAccessor(TAccessorKind kind) {
  using Tr = GetterOf<decltype(M)>;
  using V = typename Tr::Value;
  TAccessor a{.Kind = kind, .Indexed = Tr::Indexed, .Read = &Reader<M, Owner>::Read};
  if constexpr (OrdinalValue<V>) a.ReadOrdinal = &Reader<M, Owner>::ReadOrdinal;
  if constexpr (IsInterfaceValue<V>) a.Interface = &ReadInterfaceAccessOf<M, Owner>;
  if constexpr (HeldByValue<V>) a.Record = &ReadRecordAccessOf<M, Owner>;
  if constexpr (RecordPointer<V>) a.Record = &PointeeAccessOf<M, Owner>;
  if constexpr (HeldValue<V>) a.Holding = &ReadHoldingAccessOf<M, Owner>;
  return a;
}
template <auto M, class Owner>
constexpr TAccessor MakeWriteAccessor(TAccessorKind kind) {
  using Tr = SetterOf<decltype(M)>;
  using V = typename Tr::Value;
  TAccessor a{.Kind = kind, .Indexed = Tr::Indexed, .Write = &Writer<M, Owner>::Write};
  if constexpr (OrdinalValue<V>) a.WriteOrdinal = &Writer<M, Owner>::WriteOrdinal;
  if constexpr (IsInterfaceValue<V>) a.Interface = &WriteInterfaceAccessOf<M, Owner>;
  if constexpr (HeldByValue<V>) a.Record = &WriteRecordAccessOf<M, Owner>;
  if constexpr (HeldValue<V>) a.Holding = &WriteHoldingAccessOf<M, Owner>;
  return a;
}
// A field's or a function's kind is known when the program compiles; by the member's type.
template <class P>
inline constexpr bool KindKnownWhenCompiled = !std::is_member_function_pointer_v<P>;
template <class P>
inline constexpr TAccessorKind CompiledKind = std::is_member_object_pointer_v<P> ? akField : akStaticMethod;
template <auto M, class Owner>
inline constexpr TAccessor ConstantReadAccessor = MakeReadAccessor<M, Owner>(CompiledKind<decltype(M)>);
template <auto M, class Owner>
inline constexpr TAccessor ConstantWriteAccessor = MakeWriteAccessor<M, Owner>(CompiledKind<decltype(M)>);

// A member function's accessor record, made when its block first runs.
template <auto M, class Owner>
const TAccessor* MethodReadAccessor() {
  static const TAccessor accessor = MakeReadAccessor<M, Owner>(AccessorKindOf<M>());
  return &accessor;
}
template <auto M, class Owner>
const TAccessor* MethodWriteAccessor() {
  static const TAccessor accessor = MakeWriteAccessor<M, Owner>(AccessorKindOf<M>());
  return &accessor;
}

template <class P, P M>
struct MethodThunkOf;
template <class T, class R, class... Args, R (T::*M)(Args...)>
struct MethodThunkOf<R (T::*)(Args...), M> {
  using Signature = R(Args...);
  static R Call(TObject& object, Args... args) { return (Self<T>(object).*M)(std::forward<Args>(args)...); }
};
template <auto M>
using MethodThunk = MethodThunkOf<decltype(M), M>;

// The class record of a published record type; the first call, from its registration block,
// gives its name.
template <class T>
TClassInfo& RecordClass(StringView name) {
  static TClassInfo record(name, nullptr, true, +[] { return ClassOf<T>(); }, tkRecord);
  return record;
}

} // namespace detail

// Meta holds one bit per editor metadata call already made on the property (TMetaCall).
template <class T, bool HasDefault, bool HasStored, unsigned Meta = 0>
class TPropertyBuilder;

namespace detail {
enum TMetaCall : unsigned {
  mcCategory = 1,
  mcDisplayName = 2,
  mcDescription = 4,
  mcRange = 8,
  mcStep = 16,
  mcReadOnly = 32,
  mcHidden = 64
};
} // namespace detail

// Builds the members of class T for its registration block. Default and Stored belong to
// one property, so they exist on the builder that Property and Indexed give back, not here.
template <class T>
class TClassBuilder {
public:
  explicit TClassBuilder(const char* file) { FMembers.UnitName = detail::UnitNameOf(file); }

  // A property read and written through one field, or through a getter and a setter
  // (a read-only property names a getter only); Default and Stored may follow.
  template <auto Getter, auto Setter = nullptr>
  TPropertyBuilder<T, false, false> Property(StringView name) && {
    Add<Getter, Setter>(name, NoIndex);
    return TPropertyBuilder<T, false, false>(*this);
  }
  // A property whose getter and setter take the given index first; Default and Stored may follow.
  template <auto Getter, auto Setter = nullptr>
  TPropertyBuilder<T, false, false> Indexed(StringView name, int32_t index) && {
    static_assert(detail::MemberTraits<Getter>::Indexed,
                  "Indexed<Getter, Setter>: the getter must take an int32_t index");
    Add<Getter, Setter>(name, index);
    return TPropertyBuilder<T, false, false>(*this);
  }
  // The same with a name written as a literal. It comes as a pointer: a name that converts to
  // a StringView at each entry would make a temporary that lives to the end of the block, one
  // expression, and a block of a thousand entries would take the compiler minutes and
  // gigabytes.
  template <auto Getter, auto Setter = nullptr>
  TPropertyBuilder<T, false, false> Property(const char16_t* name) && {
    Add<Getter, Setter>(StringView(name), NoIndex);
    return TPropertyBuilder<T, false, false>(*this);
  }
  template <auto Getter, auto Setter = nullptr>
  TPropertyBuilder<T, false, false> Indexed(const char16_t* name, int32_t index) && {
    static_assert(detail::MemberTraits<Getter>::Indexed,
                  "Indexed<Getter, Setter>: the getter must take an int32_t index");
    Add<Getter, Setter>(StringView(name), index);
    return TPropertyBuilder<T, false, false>(*this);
  }
  // A published method, called by name through a method reference.
  template <auto M>
  TClassBuilder&& Method(StringView name) && {
    using Thunk = detail::MethodThunk<M>;
    FMembers.Methods.push_back(TMethodEntry{ShortString(name), SignatureId<typename Thunk::Signature>(),
                                            reinterpret_cast<void (*)()>(&Thunk::Call)});
    return std::move(*this);
  }
  template <auto M>
  TClassBuilder&& Method(const char16_t* name) && {
    return std::move(*this).template Method<M>(StringView(name));
  }
  // A published field holding a component that a form description fills by name.
  template <auto M>
  TClassBuilder&& Field(StringView name) && {
    using V = typename detail::MemberTraits<M>::Value;
    static_assert(std::is_pointer_v<V> && std::derived_from<std::remove_pointer_t<V>, TObject>,
                  "Field<M>: a published field holds a pointer to an object");
    using C = std::remove_pointer_t<V>;
    FMembers.Fields.push_back(TFieldEntry{
        ShortString(name), C::StaticClass(),
        [](TObject& self, TObject* value) { detail::Self<T>(self).*M = detail::ValueTraits<V>::FromObject(value); },
        [](TObject& self) -> TObject* { return detail::Self<T>(self).*M; }});
    return std::move(*this);
  }
  template <auto M>
  TClassBuilder&& Field(const char16_t* name) && {
    return std::move(*this).template Field<M>(StringView(name));
  }
  // An interface the class implements, with all its ancestors.
  template <class I>
  TClassBuilder&& Implements() && {
    static_assert(std::is_base_of_v<I, T>, "Implements<I>: the class must derive from the interface");
    FMembers.Interfaces.push_back(TInterfaceEntry{detail::InterfaceTypeInfo<I>(), [](TObject& self) -> IInterface* {
                                                    return static_cast<I*>(&detail::Self<T>(self));
                                                  }});
    if constexpr (!std::is_void_v<typename I::InterfaceParent>)
      return std::move(*this).template Implements<typename I::InterfaceParent>();
    else return std::move(*this);
  }
  // Not a member of the class: refused, so that it cannot land on the wrong property.
  template <class U = T>
  void Default(int32_t) && {
    static_assert(detail::AlwaysFalse<U>, "Default(v): write it right after the Property or Indexed it belongs to");
  }
  // Not a member of the class: refused, so that it cannot land on the wrong property.
  template <class U = T>
  void Stored(bool) && {
    static_assert(detail::AlwaysFalse<U>, "Stored(b): write it right after the Property or Indexed it belongs to");
  }
  // The editor metadata belongs to one property too: each is refused here.
  template <class U = T>
  void Category(StringView) && {
    static_assert(detail::AlwaysFalse<U>, "Category(text): write it right after the Property or Indexed it belongs to");
  }
  template <class U = T>
  void DisplayName(StringView) && {
    static_assert(detail::AlwaysFalse<U>,
                  "DisplayName(text): write it right after the Property or Indexed it belongs to");
  }
  template <class U = T>
  void Description(StringView) && {
    static_assert(detail::AlwaysFalse<U>,
                  "Description(text): write it right after the Property or Indexed it belongs to");
  }
  template <class U = T>
  void Range(long double, long double) && {
    static_assert(detail::AlwaysFalse<U>,
                  "Range(min, max): write it right after the Property or Indexed it belongs to");
  }
  template <class U = T>
  void Step(long double) && {
    static_assert(detail::AlwaysFalse<U>, "Step(v): write it right after the Property or Indexed it belongs to");
  }
  template <class U = T>
  void ReadOnly() && {
    static_assert(detail::AlwaysFalse<U>, "ReadOnly(): write it right after the Property or Indexed it belongs to");
  }
  template <class U = T>
  void Hidden() && {
    static_assert(detail::AlwaysFalse<U>, "Hidden(): write it right after the Property or Indexed it belongs to");
  }

  // Fills the class record and returns it.
  TClass Build() && {
    constexpr bool madeWithOwner =
        std::is_constructible_v<T, TComponent*> || std::is_constructible_v<T, TComponent*, TNewComponentKey>;
    if constexpr (madeWithOwner && !std::is_abstract_v<T> && std::derived_from<T, TComponent>) {
      FMembers.Create = [](TComponent* owner) -> TComponent* { return NewComponent<T>(owner); };
      FMembers.Construct = [](TComponent* owner) -> TComponent* { return ConstructComponent<T>(owner); };
    }
    TClassInfo& record = []() -> TClassInfo& {
      if constexpr (std::derived_from<T, TObject>) return detail::ClassRecord<T>();
      else return detail::RecordClass<T>(StringView());
    }();
    record.Publish(std::move(FMembers));
    return &record;
  }

private:
  template <class, bool, bool, unsigned>
  friend class TPropertyBuilder;

  template <auto Getter, auto Setter>
  void Add(StringView name, int32_t index) {
    using G = detail::GetterOf<decltype(Getter)>;
    static_assert(G::Valid,
                  "Property<Getter, Setter>: the first member must be a field or a getter: a member "
                  "function R() or R(int32_t index), const or not, or a function or lambda R(const T&) "
                  "or R(const T&, int32_t index), where R is not void");
    if constexpr (G::Valid) {
      static_assert(std::is_base_of_v<typename G::Class, T>,
                    "Property<Getter, Setter>: the getter is not a member of this class (nor of a base, nor a "
                    "function taking it)");
      const TAccessor* setter = nullptr;
      if constexpr (std::is_same_v<decltype(Setter), std::nullptr_t>) {
        if constexpr (G::IsField) setter = &detail::ConstantWriteAccessor<Getter, T>;
      } else {
        using S = detail::SetterOf<decltype(Setter)>;
        static_assert(S::Valid,
                      "Property<Getter, Setter>: the second member must be a field or a setter: a member "
                      "function (A) or (int32_t index, A), not const, returning anything, or a function "
                      "or lambda (T&, A) or (T&, int32_t index, A)");
        if constexpr (S::Valid) {
          static_assert(std::is_base_of_v<typename S::Class, T>,
                        "Property<Getter, Setter>: the setter is not a member of this class (nor of a base, nor a "
                        "function taking it)");
          static_assert(std::is_same_v<typename G::Value, typename S::Value>,
                        "Property<Getter, Setter>: the getter's type differs from the setter's");
          static_assert(G::Indexed == S::Indexed, "Property<Getter, Setter>: both or neither must take an index");
          if constexpr (detail::KindKnownWhenCompiled<decltype(Setter)>)
            setter = &detail::ConstantWriteAccessor<Setter, T>;
          else setter = detail::MethodWriteAccessor<Setter, T>();
        }
      }
      const TAccessor* getter = nullptr;
      if constexpr (detail::KindKnownWhenCompiled<decltype(Getter)>) getter = &detail::ConstantReadAccessor<Getter, T>;
      else getter = detail::MethodReadAccessor<Getter, T>();
      detail::AddProperty(FMembers, name, index, TypeInfo<typename G::Value>(), getter, setter);
    }
  }

  TClassInfo::Members FMembers;
};

// The property just listed in a registration block: Default, Stored and the editor metadata set
// it (each at most once), and every member call of TClassBuilder goes on with the next member.
template <class T, bool HasDefault, bool HasStored, unsigned Meta>
class TPropertyBuilder {
public:
  explicit TPropertyBuilder(TClassBuilder<T>& owner) noexcept : FOwner(owner) {}
  TPropertyBuilder(const TPropertyBuilder&) = delete;
  TPropertyBuilder& operator=(const TPropertyBuilder&) = delete;

  // The property's default value (its ordinal value, a set's bits), which a writer of form
  // descriptions leaves out.
  TPropertyBuilder<T, true, HasStored, Meta> Default(int32_t value) && {
    static_assert(!HasDefault, "Default(v): the property already has a default value");
    FOwner.FMembers.Props.back().Default = value;
    return TPropertyBuilder<T, true, HasStored, Meta>(FOwner);
  }
  // Whether a writer of form descriptions stores the property at all.
  TPropertyBuilder<T, HasDefault, true, Meta> Stored(bool stored) && {
    static_assert(!HasStored, "Stored(b): the property already says whether it is stored");
    FOwner.FMembers.Props.back().StoredProc = stored ? 1 : 0;
    return TPropertyBuilder<T, HasDefault, true, Meta>(FOwner);
  }

  // The heading editors group the property under.
  TPropertyBuilder<T, HasDefault, HasStored, Meta | detail::mcCategory> Category(StringView text) && {
    static_assert(!(Meta & detail::mcCategory), "Category(text): the property already has a category");
    return Change<detail::mcCategory>([&](TPropertyMetadata& m) { m.Category = String(text); });
  }
  // The name editors show in place of the property's name.
  TPropertyBuilder<T, HasDefault, HasStored, Meta | detail::mcDisplayName> DisplayName(StringView text) && {
    static_assert(!(Meta & detail::mcDisplayName), "DisplayName(text): the property already has a display name");
    return Change<detail::mcDisplayName>([&](TPropertyMetadata& m) { m.DisplayName = String(text); });
  }
  // A sentence or two for an editor's description pane.
  TPropertyBuilder<T, HasDefault, HasStored, Meta | detail::mcDescription> Description(StringView text) && {
    static_assert(!(Meta & detail::mcDescription), "Description(text): the property already has a description");
    return Change<detail::mcDescription>([&](TPropertyMetadata& m) { m.Description = String(text); });
  }
  // The values a write may give a number property, both included; a write outside them is
  // refused. Registration raises (the class stays unpublished) for min above max, or a
  // property that is no whole number or float.
  TPropertyBuilder<T, HasDefault, HasStored, Meta | detail::mcRange> Range(long double min, long double max) && {
    static_assert(!(Meta & detail::mcRange), "Range(min, max): the property already has a range");
    const TPropInfo& prop = FOwner.FMembers.Props.back();
    const TTypeKind kind = prop.PropType->Kind;
    if (kind != tkInteger && kind != tkInt64 && kind != tkFloat)
      throw Exception(u"Range(min, max): the property " + prop.Name.str() + u" is not a number");
    if (!(min <= max)) throw Exception(u"Range(min, max): the range of the property " + prop.Name.str() + u" is empty");
    return Change<detail::mcRange>([&](TPropertyMetadata& m) {
      m.HasRange = true;
      m.Min = min;
      m.Max = max;
    });
  }
  // The step of an editor's arrows; registration raises for a step that is not above 0.
  TPropertyBuilder<T, HasDefault, HasStored, Meta | detail::mcStep> Step(long double step) && {
    static_assert(!(Meta & detail::mcStep), "Step(v): the property already has a step");
    if (!(step > 0))
      throw Exception(u"Step(v): the step of the property " + FOwner.FMembers.Props.back().Name.str() +
                      u" is not above 0");
    return Change<detail::mcStep>([&](TPropertyMetadata& m) { m.Step = step; });
  }
  // Editors show the value and do not edit it; the form reader and the typed setters still write it.
  TPropertyBuilder<T, HasDefault, HasStored, Meta | detail::mcReadOnly> ReadOnly() && {
    static_assert(!(Meta & detail::mcReadOnly), "ReadOnly(): the property is already read-only");
    return Change<detail::mcReadOnly>([](TPropertyMetadata& m) { m.ReadOnly = true; });
  }
  // Editors leave the property out; it is still read, written, found by name and saved.
  TPropertyBuilder<T, HasDefault, HasStored, Meta | detail::mcHidden> Hidden() && {
    static_assert(!(Meta & detail::mcHidden), "Hidden(): the property is already hidden");
    return Change<detail::mcHidden>([](TPropertyMetadata& m) { m.Hidden = true; });
  }

  // The next member, as on TClassBuilder.
  template <auto Getter, auto Setter = nullptr>
  TPropertyBuilder<T, false, false> Property(StringView name) && {
    return std::move(FOwner).template Property<Getter, Setter>(name);
  }
  template <auto Getter, auto Setter = nullptr>
  TPropertyBuilder<T, false, false> Indexed(StringView name, int32_t index) && {
    return std::move(FOwner).template Indexed<Getter, Setter>(name, index);
  }
  template <auto M>
  TClassBuilder<T>&& Method(StringView name) && {
    return std::move(FOwner).template Method<M>(name);
  }
  template <auto M>
  TClassBuilder<T>&& Field(StringView name) && {
    return std::move(FOwner).template Field<M>(name);
  }
  // The same with names written as literals (see TClassBuilder::Property).
  template <auto Getter, auto Setter = nullptr>
  TPropertyBuilder<T, false, false> Property(const char16_t* name) && {
    FOwner.template Add<Getter, Setter>(StringView(name), NoIndex);
    return TPropertyBuilder<T, false, false>(FOwner);
  }
  template <auto Getter, auto Setter = nullptr>
  TPropertyBuilder<T, false, false> Indexed(const char16_t* name, int32_t index) && {
    return std::move(FOwner).template Indexed<Getter, Setter>(StringView(name), index);
  }
  template <auto M>
  TClassBuilder<T>&& Method(const char16_t* name) && {
    return std::move(FOwner).template Method<M>(name);
  }
  template <auto M>
  TClassBuilder<T>&& Field(const char16_t* name) && {
    return std::move(FOwner).template Field<M>(name);
  }
  template <class I>
  TClassBuilder<T>&& Implements() && {
    return std::move(FOwner).template Implements<I>();
  }
  TClass Build() && { return std::move(FOwner).Build(); }

private:
  // Applies a change to a copy of the property's metadata (made on first use) and stores it.
  template <unsigned Call, class F>
  TPropertyBuilder<T, HasDefault, HasStored, Meta | Call> Change(F change) {
    std::shared_ptr<const TPropertyMetadata>& stored = FOwner.FMembers.Props.back().Metadata;
    auto metadata = stored ? std::make_shared<TPropertyMetadata>(*stored) : std::make_shared<TPropertyMetadata>();
    change(*metadata);
    stored = std::move(metadata);
    return TPropertyBuilder<T, HasDefault, HasStored, (Meta | Call)>(FOwner);
  }

  TClassBuilder<T>& FOwner;
};

namespace detail {

// Runs a registration block; a refused one leaves its reason on the class record instead of
// escaping the static initialiser, so that every use raises it and no thread waits on a guard
// that an exception released. A record type's class record is made here, with its name.
template <class T, class Block>
TClass PublishOnce(StringView name, Block block) noexcept {
  TClassInfo* record = nullptr;
  if constexpr (std::derived_from<T, TObject>) {
    static_assert(
        std::is_same_v<typename T::ThisClass, T> && T::StaticHasTypeInfo,
        "PLATFORM_PUBLISH(Class): a class derived from TObject needs PLATFORM_CLASS(Class, Parent) in its body");
    record = &ClassRecord<T>();
  } else {
    static_assert(std::is_class_v<T>, "PLATFORM_PUBLISH(Class): only a class or struct publishes properties");
    record = &RecordClass<T>(name);
    RecordBlockStarted<T>.store(true, std::memory_order_release);
  }
  try {
    return block();
  } catch (const Exception& e) {
    record->Refuse(e.Message());
  } catch (const std::exception& e) {
    record->Refuse(FromUtf8(e.what()));
  }
  return record;
}

} // namespace detail

} // namespace platform

// The registration block of Class, written in a .cpp file in Class's own namespace (by its
// unqualified name): the builder calls that follow list what it publishes. It defines
// PlatformPublished(Class*), which a TObject class declares with PLATFORM_CLASS and any other
// class or struct (a record type) with PLATFORM_RECORD where another file uses it.
#define PLATFORM_PUBLISH(Class, ...)                                                                \
  ::platform::TClass PlatformPublished(Class*) {                                                    \
    static const ::platform::TClass cls = ::platform::detail::PublishOnce<Class>(                   \
        u"" #Class, [] { return ::platform::TClassBuilder<Class>(__FILE__) __VA_ARGS__.Build(); }); \
    return cls;                                                                                     \
  }
