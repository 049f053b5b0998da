#pragma once
// TContainerObject: a container (a sequence or a map) held by a property, seen as an object
// whose elements are reached as indexed properties, one element item per position.

#include <memory>
#include <vector>

#include "platform/objects/record.h"
#include "platform/rtti/container_ops.h"

namespace platform {

// A container seen as an object. Like a record held by value, it is reached in place (a
// field, or an element of another container) or copied out through a getter at each use and
// written back through the setter after each change, up the chain of owners. A map's elements
// are numbered in key-text order, by a list of keys taken when it is first needed and after
// each change made through this object (RefreshKeys takes it anew).
class TContainerObject : public TRecordObject {
public:
  // The container at Address, of type Type (a container type), which must outlive this object.
  TContainerObject(PTypeInfo type, void* address) noexcept;
  // The container that the container-valued property Prop of Owner holds.
  TContainerObject(PTypeInfo type, TObject& owner, PPropInfo prop) noexcept;

  // The class record all container objects share, which publishes nothing.
  [[nodiscard]] static TClass ContainerClass() noexcept;
  [[nodiscard]] PTypeInfo Type() const noexcept { return FType; }
  [[nodiscard]] const TContainerOps& Ops() const noexcept { return *FOps; }

  // The number of elements: a sequence's current size, the number of keys of a map's list.
  [[nodiscard]] std::size_t Count();
  // The address of the element at Position; raises EPropertyError when there is none there.
  [[nodiscard]] void* ElementAddress(int32_t position);
  // The name of the element item at Position: "[3]", or "[key]" for a map.
  [[nodiscard]] String ElementName(int32_t position);
  // The position of the element of that name ("[3]", "[key]"), or -1.
  [[nodiscard]] int32_t PositionOf(StringView name);
  // A map's key at Position (in key-text order), or empty.
  [[nodiscard]] String KeyAt(int32_t position);
  // The property information of the element item at Position.
  [[nodiscard]] std::unique_ptr<TPropInfo> ElementInfo(int32_t position);
  // Takes the map's list of keys anew.
  void RefreshKeys();
  // Numbers a map's elements as if it held the one key given (position 0), until RefreshKeys:
  // for a reader that fills a map key by key.
  void FocusKey(String key);

  // Changes of size; each raises EPropertyError (EConvertError for a text that is no key),
  // changing nothing, when the container cannot take it, and writes the container back.
  void Insert(int32_t position);
  void Remove(int32_t position);
  void Move(int32_t from, int32_t to);
  void Clear();
  void AddKey(StringView key);
  void RemoveKey(StringView key);
  void RenameKey(StringView from, StringView to);

private:
  void* Container() { return Load(); }
  std::vector<String>& Keys();
  void RequireResizable(const char16_t* operation) const;

  PTypeInfo FType;
  const TContainerOps* FOps;
  std::vector<String> FKeys;
  bool FHaveKeys = false;
};

// The positions of a container's items: the position that an element item's name ("[2]")
// gives, or -1 when it names no position of a container of Count elements.
[[nodiscard]] int32_t ParseElementIndex(StringView name, std::size_t count) noexcept;

} // namespace platform
