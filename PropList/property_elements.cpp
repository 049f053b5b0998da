// Property objects of containers: changing the size of the sequence or map a property holds.
#include <algorithm>

#include "PropList/property.h"
#include "PropList/property_list.h"

namespace proplist {

using namespace platform;

bool TProperty::IsContainer() const noexcept {
  return FRecord && FRecord->ClassType() == TContainerObject::ContainerClass();
}

bool TProperty::IsMap() const noexcept {
  return IsContainer() && static_cast<const TContainerObject&>(*FRecord).Ops().IsMap;
}

TContainerObject& TProperty::HeldContainer() const {
  if (!IsContainer()) throw EPropertyException(u"Property " + String(Name()) + u" holds no container");
  return static_cast<TContainerObject&>(*FRecord);
}

template <class F>
void TProperty::ChangeElements(int32_t From, F change) {
  TContainerObject& container = HeldContainer();
  try {
    change(container);
  } catch (const Exception& e) {
    throw EPropertyException(u"Property " + String(Name()) + u": " + e.Message());
  }
  FProperties->ElementsChanged(container.Ops().IsMap ? 0 : From);
}

void TProperty::InsertElement(int32_t Index) {
  ChangeElements(Index, [&](TContainerObject& c) { c.Insert(Index); });
}

void TProperty::RemoveElement(int32_t Index) {
  ChangeElements(Index, [&](TContainerObject& c) { c.Remove(Index); });
}

void TProperty::MoveElement(int32_t From, int32_t To) {
  ChangeElements(std::min(From, To), [&](TContainerObject& c) { c.Move(From, To); });
}

void TProperty::ClearElements() {
  ChangeElements(0, [](TContainerObject& c) { c.Clear(); });
}

void TProperty::AddKey(const String& Key) {
  ChangeElements(0, [&](TContainerObject& c) { c.AddKey(Key); });
}

void TProperty::RemoveKey(const String& Key) {
  ChangeElements(0, [&](TContainerObject& c) { c.RemoveKey(Key); });
}

void TProperty::RenameKey(const String& From, const String& To) {
  ChangeElements(0, [&](TContainerObject& c) { c.RenameKey(From, To); });
}

std::shared_ptr<const TElementsSnapshot> TProperty::SaveElements() const {
  TContainerObject& container = HeldContainer();
  try {
    return std::make_shared<const TElementsSnapshot>(container.Type(), container.Ops().Clone(container.Load()));
  } catch (const Exception& e) {
    throw EPropertyException(u"Property " + String(Name()) + u": " + e.Message());
  }
}

void TProperty::RestoreElements(const TElementsSnapshot& Snapshot) {
  TContainerObject& container = HeldContainer();
  if (Snapshot.Type() != container.Type())
    throw EPropertyException(u"Property " + String(Name()) + u" holds a " + container.Type()->Name.str() + u", not a " +
                             Snapshot.Type()->Name.str());
  ChangeElements(0, [&](TContainerObject& c) {
    c.Ops().Assign(c.Load(), Snapshot.Copy());
    c.Commit();
    c.RefreshKeys();
  });
}

} // namespace proplist
