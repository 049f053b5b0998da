#pragma once
// Reference-counted interfaces: IInterface, the counting smart pointer and a counted base class.

#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/rtti/type_enums.h"

namespace platform {

struct TTypeInfo;

// Declares an interface's GUID and parent inside its body; the body must derive virtually
// from the parent (ultimately from IInterface) so that an object has one IInterface. A GUID
// text that is not "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" does not compile.
#define PLATFORM_INTERFACE(Intf, Parent, Guid)                             \
public:                                                                    \
  using InterfaceParent = Parent;                                          \
  static constexpr ::platform::TGUID IID = ::platform::GuidOf<Guid>();     \
  static constexpr ::platform::StringView StaticInterfaceName = u"" #Intf; \
  static constexpr const char* StaticInterfaceUnit = __FILE__;

// The root of all interfaces. Objects are released through _Release, never deleted directly.
class IInterface {
public:
  using InterfaceParent = void;
  static constexpr TGUID IID = GuidOf<"{00000000-0000-0000-C000-000000000046}">();
  static constexpr StringView StaticInterfaceName = u"IInterface";
  static constexpr const char* StaticInterfaceUnit = "platform/objects/interface.h";

  // Raise and lower the reference count; objects that are not counted answer -1.
  virtual int32_t _AddRef() noexcept = 0;
  virtual int32_t _Release() noexcept = 0;

protected:
  IInterface() = default;
  IInterface(const IInterface&) = default;
  IInterface& operator=(const IInterface&) = default;
  virtual ~IInterface() = default;
};

// A counted reference to an interface: copying raises the count, destruction lowers it.
template <class I>
class TIntfPtr {
public:
  TIntfPtr() noexcept = default;
  TIntfPtr(std::nullptr_t) noexcept {}
  explicit TIntfPtr(I* p) noexcept : FPtr(p) { AddRef(); }
  TIntfPtr(const TIntfPtr& other) noexcept : FPtr(other.FPtr) { AddRef(); }
  TIntfPtr(TIntfPtr&& other) noexcept : FPtr(std::exchange(other.FPtr, nullptr)) {}
  template <class J>
    requires std::is_convertible_v<J*, I*>
  TIntfPtr(const TIntfPtr<J>& other) noexcept : FPtr(other.get()) {
    AddRef();
  }
  ~TIntfPtr() { Release(); }

  TIntfPtr& operator=(TIntfPtr other) noexcept {
    std::swap(FPtr, other.FPtr);
    return *this;
  }

  [[nodiscard]] I* get() const noexcept { return FPtr; }
  I* operator->() const noexcept { return FPtr; }
  I& operator*() const noexcept { return *FPtr; }
  explicit operator bool() const noexcept { return FPtr != nullptr; }
  void reset() noexcept { TIntfPtr().swap(*this); }
  void swap(TIntfPtr& other) noexcept { std::swap(FPtr, other.FPtr); }

  [[nodiscard]] friend bool operator==(const TIntfPtr& a, const TIntfPtr& b) noexcept { return a.FPtr == b.FPtr; }

private:
  void AddRef() noexcept {
    if (FPtr) FPtr->_AddRef();
  }
  void Release() noexcept {
    if (FPtr) std::exchange(FPtr, nullptr)->_Release();
  }
  I* FPtr = nullptr;
};

using IInterfacePtr = TIntfPtr<IInterface>;

// The same object as another interface, or null when it does not implement it.
template <class I, class J>
[[nodiscard]] TIntfPtr<I> InterfaceCast(const TIntfPtr<J>& p) noexcept {
  return TIntfPtr<I>(dynamic_cast<I*>(p.get()));
}

} // namespace platform
