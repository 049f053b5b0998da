#pragma once
// The property interface component: one top-level property list held by a component, so that
// a form can hold the property tree of a component like any other non-visual component.

#include <concepts>
#include <cstdint>
#include <memory>

#include "PropList/property_list.h"
#include "platform/objects/component.h"
#include "platform/rtti/type_declarations.h"

namespace propintf {

class TCustomPropertyInterface : public platform::TComponent {
  PLATFORM_CLASS(TCustomPropertyInterface, platform::TComponent)
public:
  // Only takes its place with its owner; AfterConstruction makes and fills the list. Made
  // with platform::NewComponent (or by class name), which passes the key; a descendant's
  // constructor takes the key and hands it on, or inherits this one.
  TCustomPropertyInterface(platform::TComponent* AOwner, platform::TNewComponentKey Key);
  // Refused: a component made with new or on the stack would never build its list.
  template <class Owner>
    requires std::convertible_to<Owner, platform::TComponent*>
  explicit TCustomPropertyInterface(Owner AOwner) : TComponent(AOwner) {
    static_assert(platform::detail::AlwaysFalse<Owner>,
                  "TPropertyInterface: make it with platform::NewComponent<T>(owner), which "
                  "completes it; made with new or on the stack it would stay empty");
  }
  // Frees the list and with it every property object of the tree.
  ~TCustomPropertyInterface() override;

  // Makes the list through CreatePropertyList and points its root, then its instance, at the
  // owner, which builds the owner's tree. An error passes on (and NewComponent frees the
  // component); a CreatePropertyList that makes no list raises platform::Exception.
  void AfterConstruction() override;

  // The property at a name or dotted path, or null.
  [[nodiscard]] proplist::TProperty* FindProperty(platform::StringView PropName) const noexcept;

protected:
  // Makes the top-level list; the base makes a TPropertyList without owner property.
  virtual std::unique_ptr<proplist::TPropertyList> CreatePropertyList();

  // The list's root and instance; setting another object rebuilds the list.
  [[nodiscard]] platform::TComponent* GetRoot() const noexcept;
  void SetRoot(platform::TComponent* Value);
  [[nodiscard]] platform::TComponent* GetInstance() const noexcept;
  void SetInstance(platform::TComponent* Value);
  // The number of items of the list.
  [[nodiscard]] int32_t GetCount() const noexcept;
  // The item at Index, or null when Index is out of range.
  [[nodiscard]] proplist::TProperty* GetProperty(int32_t Index) const noexcept;
  [[nodiscard]] proplist::TProperty* operator[](int32_t Index) const noexcept { return GetProperty(Index); }

  // The list itself, for descendants; null only before AfterConstruction.
  [[nodiscard]] proplist::TPropertyList* PropertyList() const noexcept { return FPropertyList.get(); }

private:
  std::unique_ptr<proplist::TPropertyList> FPropertyList;
};

// The class that forms use: Root and Instance are published, Count and Properties public.
class TPropertyInterface : public TCustomPropertyInterface {
  PLATFORM_CLASS(TPropertyInterface, TCustomPropertyInterface)
public:
  using TCustomPropertyInterface::TCustomPropertyInterface;

  using TCustomPropertyInterface::SetInstance;
  using TCustomPropertyInterface::SetRoot;
  using TCustomPropertyInterface::operator[];
  [[nodiscard]] platform::TComponent* Root() const noexcept { return GetRoot(); }
  [[nodiscard]] platform::TComponent* Instance() const noexcept { return GetInstance(); }
  [[nodiscard]] int32_t Count() const noexcept { return GetCount(); }
  [[nodiscard]] proplist::TProperty* Properties(int32_t Index) const noexcept { return GetProperty(Index); }
};

// Registers TPropertyInterface with the class registry, so that form descriptions can name it.
void RegisterComponents();

} // namespace propintf
