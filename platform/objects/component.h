#pragma once
// TComponent: named objects that own other components and free them.

#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/objects/object.h"

namespace platform {

class TComponent : public TPersistent, public virtual IInterface {
  PLATFORM_CLASS(TComponent, TPersistent)
public:
  // A component owned by AOwner (none for null); the owner frees it.
  explicit TComponent(TComponent* AOwner);
  // Frees the owned components, last first, and leaves the owner's list.
  ~TComponent() override;

  [[nodiscard]] TComponent* Owner() const noexcept { return FOwner; }
  [[nodiscard]] const String& Name() const noexcept { return FName; }
  // Raises EComponentError for a text that is not an identifier (or empty) and for a name
  // that another component of the same owner bears (letter case ignored).
  virtual void SetName(const String& value);
  [[nodiscard]] int32_t Tag() const noexcept { return FTag; }
  void SetTag(int32_t value) noexcept { FTag = value; }

  [[nodiscard]] int32_t ComponentCount() const noexcept { return static_cast<int32_t>(FComponents.size()); }
  // The owned component at Index, or null when Index is out of range.
  [[nodiscard]] TComponent* Components(int32_t index) const noexcept;
  // The owned component of that name (letter case ignored), or null; the empty name finds none.
  [[nodiscard]] TComponent* FindComponent(StringView name) const noexcept;
  // Position of an owned component, or -1.
  [[nodiscard]] int32_t ComponentIndex(const TComponent* component) const noexcept;

  // Components are not freed by reference counting.
  int32_t _AddRef() noexcept override { return -1; }
  int32_t _Release() noexcept override { return -1; }

  // Called by the form reader once every property of the description has been set.
  virtual void Loaded() {}
  // Called by the form reader with the component whose object block encloses this one's.
  virtual void SetParentComponent(TComponent* AParent) { (void)AParent; }
  // The second construction phase, run by NewComponent once the object is complete, so that
  // it reaches a descendant's overrides; a failure passes to NewComponent's caller.
  virtual void AfterConstruction() {}

private:
  // Hashes and compares names as SameText does, so that the index finds what FindComponent
  // matches; looks up views without making a String.
  struct TNameHash {
    using is_transparent = void;
    std::size_t operator()(StringView name) const noexcept;
  };
  struct TNameEqual {
    using is_transparent = void;
    bool operator()(StringView a, StringView b) const noexcept { return SameText(a, b); }
  };

  void Insert(TComponent* component);
  void Remove(TComponent* component) noexcept;

  TComponent* FOwner = nullptr;
  String FName;
  int32_t FTag = 0;
  std::size_t FOwnerIndex = 0; // position in the owner's FComponents
  std::vector<TComponent*> FComponents;
  std::unordered_map<String, TComponent*, TNameHash, TNameEqual> FNameIndex; // named owned components
};

// What Name stands for where Root's form description or property texts name a component: Root
// itself for its own name, else the component Root owns of that name (letter case ignored
// both times), else null.
[[nodiscard]] TComponent* FindRootOrComponent(TComponent& Root, StringView Name) noexcept;

// Raised for a bad component name.
class EComponentError : public Exception {
public:
  using Exception::Exception;
};

// Only NewComponent makes one: a component whose constructor takes it cannot be made with
// new or on the stack, where its AfterConstruction would never run.
class TNewComponentKey {
  TNewComponentKey() = default;
  template <class T, class... Args>
  friend T* NewComponent(TComponent* AOwner, Args&&... args);
  template <class T>
  friend T* ConstructComponent(TComponent* AOwner);
};

// Makes a component of class T owned by AOwner and runs its AfterConstruction; when either
// raises, the component is freed (leaving its owner) and the error passes on. A class whose
// constructor takes a TNewComponentKey after the owner receives one.
template <class T, class... Args>
T* NewComponent(TComponent* AOwner, Args&&... args) {
  T* component;
  if constexpr (std::is_constructible_v<T, TComponent*, TNewComponentKey, Args...>)
    component = new T(AOwner, TNewComponentKey(), std::forward<Args>(args)...);
  else component = new T(AOwner, std::forward<Args>(args)...);
  try {
    component->AfterConstruction();
  } catch (...) {
    delete component;
    throw;
  }
  return component;
}

// Makes a component of class T owned by AOwner as its constructor leaves it, without its
// AfterConstruction: the state a form is in when its description is read into it. For
// learning what a new object holds; a component meant for use is made by NewComponent.
template <class T>
T* ConstructComponent(TComponent* AOwner) {
  if constexpr (std::is_constructible_v<T, TComponent*, TNewComponentKey>) return new T(AOwner, TNewComponentKey());
  else return new T(AOwner);
}

// True when the text is a valid identifier: a letter or "_", then letters, digits or "_".
[[nodiscard]] bool IsValidIdent(StringView text) noexcept;

} // namespace platform
