#pragma once
// Sets an object's published properties from a JSON text (docs/json.md has the rules).

#include <string>
#include <string_view>

#include "PropJson/json_options.h"
#include "platform/objects/object.h"

namespace propjson {

// Sets the properties the JSON object names, nested objects into sub-objects. Raises EJsonError
// for a syntax error (line and column), a key that names no property (unless skipped), a value
// of the wrong JSON type or one the property refuses (its JSON pointer and the reason); the
// object then keeps every value it had.
void ReadJson(platform::TObject& AObject, std::string_view AText, const TJsonOptions& AOptions = {});

// The class a document written from a component names ("$class" of its top object, UTF-8),
// so that a program can make an object of that class before it reads; empty when the top
// object names none. Raises EJsonError for a syntax error.
[[nodiscard]] std::string JsonClassName(std::string_view AText);

} // namespace propjson
