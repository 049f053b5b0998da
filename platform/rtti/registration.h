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

#include <cstring>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/objects/component.h"
#include "platform/rtti/detail/value_traits.h"
#include "platform/rtti/property_metadata.h"
#include "platform/text/exception.h"

namespace platform {
namespace detail {

[[noreturn]] void ThrowNotAnInstance(TClass expected, const TObject& object);

// The instance as T, after checking its class: by the class records when T has its own,
// which costs a short walk up the class chain instead of a dynamic_cast.
template <class T>
T& Self(TObject& object) {
  if constexpr (OwnsClassRecord<T>) {
    const TClass actual = object.ClassType();
    const TClass wanted = T::StaticClass();
    if (actual == wanted || actual->InheritsFrom(wanted)) return static_cast<T&>(object);
  } else {
    if (auto* typed = dynamic_cast<T*>(&object)) return *typed;
  }
  ThrowNotAnInstance(T::StaticClass(), object);
}

// What a member pointer is: its class, its value type, and whether it takes an index.
template <class P>
struct MemberPtr;

struct FieldShape {
  static constexpr bool IsField = true, Indexed = false, IsGetter = true, IsSetter = true;
};
struct GetterShape {
  static constexpr bool IsField = false, Indexed = false, IsGetter = true, IsSetter = false;
};
struct IndexedGetterShape {
  static constexpr bool IsField = false, Indexed = true, IsGetter = true, IsSetter = false;
};
struct SetterShape {
  static constexpr bool IsField = false, Indexed = false, IsGetter = false, IsSetter = true;
};
struct IndexedSetterShape {
  static constexpr bool IsField = false, Indexed = true, IsGetter = false, IsSetter = true;
};

template <class T, class V>
  requires(!std::is_function_v<V>)
struct MemberPtr<V T::*> : FieldShape {
  using Class = T;
  using Value = std::remove_cv_t<V>;
};

#define PLATFORM_MEMBER_SHAPES(NOEXCEPT)                                    \
  template <class T, class R>                                               \
  struct MemberPtr<R (T::*)() const NOEXCEPT> : GetterShape {               \
    using Class = T;                                                        \
    using Value = std::remove_cvref_t<R>;                                   \
  };                                                                        \
  template <class T, class R>                                               \
  struct MemberPtr<R (T::*)(int32_t) const NOEXCEPT> : IndexedGetterShape { \
    using Class = T;                                                        \
    using Value = std::remove_cvref_t<R>;                                   \
  };                                                                        \
  template <class T, class A>                                               \
  struct MemberPtr<void (T::*)(A) NOEXCEPT> : SetterShape {                 \
    using Class = T;                                                        \
    using Value = std::remove_cvref_t<A>;                                   \
  };                                                                        \
  template <class T, class A>                                               \
  struct MemberPtr<void (T::*)(int32_t, A) NOEXCEPT> : IndexedSetterShape { \
    using Class = T;                                                        \
    using Value = std::remove_cvref_t<A>;                                   \
  };
PLATFORM_MEMBER_SHAPES()
PLATFORM_MEMBER_SHAPES(noexcept)
#undef PLATFORM_MEMBER_SHAPES

template <auto M>
struct MemberTraits : MemberPtr<decltype(M)> {};

// akField for a data member; for a member function, whether it is virtual. C++ offers no way to ask, so
// this reads the pointer as the platform's C++ ABI lays it out: two words {ptr, adj}. In the
// Itanium C++ ABI (GCC and Clang on x86-64 and most other targets) ptr is 1 + the vtable
// offset for a virtual function, and an even code address otherwise; in its ARM variant
// (32-bit ARM and AArch64, where code addresses may be odd) the low bit of adj is set for a
// virtual function instead. Under any other ABI (MSVC's) every method reports akStaticMethod.
// Only TAccessor::Kind depends on it: calls go through the pointer to member either way.
template <auto M>
TAccessorKind AccessorKindOf() {
  if constexpr (!std::is_member_function_pointer_v<decltype(M)>) {
    return akField;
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

// The C++ types whose value form is an int32_t.
template <class V>
concept OrdinalValue = Integral32<V> || std::is_same_v<V, bool> || std::is_enum_v<V> || IsSetValue<V>;

template <auto M>
struct Reader {
  using Tr = MemberTraits<M>;
  using T = typename Tr::Class;
  using V = typename Tr::Value;
  static TPropValue Read(TObject& object, int32_t index) {
    T& self = Self<T>(object);
    if constexpr (Tr::IsField) return ValueTraits<V>::To(self.*M);
    else if constexpr (Tr::Indexed) return ValueTraits<V>::To((self.*M)(index));
    else return ValueTraits<V>::To((self.*M)());
  }
  static int32_t ReadOrdinal(TObject& object, int32_t index) {
    T& self = Self<T>(object);
    if constexpr (Tr::IsField) return ValueTraits<V>::ToOrdinal(self.*M);
    else if constexpr (Tr::Indexed) return ValueTraits<V>::ToOrdinal((self.*M)(index));
    else return ValueTraits<V>::ToOrdinal((self.*M)());
  }
  static IInterfacePtr Load(TObject& object) { return IInterfacePtr(Self<T>(object).*M); }
  static IInterfacePtr Get(TObject& object) { return IInterfacePtr((Self<T>(object).*M)()); }
  static IInterfacePtr GetIndexed(TObject& object, int32_t index) { return IInterfacePtr((Self<T>(object).*M)(index)); }
};

template <auto M>
struct Writer {
  using Tr = MemberTraits<M>;
  using T = typename Tr::Class;
  using V = typename Tr::Value;
  static void Write(TObject& object, int32_t index, const TPropValue& value) {
    T& self = Self<T>(object);
    V v = ValueTraits<V>::From(value);
    if constexpr (Tr::IsField) self.*M = std::move(v);
    else if constexpr (Tr::Indexed) (self.*M)(index, std::move(v));
    else (self.*M)(std::move(v));
  }
  static void WriteOrdinal(TObject& object, int32_t index, int32_t value) {
    T& self = Self<T>(object);
    V v = ValueTraits<V>::FromOrdinal(value);
    if constexpr (Tr::IsField) self.*M = v;
    else if constexpr (Tr::Indexed) (self.*M)(index, v);
    else (self.*M)(v);
  }
  static void Set(TObject& object, IInterfacePtr value) { Write(object, 0, TPropValue(std::move(value))); }
  static void SetIndexed(TObject& object, int32_t index, IInterfacePtr value) {
    Write(object, index, TPropValue(std::move(value)));
  }
};

template <class V>
inline constexpr bool IsInterfaceValue = false;
template <class I>
inline constexpr bool IsInterfaceValue<TIntfPtr<I>> = true;

template <auto M>
const TInterfaceAccess* ReadInterfaceAccess() {
  using Tr = MemberTraits<M>;
  if constexpr (!IsInterfaceValue<typename Tr::Value>) {
    return nullptr;
  } else {
    static const TInterfaceAccess access = [] {
      TInterfaceAccess a;
      if constexpr (Tr::IsField) a.FieldLoad = &Reader<M>::Load;
      else if constexpr (Tr::Indexed) a.GetIndexed = &Reader<M>::GetIndexed;
      else a.Get = &Reader<M>::Get;
      return a;
    }();
    return &access;
  }
}

template <auto M>
const TInterfaceAccess* WriteInterfaceAccess() {
  using Tr = MemberTraits<M>;
  if constexpr (!IsInterfaceValue<typename Tr::Value>) {
    return nullptr;
  } else {
    static const TInterfaceAccess access = [] {
      TInterfaceAccess a;
      if constexpr (Tr::IsField) a.FieldStore = &Writer<M>::Set;
      else if constexpr (Tr::Indexed) a.SetIndexed = &Writer<M>::SetIndexed;
      else a.Set = &Writer<M>::Set;
      return a;
    }();
    return &access;
  }
}

template <auto M>
constexpr auto OrdinalReader() {
  if constexpr (OrdinalValue<typename MemberTraits<M>::Value>) return &Reader<M>::ReadOrdinal;
  else return static_cast<int32_t (*)(TObject&, int32_t)>(nullptr);
}
template <auto M>
constexpr auto OrdinalWriter() {
  if constexpr (OrdinalValue<typename MemberTraits<M>::Value>) return &Writer<M>::WriteOrdinal;
  else return static_cast<void (*)(TObject&, int32_t, int32_t)>(nullptr);
}

// The accessor record of a member used to read, and of one used to write.
template <auto M>
const TAccessor* ReadAccessor() {
  static const TAccessor accessor{AccessorKindOf<M>(),      MemberTraits<M>::Indexed, &Reader<M>::Read, nullptr,
                                  ReadInterfaceAccess<M>(), OrdinalReader<M>(),       nullptr};
  return &accessor;
}
template <auto M>
const TAccessor* WriteAccessor() {
  static const TAccessor accessor{AccessorKindOf<M>(), MemberTraits<M>::Indexed,  nullptr,
                                  &Writer<M>::Write,   WriteInterfaceAccess<M>(), nullptr,
                                  OrdinalWriter<M>()};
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
  // A published method, called by name through a method reference.
  template <auto M>
  TClassBuilder&& Method(StringView name) && {
    using Thunk = detail::MethodThunk<M>;
    FMembers.Methods.push_back(TMethodEntry{ShortString(name), SignatureId<typename Thunk::Signature>(),
                                            reinterpret_cast<void (*)()>(&Thunk::Call)});
    return std::move(*this);
  }
  // A published field holding a component that a form description fills by name.
  template <auto M>
  TClassBuilder&& Field(StringView name) && {
    using V = typename detail::MemberTraits<M>::Value;
    static_assert(std::is_pointer_v<V> && std::derived_from<std::remove_pointer_t<V>, TObject>,
                  "Field<M>: a published field holds a pointer to an object");
    using C = std::remove_pointer_t<V>;
    FMembers.Fields.push_back(TFieldEntry{ShortString(name), C::StaticClass(),
                                          [](TObject& self, TObject* value) {
                                            detail::Self<T>(self).*M = detail::ValueTraits<V>::From(TPropValue(value));
                                          },
                                          [](TObject& self) -> TObject* { return detail::Self<T>(self).*M; }});
    return std::move(*this);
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
    if constexpr (madeWithOwner && !std::is_abstract_v<T> && std::derived_from<T, TComponent>)
      FMembers.Create = [](TComponent* owner) -> TComponent* { return NewComponent<T>(owner); };
    TClassInfo& record = detail::ClassRecord<T>();
    record.Publish(std::move(FMembers));
    return &record;
  }

private:
  template <class, bool, bool, unsigned>
  friend class TPropertyBuilder;

  template <auto Getter, auto Setter>
  void Add(StringView name, int32_t index) {
    using G = detail::MemberTraits<Getter>;
    static_assert(G::IsGetter, "Property<Getter, Setter>: the first member must be a field or a getter");
    static_assert(std::is_base_of_v<typename G::Class, T>,
                  "Property<Getter, Setter>: the getter is not a member of this class");
    TPropInfo info;
    info.PropType = TypeInfo<typename G::Value>();
    info.GetProc = detail::ReadAccessor<Getter>();
    if constexpr (std::is_same_v<decltype(Setter), std::nullptr_t>) {
      if constexpr (G::IsField) info.SetProc = detail::WriteAccessor<Getter>();
    } else {
      using S = detail::MemberTraits<Setter>;
      static_assert(S::IsSetter, "Property<Getter, Setter>: the second member must be a field or a setter");
      static_assert(std::is_same_v<typename G::Value, typename S::Value>,
                    "Property<Getter, Setter>: the getter's type differs from the setter's");
      static_assert(G::Indexed == S::Indexed, "Property<Getter, Setter>: both or neither must take an index");
      info.SetProc = detail::WriteAccessor<Setter>();
    }
    info.Index = index;
    info.Name = name;
    FMembers.Props.push_back(std::move(info));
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
// that an exception released.
template <class T, class Block>
TClass PublishOnce(Block block) noexcept {
  try {
    return block();
  } catch (const Exception& e) {
    ClassRecord<T>().Refuse(e.Message());
  } catch (const std::exception& e) {
    ClassRecord<T>().Refuse(FromUtf8(e.what()));
  }
  return &ClassRecord<T>();
}

} // namespace detail

} // namespace platform

// The registration block of Class, written in a .cpp file: the builder calls that follow
// list what it publishes.
#define PLATFORM_PUBLISH(Class, ...)                                                    \
  ::platform::TClass Class::StaticClass() {                                             \
    static const ::platform::TClass cls = ::platform::detail::PublishOnce<Class>(       \
        [] { return ::platform::TClassBuilder<Class>(__FILE__) __VA_ARGS__.Build(); }); \
    return cls;                                                                         \
  }
