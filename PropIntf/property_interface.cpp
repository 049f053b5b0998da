/*
 * Wraps a property list in a component, so that a form description can place it and choose what it
 * looks at. The list exists only from AfterConstruction on; before that, lookups give null, the
 * count is 0 and the setters do nothing.
 */
#include "PropIntf/property_interface.h"

#include "platform/objects/class_registry.h"
#include "platform/rtti/registration.h"
#include "platform/text/exception.h"

namespace propintf {

using platform::TComponent;
using proplist::TProperty;
using proplist::TPropertyList;

TCustomPropertyInterface::TCustomPropertyInterface(TComponent* AOwner, platform::TNewComponentKey)
    : TComponent(AOwner) {}

TCustomPropertyInterface::~TCustomPropertyInterface() = default;

// Root and instance both start as the owner, so a component placed on a form looks at that form
// until told otherwise.
void TCustomPropertyInterface::AfterConstruction() {
  FPropertyList = CreatePropertyList();
  if (!FPropertyList) throw platform::Exception(u"CreatePropertyList made no list for the component " + Name());
  FPropertyList->SetRoot(Owner());
  FPropertyList->SetInstance(Owner());
}

std::unique_ptr<TPropertyList> TCustomPropertyInterface::CreatePropertyList() {
  return std::make_unique<TPropertyList>(nullptr);
}

TProperty* TCustomPropertyInterface::FindProperty(platform::StringView PropName) const noexcept {
  return FPropertyList ? FPropertyList->FindProperty(PropName) : nullptr;
}

TComponent* TCustomPropertyInterface::GetRoot() const noexcept {
  return FPropertyList ? FPropertyList->Root() : nullptr;
}

// A value set before the list exists is dropped, not kept for later; AfterConstruction then starts
// from the owner.
void TCustomPropertyInterface::SetRoot(TComponent* Value) {
  if (FPropertyList) FPropertyList->SetRoot(Value);
}

TComponent* TCustomPropertyInterface::GetInstance() const noexcept {
  return FPropertyList ? platform::ObjectAs<TComponent>(FPropertyList->Instance()) : nullptr;
}

void TCustomPropertyInterface::SetInstance(TComponent* Value) {
  if (FPropertyList) FPropertyList->SetInstance(Value);
}

int32_t TCustomPropertyInterface::GetCount() const noexcept { return FPropertyList ? FPropertyList->Count() : 0; }

TProperty* TCustomPropertyInterface::GetProperty(int32_t Index) const noexcept {
  return FPropertyList ? FPropertyList->Properties(Index) : nullptr;
}

// Has to run before a form whose description names TPropertyInterface is made; both programs call
// it first.
void RegisterComponents() { platform::RegisterClass(TPropertyInterface::StaticClass()); }

// The base class publishes no properties, so Root and Instance can be set from a description only
// through TPropertyInterface.
PLATFORM_PUBLISH(TCustomPropertyInterface)
PLATFORM_PUBLISH(TPropertyInterface,
  .Property<&TPropertyInterface::GetRoot, &TPropertyInterface::SetRoot>(u"Root")
  .Property<&TPropertyInterface::GetInstance, &TPropertyInterface::SetInstance>(u"Instance"))

} // namespace propintf
