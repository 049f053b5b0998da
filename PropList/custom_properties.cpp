// The custom property registry: its records, the two look-ups and registration.
#include "PropList/custom_properties.h"

#include <algorithm>
#include <utility>

#include "platform/text/exception.h"

namespace proplist {

using namespace platform;

TCustomPropData::TCustomPropData(TClass AInstanceType, const ShortString& APropName, PTypeInfo APropType,
                                 bool ADescendants, TGetPropertyValue AGetProc, TSetPropertyValue ASetProc)
    : InstanceType(AInstanceType), PropName(APropName), PropType(APropType), Descendants(ADescendants),
      GetProc(AGetProc), SetProc(ASetProc) {}

namespace detail {
namespace {

// Both look-ups match names as their upper-case forms would: the wanted name is first cut
// to a counted string's 255 characters. SameText maps each code unit as AnsiUpperCase does,
// so no upper-cased copy is made.
bool SameName(const TCustomPropData& record, StringView wanted) noexcept {
  // Only the wanted name needs the cut, because a ShortString record name cannot be longer: of a
  // 300-character wanted name, the first 255 characters are compared.
  return SameText(record.PropName.view(), wanted.substr(0, std::min(wanted.size(), ShortString::MaxLength)));
}

// Owns the registry for the whole process; at process end it frees the records in order.
struct Registry {
  TCustomPropertiesList List;
  ~Registry() { List.Clear(); }
};

} // namespace

TCustomPropData* TCustomPropertiesList::Items(int32_t index) const noexcept {
  // The list is fetched once, so the range check and the access use the same list even while
  // another thread publishes a longer one.
  const TRecords& records = Records();
  return index >= 0 && static_cast<std::size_t>(index) < records.size() ? records[static_cast<std::size_t>(index)]
                                                                        : nullptr;
}

// Copies the current list, appends the record and publishes the copy, so a reader that is walking
// the old list never sees it change.
int32_t TCustomPropertiesList::Publish(std::unique_ptr<TCustomPropData> record) {
  auto list = std::make_unique<TRecords>(Records());
  list->push_back(record.get());
  // Both vectors get their room before anything is stored. An allocation failure up to here leaves
  // the registry as it was, and the record is freed with the parameter.
  FItems.reserve(FItems.size() + 1);
  FLists.reserve(FLists.size() + 1);
  FItems.push_back(std::move(record));
  // The release store pairs with the acquire load in Records: a reader that gets the new pointer
  // also sees the filled list behind it.
  FCurrent.store(list.get(), std::memory_order_release);
  FLists.push_back(std::move(list));
  // The new record's position: with three records before, the new list holds four and the result
  // is 3.
  return static_cast<int32_t>(FLists.back()->size()) - 1;
}

int32_t TCustomPropertiesList::Add(std::unique_ptr<TCustomPropData> record) {
  const std::lock_guard lock(FLock);
  return Publish(std::move(record));
}

TCustomPropData* TCustomPropertiesList::AddNew(std::unique_ptr<TCustomPropData> record) {
  const std::lock_guard lock(FLock);
  // The search and the addition share one hold of the lock, so two threads registering the same
  // class and name cannot both find the place free. FindProperty takes no lock itself, which
  // matters because FLock is not recursive.
  if (FindProperty(record->InstanceType, record->PropName)) return nullptr;
  // Taken before the move, which leaves record empty.
  TCustomPropData* added = record.get();
  Publish(std::move(record));
  return added;
}

void TCustomPropertiesList::Clear() noexcept {
  const std::lock_guard lock(FLock);
  // The list is withdrawn before its records go, so Records falls back to the empty FNone instead
  // of pointers to freed records.
  FCurrent.store(nullptr, std::memory_order_release);
  // Resetting one by one fixes the order; the vector's own clear does not promise one.
  for (auto& record : FItems) record.reset();
  FItems.clear();
  FLists.clear();
}

TCustomPropData* TCustomPropertiesList::GetPropertyData(TClass AInstanceType, StringView APropName) const {
  const TRecords& records = Records();
  for (TClass type = AInstanceType; type; type = type->ClassParent()) {
    for (TCustomPropData* record : records) {
      // A record of an ancestor applies only when it is marked for descendants; otherwise the
      // search goes on to later records and higher classes.
      if (record->InstanceType == type && SameName(*record, APropName) &&
          (type == AInstanceType || record->Descendants))
        return record;
    }
  }
  return nullptr;
}

TCustomPropData* TCustomPropertiesList::FindProperty(TClass AInstanceType, StringView APropName) const {
  for (TCustomPropData* record : Records())
    if (record->InstanceType == AInstanceType && SameName(*record, APropName)) return record;
  return nullptr;
}

TCustomPropertiesList& CustomProperties() {
  // Made at the first call, and the language lets one thread do it while others wait.
  static Registry registry;
  return registry.List;
}

} // namespace detail

TCustomPropData* RegisterCustomProperty(TClass AInstanceType, const ShortString& APropName, PTypeInfo APropType,
                                        bool ADescendants, TGetPropertyValue AGetProc, TSetPropertyValue ASetProc) {
  const String name = APropName.str();
  if (!AInstanceType) throw Exception(u"The custom property " + name + u" names no class");
  // The class check has to come first, because this message reads the class's name.
  if (APropName.empty()) throw Exception(u"A custom property of " + AInstanceType->ClassName().str() + u" has no name");
  if (!APropType) throw Exception(u"The custom property " + name + u" has no type information");
  if (!AGetProc || !ASetProc) throw Exception(u"The custom property " + name + u" needs a reader and a writer");
  auto record =
      std::make_unique<TCustomPropData>(AInstanceType, APropName, APropType, ADescendants, AGetProc, ASetProc);
  TCustomPropData* result = detail::CustomProperties().AddNew(std::move(record));
  if (!result)
    throw Exception(u"The class " + AInstanceType->ClassName().str() + u" already has a custom property " + name);
  return result;
}

void UnregisterCustomProperties() { detail::CustomProperties().Clear(); }

} // namespace proplist
