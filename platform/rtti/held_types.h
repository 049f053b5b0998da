#pragma once
// Type information of the standard types whose value may hold nothing: std::optional<T> of a
// value type, T*, std::unique_ptr<T> and std::shared_ptr<T> to a published record, and
// std::unique_ptr<T> and std::shared_ptr<T> to a TObject class that is no component.
// Included by type_declarations.h.

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/rtti/type_declarations.h"

namespace platform {
namespace detail {

// optional<T>: the kind and type data of T, named optional<T's name>, Holding Optional.
TTypeInfo MakeOptionalType(PTypeInfo held);
// A pointer to the record of that class record: tkPointer, named as the form names it.
TTypeInfo MakeRecordPointerType(StringView form, TClass record, THolding holding);
// A smart pointer that owns an object of that class: the class's kind and type data (tkClass),
// Holding OwnedPointer, named as the form names it.
TTypeInfo MakeObjectPointerType(StringView form, TClass objectClass);

template <class V>
inline constexpr bool IsTSet = false;
template <class E>
inline constexpr bool IsTSet<TSet<E>> = true;

// The value types an optional may hold: numbers, characters, Boolean, enumerations, sets,
// strings and dates.
template <class T>
concept OptionalValueType = std::is_arithmetic_v<T> || std::is_enum_v<T> || IsTSet<T> || std::is_same_v<T, String> ||
                            std::is_same_v<T, std::string> || std::is_same_v<T, AnsiString> ||
                            std::is_same_v<T, WideString> || std::is_same_v<T, ShortString> ||
                            std::is_same_v<T, TDateTime> || std::is_same_v<T, TDate> || std::is_same_v<T, TTime>;

template <class T>
struct TypeInfoOf<std::optional<T>> {
  static PTypeInfo Get() {
    static_assert(OptionalValueType<T>,
                  "TypeInfo<std::optional<T>>: T must be a number, character, Boolean, enumeration, set, string "
                  "or date type");
    static const TTypeInfo info = MakeOptionalType(TypeInfo<T>());
    return &info;
  }
};

// The pointer types to a record: whether one owns what it points to, how it names itself,
// how it makes a default-constructed record and how it gives the address.
template <class P>
struct PointerForm {
  static constexpr bool Valid = false;
};
template <class T>
struct PointerForm<T*> {
  static constexpr bool Valid = true;
  using Target = T;
  static constexpr THolding Holding = THolding::Pointer;
  static constexpr const char16_t* Form = u"%s*";
  static T* Get(T* p) noexcept { return p; }
};
// A smart pointer P to T that owns its record; Make is P's own maker.
template <class T, class P>
struct OwnedPointerForm {
  static constexpr bool Valid = true;
  using Target = T;
  static constexpr THolding Holding = THolding::OwnedPointer;
  static T* Get(const P& p) noexcept { return p.get(); }
};
template <class T>
struct PointerForm<std::unique_ptr<T>> : OwnedPointerForm<T, std::unique_ptr<T>> {
  static constexpr const char16_t* Form = u"unique_ptr<%s>";
  static std::unique_ptr<T> Make() { return std::make_unique<T>(); }
};
template <class T>
struct PointerForm<std::shared_ptr<T>> : OwnedPointerForm<T, std::shared_ptr<T>> {
  static constexpr const char16_t* Form = u"shared_ptr<%s>";
  static std::shared_ptr<T> Make() { return std::make_shared<T>(); }
};

template <class P>
concept RecordPointer = PointerForm<P>::Valid && PublishedRecord<typename PointerForm<P>::Target>;

// Set by the registration block of record T before it publishes its members: from then on
// its class record exists with its name, so a pointer to T named inside the block (a record
// that points to its own type) takes the class record without running the block again.
template <class T>
inline std::atomic<bool> RecordBlockStarted{false};
template <class T>
TClassInfo& RecordClass(StringView name);

template <class P>
  requires RecordPointer<P>
struct TypeInfoOf<P> {
  static PTypeInfo Get() {
    using T = typename PointerForm<P>::Target;
    // The block runs first, outside this type's own initialisation, so that a thread running
    // it may name this type while another thread waits for it.
    if (!RecordBlockStarted<T>.load(std::memory_order_acquire)) (void)ClassOf<T>();
    static const TTypeInfo info =
        MakeRecordPointerType(PointerForm<P>::Form, &RecordClass<T>(StringView()), PointerForm<P>::Holding);
    return &info;
  }
};

// A smart pointer that owns an object of a TObject class.
template <class P>
concept ObjectPointer = PointerForm<P>::Valid && PointerForm<P>::Holding == THolding::OwnedPointer &&
                        std::derived_from<typename PointerForm<P>::Target, TObject>;

template <class P>
  requires ObjectPointer<P>
struct TypeInfoOf<P> {
  static PTypeInfo Get() {
    using T = typename PointerForm<P>::Target;
    static_assert(!std::derived_from<T, TComponent>,
                  "TypeInfo<std::unique_ptr<T>>, TypeInfo<std::shared_ptr<T>>: T must not be a component (a "
                  "component has an owner that frees it; publish it as T*)");
    static_assert(T::StaticHasTypeInfo,
                  "TypeInfo<std::unique_ptr<T>>, TypeInfo<std::shared_ptr<T>>: a class without type information "
                  "cannot be a property type");
    static const TTypeInfo info = MakeObjectPointerType(PointerForm<P>::Form, ClassOf<T>());
    return &info;
  }
};

} // namespace detail
} // namespace platform
