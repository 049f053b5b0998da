/*
 * Reaches the elements of a container through the operations table of its type, so that one class
 * serves sequences, fixed-size containers and maps. Operations load the container from where it is
 * held, check the request and work on it through the table; a change ends with Commit. A sequence
 * is addressed by position directly, while a map's position is an index into a cached list of
 * keys, which map changes take anew after Commit.
 */
#include "platform/objects/container.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/text/exception.h"
#include "platform/text/numbers.h"

namespace platform {

namespace {

TClass (*const CompleteContainerClass)() = [] { return TContainerObject::ContainerClass(); };

[[noreturn]] void Refuse(const String& message) { throw EPropertyError(message); }

} // namespace

TClass TContainerObject::ContainerClass() noexcept {
  static TClassInfo record(u"TContainer", nullptr, false, CompleteContainerClass, tkDynArray);
  return &record;
}

TContainerObject::TContainerObject(PTypeInfo type, void* address) noexcept
    : TRecordObject(ContainerClass(), address), FType(type), FOps(type->Data.Container) {}

TContainerObject::TContainerObject(PTypeInfo type, TObject& owner, PPropInfo prop) noexcept
    : TRecordObject(ContainerClass(), owner, prop), FType(type), FOps(type->Data.Container) {}

std::vector<String>& TContainerObject::Keys() {
  if (!FHaveKeys) RefreshKeys();
  return FKeys;
}

void TContainerObject::RefreshKeys() {
  // The flag drops before the keys are read, so that a read that raises leaves the list marked as
  // missing and the next use takes it again. A sequence only sets the flag and keeps its empty
  // list.
  FHaveKeys = false;
  if (FOps->IsMap) FKeys = FOps->Keys(Container());
  FHaveKeys = true;
}

void TContainerObject::FocusKey(String key) {
  FKeys.assign(1, std::move(key));
  FHaveKeys = true;
}

std::size_t TContainerObject::Count() { return FOps->IsMap ? Keys().size() : FOps->Size(Container()); }

void* TContainerObject::ElementAddress(int32_t position) {
  void* container = Container();
  if (FOps->IsMap) {
    const std::vector<String>& keys = Keys();
    void* element = position >= 0 && static_cast<std::size_t>(position) < keys.size()
                        ? FOps->Find(container, keys[static_cast<std::size_t>(position)])
                        : nullptr;
    // A listed key can have left the map since the list was taken, so a position within the list
    // may still find nothing and is refused like one outside it.
    if (!element) Refuse(u"The map " + FType->Name.str() + u" holds no element " + KeyAt(position));
    return element;
  }
  if (position < 0 || static_cast<std::size_t>(position) >= FOps->Size(container))
    Refuse(u"The container " + FType->Name.str() + u" holds no element [" + IntToStr(position) + u"]");
  return FOps->At(container, static_cast<std::size_t>(position));
}

String TContainerObject::KeyAt(int32_t position) {
  const std::vector<String>& keys = Keys();
  return position >= 0 && static_cast<std::size_t>(position) < keys.size() ? keys[static_cast<std::size_t>(position)]
                                                                           : String();
}

String TContainerObject::ElementName(int32_t position) {
  return u"[" + (FOps->IsMap ? KeyAt(position) : IntToStr(position)) + u"]";
}

int32_t ParseElementIndex(StringView name, std::size_t count) noexcept {
  if (name.size() < 3 || name.front() != u'[' || name.back() != u']') return -1;
  const StringView digits = name.substr(1, name.size() - 2);
  // Ten digits cover every int32_t and keep the sum far inside int64_t. Leading zeros are refused,
  // so that each position has one name: "[3]" can be found, "[03]" cannot.
  if (digits.size() > 10 || (digits.size() > 1 && digits.front() == u'0')) return -1;
  int64_t value = 0;
  for (const char16_t c : digits) {
    if (c < u'0' || c > u'9') return -1;
    value = value * 10 + (c - u'0');
  }
  // For "[12]" the loop makes 1, then 12: a count of 20 gives position 12, a count of 12 gives -1.
  return value < static_cast<int64_t>(count) ? static_cast<int32_t>(value) : -1;
}

int32_t TContainerObject::PositionOf(StringView name) {
  if (!FOps->IsMap) return ParseElementIndex(name, FOps->Size(Container()));
  if (name.size() < 2 || name.front() != u'[' || name.back() != u']') return -1;
  const StringView key = name.substr(1, name.size() - 2);
  const std::vector<String>& keys = Keys();
  // The binary search relies on the list standing in CompareStr order. It stops at the first key
  // not below the one sought, so equality still has to be tested.
  const auto it = std::lower_bound(keys.begin(), keys.end(), key,
                                   [](const String& a, StringView b) { return CompareStr(a, b) < 0; });
  return it != keys.end() && *it == key ? static_cast<int32_t>(it - keys.begin()) : -1;
}

std::unique_ptr<TPropInfo> TContainerObject::ElementInfo(int32_t position) {
  auto info = std::make_unique<TPropInfo>();
  info->PropType = FOps->ElType;
  info->GetProc = FOps->Element;
  info->SetProc = FOps->Element;
  info->Index = position;
  // NameIndex has only 16 bits, so it stops at 32767 while Index keeps the full position: element
  // 40000 gets NameIndex 32767 and Index 40000.
  info->NameIndex = static_cast<int16_t>(std::min(position, int32_t{INT16_MAX}));
  info->Name = ElementName(position);
  return info;
}

void TContainerObject::RequireResizable(const char16_t* operation) const {
  if (!FOps->Resizable())
    Refuse(String(u"The container ") + FType->Name.str() + u" has a fixed size and cannot " + operation);
  if (FOps->IsMap) Refuse(String(u"The map ") + FType->Name.str() + u" is reached by key and cannot " + operation);
}

void TContainerObject::Insert(int32_t position) {
  RequireResizable(u"insert an element");
  void* container = Container();
  // The position just past the end is allowed and appends: with 3 elements, 0 to 3 are accepted,
  // whereas Remove takes 0 to 2.
  if (position < 0 || static_cast<std::size_t>(position) > FOps->Size(container))
    Refuse(u"Cannot insert at " + IntToStr(position) + u": the container " + FType->Name.str() + u" has " +
           IntToStr(static_cast<int64_t>(FOps->Size(container))) + u" elements");
  FOps->Insert(container, static_cast<std::size_t>(position));
  Commit();
}

void TContainerObject::Remove(int32_t position) {
  RequireResizable(u"remove an element");
  void* container = Container();
  if (position < 0 || static_cast<std::size_t>(position) >= FOps->Size(container))
    Refuse(u"The container " + FType->Name.str() + u" holds no element [" + IntToStr(position) + u"]");
  FOps->Remove(container, static_cast<std::size_t>(position));
  Commit();
}

void TContainerObject::Move(int32_t from, int32_t to) {
  // Resizable is not asked, since a move keeps the size; a fixed-size container can be reordered
  // too.
  if (FOps->IsMap) Refuse(u"The map " + FType->Name.str() + u" is ordered by key and cannot move an element");
  void* container = Container();
  const std::size_t size = FOps->Size(container);
  for (const int32_t position : {from, to})
    if (position < 0 || static_cast<std::size_t>(position) >= size)
      Refuse(u"The container " + FType->Name.str() + u" holds no element [" + IntToStr(position) + u"]");
  // Equal positions outside the container have already raised above; equal ones inside it return
  // before Commit, so nothing is written back.
  if (from == to) return;
  FOps->Move(container, static_cast<std::size_t>(from), static_cast<std::size_t>(to));
  Commit();
}

void TContainerObject::Clear() {
  if (!FOps->Resizable()) Refuse(u"The container " + FType->Name.str() + u" has a fixed size and cannot be cleared");
  FOps->Clear(Container());
  Commit();
  // Maps may be cleared, unlike in Insert and Remove, so their old key list has to go.
  if (FOps->IsMap) RefreshKeys();
}

void TContainerObject::AddKey(StringView key) {
  if (!FOps->IsMap) Refuse(u"The container " + FType->Name.str() + u" is no map and has no keys");
  FOps->AddKey(Container(), key);
  Commit();
  // This also ends a FocusKey: the list covers the whole map again, and elements whose keys sort
  // after a new one move up by one position.
  RefreshKeys();
}

void TContainerObject::RemoveKey(StringView key) {
  if (!FOps->IsMap) Refuse(u"The container " + FType->Name.str() + u" is no map and has no keys");
  FOps->RemoveKey(Container(), key);
  Commit();
  RefreshKeys();
}

void TContainerObject::RenameKey(StringView from, StringView to) {
  if (!FOps->IsMap) Refuse(u"The container " + FType->Name.str() + u" is no map and has no keys");
  FOps->RenameKey(Container(), from, to);
  Commit();
  RefreshKeys();
}

} // namespace platform
