#pragma once
// A JSON Schema (draft 2020-12) of the documents WriteJson writes for a class or a record,
// made from its type information (docs/json.md has the rules).

#include <string>

#include "platform/rtti/type_records.h"

namespace propjson {

// The schema of a class's or a record's JSON object, with a definition in "$defs" for it and
// for every class and record its properties reach: property types, enumeration and set
// element names, integer bounds narrowed by declared ranges, display names as titles and
// declared descriptions. Raises platform::Exception for a type that is neither a class nor a
// record, or a class without type information.
[[nodiscard]] std::string JsonSchema(platform::PTypeInfo AType);
// The same for a class record (platform::ClassOf<T>()).
[[nodiscard]] std::string JsonSchema(platform::TClass AClass);

} // namespace propjson
