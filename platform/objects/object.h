#pragma once
// The object model's root classes: TObject with its class record and object number,
// TPersistent, and TInterfacedObject. PLATFORM_CLASS declares a class's place in it.

#include <atomic>
#include <cstdint>
#include <type_traits>

#include "platform/objects/interface.h"
#include "platform/rtti/type_records.h"

namespace platform {

namespace detail {
template <class T>
TClassInfo& ClassRecord();

// The address of ClassRecord<T>() without its guard: a constant-initialised pointer set at the
// first use, so that ClassType() and the accessors' class check cost a load and a test.
template <class T>
inline std::atomic<TClass> ClassIdentityCache{nullptr};

template <class T>
[[gnu::noinline]] TClass FirstClassIdentity() noexcept {
  const TClass identity = &ClassRecord<T>();
  ClassIdentityCache<T>.store(identity, std::memory_order_release);
  return identity;
}

template <class T>
[[gnu::always_inline]] inline TClass ClassIdentity() noexcept {
  const TClass identity = ClassIdentityCache<T>.load(std::memory_order_acquire);
  return identity ? identity : FirstClassIdentity<T>();
}
} // namespace detail

// Declares a class with published type information, derived from Parent. Put it first in the
// class body and write the class's PLATFORM_PUBLISH block, in the class's namespace, next to its
// definition: the block defines PlatformPublished(Class*), which this declares as a friend. It
// ends in a private section.
#define PLATFORM_CLASS(Class, Parent)                                                                           \
public:                                                                                                         \
  using inherited = Parent;                                                                                     \
  using ThisClass = Class;                                                                                      \
  static constexpr ::platform::StringView StaticClassName = u"" #Class;                                         \
  static constexpr bool StaticHasTypeInfo = true;                                                               \
  friend ::platform::TClass PlatformPublished(Class*);                                                          \
  static ::platform::TClass StaticClass() { return PlatformPublished(static_cast<Class*>(nullptr)); }           \
  ::platform::TClass ClassType() const noexcept override { return ::platform::detail::ClassIdentity<Class>(); } \
                                                                                                                \
private:

// Declares a class that takes part in the object model but publishes no type information.
#define PLATFORM_CLASS_NO_TYPEINFO(Class, Parent)                                                \
public:                                                                                          \
  using inherited = Parent;                                                                      \
  using ThisClass = Class;                                                                       \
  static constexpr ::platform::StringView StaticClassName = u"" #Class;                          \
  static constexpr bool StaticHasTypeInfo = false;                                               \
  static ::platform::TClass StaticClass() { return ::platform::detail::ClassIdentity<Class>(); } \
  ::platform::TClass ClassType() const noexcept override { return StaticClass(); }               \
                                                                                                 \
private:

// The root class. Every object receives a positive object number when it is made and is
// entered with it in the table of live objects, which it leaves when it is destroyed. A class
// made by the thousand whose numbers are seldom asked for may take its number at the first
// ObjectNumber() instead (TObject(NumberOnFirstUse)); until then no number can name it.
class TObject {
public:
  using inherited = void;
  using ThisClass = TObject;
  static constexpr StringView StaticClassName = u"TObject";
  static constexpr bool StaticHasTypeInfo = true;
  friend TClass PlatformPublished(TObject*);
  static TClass StaticClass() { return PlatformPublished(static_cast<TObject*>(nullptr)); }

  TObject();
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject();

  // The object's class record. Its published members are registered on their first use
  // (Properties, FindProperty, GetTypeData, ...), which raises Exception for a registration
  // error; the record itself, its name and its ancestry never fail.
  [[nodiscard]] virtual TClass ClassType() const noexcept { return StaticClass(); }
  [[nodiscard]] const ShortString& ClassName() const noexcept { return ClassType()->ClassName(); }
  [[nodiscard]] TClass ClassParent() const noexcept { return ClassType()->ClassParent(); }
  [[nodiscard]] bool InheritsFrom(TClass ancestor) const noexcept { return ClassType()->InheritsFrom(ancestor); }

  // The code of the published method of that name, or null.
  [[nodiscard]] const void* MethodAddress(StringView name) const { return ClassType()->MethodAddress(name); }
  // The name of the published method with that code, or empty.
  [[nodiscard]] ShortString MethodName(const void* code) const { return ClassType()->MethodName(code); }
  // The interface of that GUID that the object's class implements; false and null otherwise.
  [[nodiscard]] bool GetInterface(const TGUID& iid, IInterfacePtr& out);

  // The object's number, positive and unique among live objects. An object made with
  // NumberOnFirstUse is entered in the table of live objects here, once, from any thread.
  [[nodiscard]] int32_t ObjectNumber() const {
    const int32_t number = FObjectNumber.load(std::memory_order_acquire);
    return number ? number : TakeNumber();
  }
  // The live object of that number, or null when none has it.
  [[nodiscard]] static TObject* FindObject(int32_t number) noexcept;

protected:
  struct TNumberOnFirstUse {};
  static constexpr TNumberOnFirstUse NumberOnFirstUse{};
  // An object without a number until its first ObjectNumber().
  explicit TObject(TNumberOnFirstUse) noexcept : FObjectNumber(0) {}

private:
  [[nodiscard]] int32_t TakeNumber() const;

  mutable std::atomic<int32_t> FObjectNumber;
};

// Objects that can be published as sub-objects and assigned.
class TPersistent : public TObject {
  PLATFORM_CLASS(TPersistent, TObject)
public:
  // Copies the state of Source; the base class raises EConvertError.
  virtual void Assign(TPersistent* source);
};

// An object whose lifetime follows its interface reference count.
class TInterfacedObject : public TObject, public virtual IInterface {
  PLATFORM_CLASS(TInterfacedObject, TObject)
public:
  int32_t _AddRef() noexcept override { return FRefCount.fetch_add(1, std::memory_order_relaxed) + 1; }
  int32_t _Release() noexcept override;
  [[nodiscard]] int32_t RefCount() const noexcept { return FRefCount.load(std::memory_order_relaxed); }

private:
  std::atomic<int32_t> FRefCount{0}; // atomic: a shared service is held from several threads
};

namespace detail {

template <class T>
TClass CompleteClass() {
  return T::StaticClass();
}

// The class record of T; its identity exists from first use, its members after StaticClass().
template <class T>
TClassInfo& ClassRecord() {
  if constexpr (!std::is_void_v<typename T::inherited>)
    static_assert(std::is_base_of_v<typename T::inherited, T>,
                  "PLATFORM_CLASS(Class, Parent): Class must derive from Parent");
  static TClassInfo record(
      T::StaticClassName,
      []() -> TClass {
        if constexpr (std::is_void_v<typename T::inherited>) return nullptr;
        else return &ClassRecord<typename T::inherited>();
      }(),
      T::StaticHasTypeInfo, &CompleteClass<T>);
  return record;
}

} // namespace detail

// Whether T declares its own place in the object model (its own class record) and reaches
// TObject by a plain, unambiguous base, so that the class record vouches for a static_cast.
template <class T>
concept OwnsClassRecord =
    std::is_same_v<typename T::ThisClass, T> && requires(TObject* object) { static_cast<T*>(object); };

// The object held as T, or null when it is none or of another class.
template <class T>
[[nodiscard]] T* ObjectAs(TObject* object) noexcept {
  return dynamic_cast<T*>(object);
}

} // namespace platform
