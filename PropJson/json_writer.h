#pragma once
// An object's published properties as a JSON text (docs/json.md has the rules).

#include <string>

#include "PropJson/json_options.h"
#include "platform/objects/object.h"

namespace propjson {

// The object as a JSON object in UTF-8, keyed by property name in name order. Raises
// EJsonError naming the property's JSON pointer for a value that has no JSON form reading back
// as itself (a NaN, a reference to a component the root does not own, ...).
[[nodiscard]] std::string WriteJson(const platform::TObject& AObject, const TJsonOptions& AOptions = {});

} // namespace propjson
