#pragma once
// Variants as text, and variants cast from one type code to another.

#include <optional>

#include "platform/text/text.h"
#include "platform/values/variant.h"

namespace platform {

// The variant's text: the empty text for Empty and Null; integers in signed decimal; Single
// and Double as FloatToStr writes them for their own type; Currency as an exact decimal with
// at most four fraction digits ("12.5"); Date as DateTimeToStr writes it; Boolean as "True" or
// "False"; texts as they are. Raises EVariantError for interfaces, for a date that has no
// text, and for codes it does not know.
[[nodiscard]] String VarToWStr(const Variant& value);

// The value as a variant of Type, as a variant cast converts it: to Empty or Null from
// anything; between numbers, Boolean (True counts as -1) and Date by value, rounding half to
// even into integers; from these to a text code by VarToWStr; from a text by reading it
// (integers, then decimal numbers; dates by StrToDateTime, then as numbers; Boolean by "True"
// or "False" in any letter case, then as a number); Empty to a number, text or interface code
// gives zero, the empty text or no interface; interface codes hold interfaces only. Raises
// EVariantError for Null to anything but Empty or Null, text that does not read, values out
// of the target's range, and codes it does not know.
[[nodiscard]] Variant VarAsType(const Variant& value, TVarType type);

// The name of a type code ("Integer", "UnicodeString"); empty for a code it does not know.
[[nodiscard]] StringView VarTypeName(TVarType type) noexcept;
// The type code of a name VarTypeName gives (letter case ignored); none for any other name.
[[nodiscard]] std::optional<TVarType> VarTypeOfName(StringView name) noexcept;

} // namespace platform
