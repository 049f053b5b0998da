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
  while (!FComponents.empty()) delete FComponents.back(); // each leaves the list itself
  if (FOwner) FOwner->Remove(this);
}

std::size_t TComponent::TNameHash::operator()(StringView name) const noexcept {
  std::size_t h = 14695981039346656037u;
  for (char16_t c : name) h = (h ^ UpperChar(c)) * 1099511628211u;
  return h;
}

void TComponent::SetName(const String& value) {
  if (value == FName) return;
  if (!value.empty() && !IsValidIdent(value))
    throw EComponentError(QuotedExcerpt(value) + u" is not a valid component name");
  if (FOwner && !value.empty()) {
    if (TComponent* other = FOwner->FindComponent(value); other && other != this)
      throw EComponentError(u"A component named " + MessageExcerpt(value) + u" already exists");
    // A form description stores a component in its owner's published field of the same name,
    // so the name of a field of another class would save a form that cannot be read back.
    if (const TFieldEntry* field = FOwner->ClassType()->FindField(value); field && !InheritsFrom(field->FieldClass))
      throw EComponentError(u"The field " + MessageExcerpt(value) + u" of " + FOwner->ClassName().str() + u" holds a " +
                            field->FieldClass->ClassName().str() + u", not a " + ClassName().str());
  }
  // Names are looked up in the owner and then among its components (a form description's
  // references), so a component takes neither its owner's name nor one of its own components'.
  if (!value.empty() && !SameText(value, FName) && (FindComponent(value) || (FOwner && SameText(value, FOwner->FName))))
    throw EComponentError(u"A component named " + MessageExcerpt(value) + u" already exists");
  String name = value;
  if (FOwner) {
    // A rename that only changes letter case keeps the same key; every other one enters the
    // new name before the old one leaves, so that a failure changes nothing.
    if (!value.empty() && !SameText(value, FName)) FOwner->FNameIndex.emplace(value, this);
    if (!FName.empty() && !SameText(value, FName)) FOwner->FNameIndex.erase(FName);
  }
  FName.swap(name);
}

TComponent* TComponent::Components(int32_t index) const noexcept {
  return index >= 0 && index < ComponentCount() ? FComponents[static_cast<std::size_t>(index)] : nullptr;
}

TComponent* TComponent::FindComponent(StringView name) const noexcept {
  if (name.empty()) return nullptr;
  const auto it = FNameIndex.find(name);
  return it == FNameIndex.end() ? nullptr : it->second;
}

TComponent* FindRootOrComponent(TComponent& Root, StringView Name) noexcept {
  if (!Name.empty() && SameText(Name, Root.Name())) return &Root;
  return Root.FindComponent(Name);
}

int32_t TComponent::ComponentIndex(const TComponent* component) const noexcept {
  auto it = std::find(FComponents.begin(), FComponents.end(), component);
  return it == FComponents.end() ? -1 : static_cast<int32_t>(it - FComponents.begin());
}

// A component enters its owner's list while it is made, before it has a name.
void TComponent::Insert(TComponent* component) {
  FComponents.push_back(component);
  component->FOwner = this;
  component->FOwnerIndex = FComponents.size() - 1;
}

// Constant time for the last component, the one that destructors and the form reader's undo
// free; one from the middle moves those after it down.
void TComponent::Remove(TComponent* component) noexcept {
  const std::size_t index = component->FOwnerIndex;
  if (!component->FName.empty()) FNameIndex.erase(component->FName);
  FComponents.erase(FComponents.begin() + static_cast<std::ptrdiff_t>(index));
  for (std::size_t i = index; i < FComponents.size(); ++i) FComponents[i]->FOwnerIndex = i;
  component->FOwner = nullptr;
}

PLATFORM_PUBLISH(TComponent,
  .Property<&TComponent::Name, &TComponent::SetName>(u"Name").Stored(false)
  .Property<&TComponent::Tag, &TComponent::SetTag>(u"Tag").Default(0)
  .Implements<IInterface>())

} // namespace platform
