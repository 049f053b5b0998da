#include "platform/objects/component.h"

#include <algorithm>

#include "platform/rtti/registration.h"

namespace platform {

bool IsValidIdent(StringView text) noexcept {
  auto letter = [](char16_t c) { return c == u'_' || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
  if (text.empty() || !letter(text.front())) return false;
  return std::all_of(text.begin() + 1, text.end(), [&](char16_t c) { return letter(c) || (c >= u'0' && c <= u'9'); });
}

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) AOwner->Insert(this);
}

TComponent::~TComponent() {
  while (!FComponents.empty()) delete FComponents.back();  // each leaves the list itself
  if (FOwner) FOwner->Remove(this);
}

void TComponent::SetName(const String& value) {
  if (value == FName) return;
  if (!value.empty() && !IsValidIdent(value)) throw EComponentError(u"'" + value + u"' is not a valid component name");
  if (FOwner && !value.empty()) {
    if (TComponent* other = FOwner->FindComponent(value); other && other != this)
      throw EComponentError(u"A component named " + value + u" already exists");
  }
  FName = value;
}

TComponent* TComponent::Components(int32_t index) const noexcept {
  return index >= 0 && index < ComponentCount() ? FComponents[static_cast<std::size_t>(index)] : nullptr;
}

TComponent* TComponent::FindComponent(StringView name) const noexcept {
  if (name.empty()) return nullptr;
  for (TComponent* c : FComponents)
    if (SameText(c->FName, name)) return c;
  return nullptr;
}

int32_t TComponent::ComponentIndex(const TComponent* component) const noexcept {
  auto it = std::find(FComponents.begin(), FComponents.end(), component);
  return it == FComponents.end() ? -1 : static_cast<int32_t>(it - FComponents.begin());
}

void TComponent::Insert(TComponent* component) {
  FComponents.push_back(component);
  component->FOwner = this;
}

void TComponent::Remove(TComponent* component) noexcept {
  auto it = std::find(FComponents.begin(), FComponents.end(), component);
  if (it != FComponents.end()) FComponents.erase(it);
  component->FOwner = nullptr;
}

PLATFORM_PUBLISH(TComponent,
  .Property<&TComponent::Name, &TComponent::SetName>(u"Name").Stored(false)
  .Property<&TComponent::Tag, &TComponent::SetTag>(u"Tag").Default(0)
  .Implements<IInterface>())

} // namespace platform
