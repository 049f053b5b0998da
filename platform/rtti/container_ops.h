#pragma once
// The operations of one container type, made once per type and reached from its type data
// (TTypeData::Container): the property model, the value codec and the form code size, read,
// resize and name the elements of any sequence or map through this table alone.

#include <cstddef>
#include <vector>

#include "platform/rtti/type_records.h"

namespace platform {

// A sequence is reached by position; a map by key text, its elements listed in key-text order.
// Operations a kind lacks are null: a fixed-size sequence (std::array) has no Insert, Remove
// or Clear, a sequence no key operations, a map no At, Insert, Remove or Move.
struct TContainerOps {
  bool IsMap = false;
  // The element type, and a map's key type (string, whole number or enumeration).
  PTypeInfo ElType = nullptr;
  PTypeInfo KeyType = nullptr;
  // A fixed-size sequence's size; -1 for a container that changes size.
  int32_t FixedCount = -1;

  [[nodiscard]] bool Resizable() const noexcept { return FixedCount < 0; }

  std::size_t (*Size)(const void* container) = nullptr;
  // The element at Position, which must be below Size.
  void* (*At)(void* container, std::size_t position) = nullptr;
  // Inserts a value-initialised element before Position (at most Size).
  void (*Insert)(void* container, std::size_t position) = nullptr;
  void (*Remove)(void* container, std::size_t position) = nullptr;
  // Takes the element at From out and puts it back so that it stands at To.
  void (*Move)(void* container, std::size_t from, std::size_t to) = nullptr;
  void (*Clear)(void* container) = nullptr;

  // The key texts, in key-text order (CompareStr).
  std::vector<String> (*Keys)(const void* container) = nullptr;
  // The element under the key that Key reads as, or null when there is none; raises
  // EConvertError when Key does not read as the key type.
  void* (*Find)(void* container, StringView key) = nullptr;
  // Adds a value-initialised element under Key; raises EConvertError for a text that is no
  // key, EPropertyError for a key already there.
  void (*AddKey)(void* container, StringView key) = nullptr;
  // Raises EPropertyError for a key that is not there.
  void (*RemoveKey)(void* container, StringView key) = nullptr;
  // Moves the element of From to To; raises as AddKey and RemoveKey, changing nothing.
  void (*RenameKey)(void* container, StringView from, StringView to) = nullptr;
  // The text of a key, as Keys gives it: a key that reads back as itself.
  String (*KeyText)(StringView key) = nullptr;

  // A value-initialised element, and freeing one: what an element added by Insert or AddKey holds.
  void* (*NewElement)() = nullptr;
  void (*FreeElement)(void* element) = nullptr;
  // A copy of a container, assignment of one to another, and freeing a copy.
  void* (*Clone)(const void* container) = nullptr;
  void (*Assign)(void* container, const void* from) = nullptr;
  void (*Free)(void* container) = nullptr;

  // How an element item reads and writes its element: an indexed accessor whose instance is
  // the TContainerObject standing for the container and whose index is the element's position.
  const TAccessor* Element = nullptr;
};

} // namespace platform
