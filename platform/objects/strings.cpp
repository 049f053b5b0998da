/*
 * Builds searching, copying and assigning on the virtual Count, Get, Clear and Add alone, so they
 * work for any list class; TStringList supplies the storage.
 */
#include "platform/objects/strings.h"

#include "platform/rtti/registration.h"

namespace platform {

int32_t TStrings::IndexOf(StringView text) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (Get(i) == text) return i;
  return -1;
}

std::vector<String> TStrings::ToVector() const {
  std::vector<String> out;
  out.reserve(static_cast<std::size_t>(Count()));
  for (int32_t i = 0; i < Count(); ++i) out.push_back(Get(i));
  return out;
}

void TStrings::Assign(TPersistent* source) {
  auto* strings = dynamic_cast<TStrings*>(source);
  // A null source also lands here, because dynamic_cast of null gives null.
  if (!strings) return TPersistent::Assign(source);
  if (strings == this) return;
  // Copied before Clear, so a source whose texts depend on this list is still read whole.
  const auto items = strings->ToVector();
  Clear();
  for (const String& s : items) Add(s);
}

String TStringList::Get(int32_t index) const {
  // The test for a negative index must precede the cast, which would turn -1 into a huge position.
  if (index < 0 || index >= Count()) throw ERangeError(u"List index out of bounds");
  return FItems[static_cast<std::size_t>(index)];
}

int32_t TStringList::Add(const String& text) {
  FItems.push_back(text);
  return Count() - 1;
}

PLATFORM_PUBLISH(TStrings)
PLATFORM_PUBLISH(TStringList)

} // namespace platform
