// Property lists: filling from type information and the registry, ordering and look-up.
#include "PropList/property_list.h"

#include <algorithm>
#include <bit>
#include <mutex>
#include <span>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "PropList/custom_properties.h"
#include "PropList/property_pool.h"

namespace proplist {

using namespace platform;

namespace {

using TItems = std::vector<std::unique_ptr<TProperty>>;

// Sorts Items between L and R inclusive. The pivot is the middle item itself, which swaps
// move without changing; Compare always gets the item under test first and the pivot
// second. The left part is sorted by recursion, the right part by iteration. The scans stay
// inside L..R, so a Compare that contradicts itself cannot walk off the list; for any
// consistent Compare the bounds are never reached and the order is the same.
template <class TCompare>
void QuickSort(TItems& Items, int32_t L, int32_t R, const TCompare& Compare) {
  auto at = [&Items](int32_t i) { return Items[static_cast<std::size_t>(i)].get(); };
  for (;;) {
    int32_t I = L;
    int32_t J = R;
    TProperty* const P = at((L + R) >> 1);
    do {
      while (I < R && Compare(at(I), P) < 0) ++I;
      while (J > L && Compare(at(J), P) > 0) --J;
      if (I <= J) {
        std::swap(Items[static_cast<std::size_t>(I)], Items[static_cast<std::size_t>(J)]);
        ++I;
        --J;
      }
    } while (I <= J);
    if (L < J) QuickSort(Items, L, J, Compare);
    L = I;
    if (I >= R) return;
  }
}

} // namespace

// The element items a container's list has made, by position, each with the property
// information it points to. The lock lets several threads look up in one list.
struct TPropertyList::TElementItems {
  struct TEntry {
    std::unique_ptr<TPropInfo> Info;
    std::unique_ptr<TProperty> Item; // freed before Info, which it points to
  };
  explicit TElementItems(TContainerObject& container) : Container(container) {}
  TContainerObject& Container;
  std::mutex Lock;
  std::unordered_map<int32_t, TEntry> Items;
};

// Lists are made by the thousand and their numbers seldom asked for: each takes its number at
// the first ObjectNumber().
TPropertyList::TPropertyList(TProperty* AOwner) : TObject(NumberOnFirstUse), FOwner(AOwner) {}

// Most lists are the empty nested lists of plain values: they have nothing to free but an
// index, which an empty list never makes.
TPropertyList::~TPropertyList() {
  if (FProperties.empty()) NamesChanged();
  else Clear();
}

std::unique_ptr<TProperty> TPropertyList::CreateProperty(PPropInfo APropInfo, TCustomPropData* APropData) {
  return TProperty::Create(this, FRoot, FInstance, APropInfo, APropData);
}

void TPropertyList::AddEmulated(TProperty* P) {
  if (!P) return;
  switch (ValueCodec(P->PropType()).Items) {
  case TValueItems::SetElements: {
    // One item per element of the element type, in ascending order of value.
    const int32_t count = EnumeratorCount(P->CompType());
    FProperties.reserve(FProperties.size() + static_cast<std::size_t>(count));
    NamesChanged();
    for (int32_t i = 0; i < count; ++i)
      FProperties.push_back(TProperty::Create(this, nullptr, nullptr, nullptr, nullptr));
    break;
  }
  case TValueItems::VariantType:
    NamesChanged();
    FProperties.push_back(TProperty::Create(this, nullptr, nullptr, nullptr, nullptr));
    break;
  case TValueItems::None:
    break;
  }
}

void TPropertyList::Update() {
  Clear();
  if (FInstance && FInstance->ClassType() == TContainerObject::ContainerClass()) {
    auto& container = static_cast<TContainerObject&>(*FInstance);
    container.RefreshKeys();
    FElements = std::make_unique<TElementItems>(container);
  } else if (FInstance && FInstance->ClassType()->ClassInfo()) {
    EnumProperties(FInstance);
    Sort();
  }
}

// Lists the instance's published properties; at the top level a registered custom property
// takes the place of a published one of its name, and the registry's remaining names are
// added after them. An exception leaves the items made so far in the list.
void TPropertyList::EnumProperties(TObject* Instance) {
  if (!Instance) return;
  const TClass cls = Instance->ClassType();
  // Every kind in name order, as GetPropList(tkAny) copies them, read where they are.
  const std::span<const PPropInfo> Props = cls->Properties();
  const bool topLevel = OwnerList() == nullptr;
  detail::TCustomPropertiesList& registry = detail::CustomProperties();
  const int32_t records = topLevel ? registry.Count() : 0;
  FProperties.reserve(Props.size() + static_cast<std::size_t>(records));

  // The class record keeps its properties strictly ascending by CompareStr (a class's names
  // differ even without regard to case), so items that are exactly those, in that order, are
  // in the order the base Compare gives.
  bool inNameOrder = true;
  for (const PPropInfo propInfo : Props) {
    TCustomPropData* propData = topLevel && records > 0 ? registry.GetPropertyData(cls, propInfo->Name) : nullptr;
    std::unique_ptr<TProperty> item = propData ? CreateProperty(nullptr, propData) : CreateProperty(propInfo, nullptr);
    if (!item || !Filter(item.get())) continue; // leaving one out keeps the others' order
    inNameOrder = inNameOrder && item->PropInfo() == propInfo && !item->Custom();
    NamesChanged();
    FProperties.push_back(std::move(item));
  }

  // Names match without regard to letter case, as the registry's look-ups do, so a record
  // whose name differs from an item's only in case adds nothing.
  auto hasItemNamed = [this](StringView name) {
    for (const auto& item : FProperties)
      if (item && SameText(item->Name(), name)) return true;
    return false;
  };
  for (int32_t r = 0; r < records; ++r) {
    const TCustomPropData* record = registry.Items(r);
    if (!record || hasItemNamed(record->PropName)) continue;
    if (TCustomPropData* propData = registry.GetPropertyData(cls, record->PropName)) {
      inNameOrder = false;
      AddFiltered(CreateProperty(nullptr, propData));
    }
  }
  FInNameOrder = inNameOrder;
}

void TPropertyList::AddFiltered(std::unique_ptr<TProperty> P) {
  if (P && Filter(P.get())) {
    NamesChanged();
    FProperties.push_back(std::move(P));
  }
}

// The type-information service hands out its properties in name order, so the items are
// usually in order already: a list whose neighbours all compare strictly ascending is one that
// QuickSort would leave exactly as it is, and it is left without sorting.
void TPropertyList::Sort() {
  if (FProperties.empty() || (FInNameOrder && OrdersByName())) return;
  NamesChanged();
  bool ordered = true;
  for (std::size_t i = 1; ordered && i < FProperties.size(); ++i)
    ordered = Compare(FProperties[i - 1].get(), FProperties[i].get()) < 0;
  if (ordered) return;
  QuickSort(FProperties, 0, Count() - 1, [this](TProperty* P1, TProperty* P2) { return Compare(P1, P2); });
}

int32_t TPropertyList::Compare(TProperty* P1, TProperty* P2) {
  if (TPropertyList* owner = OwnerList()) return owner->Compare(P1, P2);
  return CompareStr(P1 ? P1->Name() : StringView(), P2 ? P2->Name() : StringView());
}

bool TPropertyList::Filter(TProperty*) { return true; }

// Compare as this list reaches it is the base's when this list and every list above it are
// of the base class itself (a descendant may override Compare).
bool TPropertyList::OrdersByName() const noexcept {
  for (const TPropertyList* list = this; list; list = list->OwnerList())
    if (typeid(*list) != typeid(TPropertyList)) return false;
  return true;
}

int32_t TPropertyList::IndexOf(const TProperty* Item) const noexcept {
  if (FElements) {
    const std::lock_guard lock(FElements->Lock);
    for (const auto& [position, entry] : FElements->Items)
      if (Item && entry.Item.get() == Item) return position;
    return -1;
  }
  for (std::size_t i = 0; i < FProperties.size(); ++i)
    if (Item && FProperties[i].get() == Item) return static_cast<int32_t>(i);
  return -1;
}

StringView TPropertyList::NameAt(std::size_t Position) const noexcept {
  const TProperty* item = FProperties[Position].get();
  return item ? item->EmulatedName(static_cast<int32_t>(Position)) : StringView();
}

int32_t TPropertyList::ScanForName(StringView Name) const noexcept {
  for (std::size_t i = 0; i < FProperties.size(); ++i)
    if (FProperties[i] && NameAt(i) == Name) return static_cast<int32_t>(i);
  return -1;
}

namespace {

// A name's hash: a rotate and an exclusive or per code unit (the loop that also looks for a
// path's dots runs at one unit per cycle or two), then one multiplication that spreads the
// units over the bits the mask keeps.
constexpr uint32_t HashStart = 0;
constexpr uint32_t HashStep(uint32_t hash, char16_t c) noexcept { return std::rotl(hash, 5) ^ c; }
constexpr uint32_t HashEnd(uint32_t hash) noexcept {
  hash *= 0x9E3779B1u;
  return hash ^ (hash >> 16);
}

uint32_t NameHash(StringView name) noexcept {
  uint32_t hash = HashStart;
  for (const char16_t c : name) hash = HashStep(hash, c);
  return HashEnd(hash);
}

// Lists of at most this many items are scanned: a scan of so few names costs less than
// hashing the wanted one.
constexpr std::size_t ScanLimit = 8;

} // namespace

// Open addressing over a power-of-two array at most half full; a slot holds an item's name,
// its hash and its position plus one (0: empty). Equal names keep only the first position.
// The names are views of the items' own: any change to them drops the index first.
struct TPropertyList::TNameIndex {
  struct TSlot {
    const char16_t* Name = nullptr;
    uint32_t Size = 0;
    uint32_t Hash = 0;
    uint32_t Position = 0;
    [[nodiscard]] bool Holds(StringView name, uint32_t hash) const noexcept {
      return Hash == hash && StringView(Name, Size) == name;
    }
  };
  std::vector<TSlot> Slots;
  std::size_t Mask = 0;
};

// Readers that make the index at the same time each build one; the first published is kept
// and the others are freed, so every reader searches the same index.
const TPropertyList::TNameIndex* TPropertyList::MakeNameIndex() const noexcept {
  try {
    const std::size_t count = FProperties.size();
    auto index = std::make_unique<TNameIndex>();
    index->Slots.resize(std::bit_ceil(count * 2));
    const std::size_t mask = index->Mask = index->Slots.size() - 1;
    for (std::size_t i = 0; i < count; ++i) {
      if (!FProperties[i]) continue;
      const StringView name = NameAt(i);
      const uint32_t hash = NameHash(name);
      std::size_t slot = hash & mask;
      while (index->Slots[slot].Position != 0 && !index->Slots[slot].Holds(name, hash)) slot = (slot + 1) & mask;
      if (index->Slots[slot].Position == 0)
        index->Slots[slot] = {name.data(), static_cast<uint32_t>(name.size()), hash, static_cast<uint32_t>(i + 1)};
    }
    TNameIndex* none = nullptr;
    if (FByName.compare_exchange_strong(none, index.get(), std::memory_order_acq_rel)) return index.release();
    return none;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// Only the thread that changes the list calls this, so a plain load spares the locked exchange
// in the usual case of a list that has no index yet (every item added, every list freed).
void TPropertyList::NamesChanged() noexcept {
  FInNameOrder = false;
  if (FByName.load(std::memory_order_relaxed)) delete FByName.exchange(nullptr, std::memory_order_relaxed);
}

int32_t TPropertyList::IndexOfName(StringView Name) const noexcept { return IndexOfHashed(Name, NameHash(Name)); }

int32_t TPropertyList::IndexOfHashed(StringView Name, uint32_t Hash) const noexcept {
  if (FElements) return ElementPosition(Name);
  if (FProperties.size() <= ScanLimit) return ScanForName(Name);
  const TNameIndex* index = FByName.load(std::memory_order_acquire);
  if (!index && !(index = MakeNameIndex())) return ScanForName(Name);
  const std::size_t mask = index->Mask;
  for (std::size_t slot = Hash & mask; index->Slots[slot].Position != 0; slot = (slot + 1) & mask)
    if (index->Slots[slot].Holds(Name, Hash)) return static_cast<int32_t>(index->Slots[slot].Position - 1);
  return -1;
}

namespace {

// The length of the element segment at the start of a path ("[2]", "[key]"): up to the first
// ']' that ends the path or comes before a '.' or a '[', so a key may hold brackets and dots;
// 0 when there is none.
std::size_t ElementSegmentLength(StringView path) noexcept {
  for (std::size_t end = path.find(u']'); end != StringView::npos; end = path.find(u']', end + 1))
    if (end + 1 == path.size() || path[end + 1] == u'.' || path[end + 1] == u'[') return end + 1;
  return 0;
}

} // namespace

// Walks the dotted path one segment at a time, hashing each while looking for its end; a
// segment is a view into Name, so nothing is copied. An element segment ("[2]", "[key]")
// follows its container with or without a dot: Materials[1].Name, Grid[1][2]. An empty
// segment (an empty text, a leading, doubled or trailing dot) finds nothing.
TProperty* TPropertyList::FindProperty(StringView Name) const noexcept {
  const TPropertyList* list = this;
  for (;;) {
    uint32_t hash = HashStart;
    std::size_t end = 0;
    if (!Name.empty() && Name[0] == u'[') end = ElementSegmentLength(Name);
    else
      for (; end < Name.size() && Name[end] != u'.' && Name[end] != u'['; ++end) hash = HashStep(hash, Name[end]);
    if (end == 0) return nullptr;
    TProperty* result = list->GetProperty(list->IndexOfHashed(Name.substr(0, end), HashEnd(hash)));
    if (!result || end == Name.size()) return result;
    Name.remove_prefix(Name[end] == u'.' ? end + 1 : end);
    list = result->Properties();
  }
}

TPropertyList* TPropertyList::OwnerList() const noexcept { return FOwner ? FOwner->Owner() : nullptr; }

int32_t TPropertyList::Level() const noexcept {
  int32_t level = 0;
  for (const TPropertyList* list = OwnerList(); list; list = list->OwnerList()) ++level;
  return level;
}

void TPropertyList::SetRoot(TComponent* Value) {
  if (Value == FRoot) return;
  FRoot = Value;
  Update();
}

void TPropertyList::SetInstance(TObject* Value) {
  if (Value == FInstance) return;
  FInstance = Value;
  Update();
}

TProperty* TPropertyList::GetProperty(int32_t AIndex) const noexcept {
  if (FElements) return ElementAt(AIndex);
  return AIndex >= 0 && AIndex < Count() ? FProperties[static_cast<std::size_t>(AIndex)].get() : nullptr;
}

int32_t TPropertyList::ElementCount() const noexcept {
  try {
    const std::size_t count = FElements->Container.Count();
    return count > static_cast<std::size_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(count);
  } catch (const std::exception&) {
    return 0; // a getter that raises: the container shows no elements
  }
}

// The item is made through the virtual CreateProperty, as the items of other lists are, so a
// descendant's property class serves element items too; Filter plays no part.
TProperty* TPropertyList::ElementAt(int32_t Position) const noexcept {
  if (Position < 0 || Position >= ElementCount()) return nullptr;
  try {
    const std::lock_guard lock(FElements->Lock);
    TElementItems::TEntry& entry = FElements->Items[Position];
    if (!entry.Item) {
      entry.Info = FElements->Container.ElementInfo(Position);
      entry.Item = const_cast<TPropertyList*>(this)->CreateProperty(entry.Info.get(), nullptr);
    }
    return entry.Item.get();
  } catch (const std::exception&) {
    const std::lock_guard lock(FElements->Lock);
    FElements->Items.erase(Position);
    return nullptr;
  }
}

std::vector<TProperty*> TPropertyList::MadeItems() const {
  std::vector<TProperty*> items;
  if (!FElements) {
    for (const auto& item : FProperties) items.push_back(item.get());
    return items;
  }
  std::vector<std::pair<int32_t, TProperty*>> made;
  {
    const std::lock_guard lock(FElements->Lock);
    for (const auto& [position, entry] : FElements->Items)
      if (entry.Item) made.emplace_back(position, entry.Item.get());
  }
  std::sort(made.begin(), made.end());
  for (const auto& entry : made) items.push_back(entry.second);
  return items;
}

int32_t TPropertyList::ElementPosition(StringView Name) const noexcept {
  try {
    return FElements->Container.PositionOf(Name);
  } catch (const std::exception&) {
    return -1;
  }
}

void TPropertyList::ElementsChanged(int32_t From) noexcept {
  if (!FElements) return;
  const std::lock_guard lock(FElements->Lock);
  std::erase_if(FElements->Items, [From](const auto& entry) { return entry.first >= From; });
}

void TPropertyList::Clear() noexcept {
  NamesChanged();
  FElements.reset();
  for (auto& item : FProperties) item.reset();
  FProperties.clear();
}

} // namespace proplist
