#pragma once
// TPropertyList: the ordered property objects of one object, the node type of the tree.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "PropList/property.h"

namespace proplist {

class TPropertyList : public platform::TObject {
  PLATFORM_CLASS_NO_TYPEINFO(TPropertyList, platform::TObject)
public:
  // An empty list; AOwner is the property whose nested list it is, null for a top-level list.
  explicit TPropertyList(TProperty* AOwner);
  ~TPropertyList() override;

  // Makes (does not add) a property object for this list's root and instance.
  virtual std::unique_ptr<TProperty> CreateProperty(platform::PPropInfo APropInfo, TCustomPropData* APropData);
  // Appends the set element items or the variant type item of P.
  virtual void AddEmulated(TProperty* P);
  // Rebuilds the list from the instance's published properties (and, at the top level, the
  // custom property registry), then sorts it. Errors pass on; items made before stay.
  virtual void Update();
  // The order of the list; nested lists hand the comparison up to the top-level list.
  [[nodiscard]] virtual int32_t Compare(TProperty* P1, TProperty* P2);
  // Whether a newly made property object goes into the list; the base accepts all.
  [[nodiscard]] virtual bool Filter(TProperty* P);

  // Position of Item, or -1.
  [[nodiscard]] int32_t IndexOf(const TProperty* Item) const noexcept;
  // Position of the first item with exactly that name, or -1; a hash look-up once the list
  // has its name index, which the first look-up after a change makes.
  [[nodiscard]] int32_t IndexOfName(platform::StringView Name) const noexcept;
  // The property at a name or dotted path ("FormFactor.Width"), or null.
  [[nodiscard]] TProperty* FindProperty(platform::StringView Name) const noexcept;

  [[nodiscard]] TPropertyList* OwnerList() const noexcept;
  [[nodiscard]] int32_t Level() const noexcept;
  // The number of items; for a container's list, its number of elements, whether or not
  // their items have been made.
  [[nodiscard]] int32_t Count() const noexcept {
    return FElements ? ElementCount() : static_cast<int32_t>(FProperties.size());
  }
  [[nodiscard]] TProperty* Owner() const noexcept { return FOwner; }
  [[nodiscard]] platform::TComponent* Root() const noexcept { return FRoot; }
  // Stores another root and rebuilds; the same root does nothing.
  void SetRoot(platform::TComponent* Value);
  [[nodiscard]] platform::TObject* Instance() const noexcept { return FInstance; }
  // Stores another instance and rebuilds; the same instance does nothing.
  void SetInstance(platform::TObject* Value);
  // The item at AIndex, or null when AIndex is out of range. A container's element item is
  // made when first asked for.
  [[nodiscard]] TProperty* Properties(int32_t AIndex) const noexcept { return GetProperty(AIndex); }
  [[nodiscard]] TProperty* GetProperty(int32_t AIndex) const noexcept;
  // A container's list: the element items made so far, in position order (none are made);
  // the items of any other list.
  [[nodiscard]] std::vector<TProperty*> MadeItems() const;

  // Lists and property objects are made and freed in numbers: they come from a pool of
  // blocks of their size (property_pool.h), so a tree costs a few allocations, not two per item.
  static void* operator new(std::size_t Size) { return detail::PoolAllocate(Size); }
  static void operator delete(void* Block, std::size_t Size) noexcept { detail::PoolRelease(Block, Size); }
  static void* operator new(std::size_t Size, std::align_val_t Alignment) { return ::operator new(Size, Alignment); }
  static void operator delete(void* Block, std::size_t, std::align_val_t Alignment) noexcept {
    ::operator delete(Block, Alignment);
  }

protected:
  // Frees every item, from position 0 upward, and empties the list.
  void Clear() noexcept;
  // Orders the items by Compare.
  void Sort();

private:
  friend class TProperty; // sets the root of a nested list without a rebuild; reports renames

  struct TNameIndex;
  struct TElementItems;

  void EnumProperties(platform::TObject* Instance);
  // A container's list: its number of elements, its element item at a position (made on first
  // use; null when out of range or when it cannot be made) and the position of a name.
  int32_t ElementCount() const noexcept;
  TProperty* ElementAt(int32_t Position) const noexcept;
  int32_t ElementPosition(platform::StringView Name) const noexcept;
  // Frees the element items from position From on, after the container changed.
  void ElementsChanged(int32_t From) noexcept;
  // Appends P when Filter accepts it.
  void AddFiltered(std::unique_ptr<TProperty> P);
  // Forgets the name index, and that the items are in name order, after the items or their
  // names changed.
  void NamesChanged() noexcept;
  // Whether Compare, as this list reaches it, is the base's order by name.
  bool OrdersByName() const noexcept;
  // Makes and publishes FByName, or gives the one another reader published; null when there
  // is no memory for it.
  const TNameIndex* MakeNameIndex() const noexcept;
  // IndexOfName of a name whose hash is known.
  int32_t IndexOfHashed(platform::StringView Name, uint32_t Hash) const noexcept;
  // The name of the item at Position, without searching for its position.
  platform::StringView NameAt(std::size_t Position) const noexcept;
  // Position of the first item with exactly that name by a scan from position 0, or -1.
  int32_t ScanForName(platform::StringView Name) const noexcept;

  TProperty* FOwner;
  std::vector<std::unique_ptr<TProperty>> FProperties;
  platform::TComponent* FRoot = nullptr;
  platform::TObject* FInstance = nullptr;
  // The items' positions by name, made by the first look-up after a change in a list of more
  // than a few items; several threads may look up in a list that none changes, so the index is
  // published atomically by the first to make it.
  mutable std::atomic<TNameIndex*> FByName{nullptr};
  // Set by filling when the items are the published properties in the order GetPropList gave,
  // which is the base Compare's; any change clears it.
  bool FInNameOrder = false;
  // The element items of a container's list, made on demand; null for other lists.
  std::unique_ptr<TElementItems> FElements;
};

} // namespace proplist
