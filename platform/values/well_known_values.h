#pragma once
// One entry per well-known integer type (TColor, TCursor, TShortCut, TModalResult): how its
// values render as text, how texts read back, which texts are offered as choices and which
// names a form description may write. The property model and the form reader both use these
// entries, so a new well-known type is added here alone.

#include <cstdint>
#include <span>

#include "platform/objects/strings.h"
#include "platform/rtti/type_records.h"
#include "platform/text/text.h"
#include "platform/values/menu_service.h"

namespace platform {

// The text form of one well-known integer type.
struct TWellKnownValues {
  // The type information of the type the entry serves.
  PTypeInfo (*Type)();
  // The text of an ordinal value of the type.
  String (*Render)(int32_t value);
  // The ordinal value a text stands for; raises EConvertError naming the text when it stands for none.
  int32_t (*Parse)(StringView text);
  // Whether the menu service is fetched before the choices are listed (every type but those
  // whose names need no service); a type without an entry fetches it too.
  bool ChoicesFetchMenuService;
  // Appends the texts offered as choices, in the order they are offered; Menu is the fetched
  // menu service or null.
  void (*AddChoices)(TStrings& values, IMenuService* menu);
  // The value of a name that a form description may write; null when the form takes numbers only.
  bool (*FormIdent)(StringView ident, int32_t& value) noexcept;
  // The name a form description writes for a value; false (or null) when it writes the number.
  bool (*FormName)(int32_t value, String& ident);
  // What a form description may write for the type, for messages ("an integer or a colour name").
  StringView FormExpected;
};

// Every well-known integer type's entry.
std::span<const TWellKnownValues> WellKnownValues() noexcept;
// The entry of a type, told by identity; null for a type that is not well-known.
const TWellKnownValues* FindWellKnownValues(PTypeInfo type) noexcept;

} // namespace platform
