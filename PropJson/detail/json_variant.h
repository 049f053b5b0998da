#pragma once
// Variants in JSON with their type: a plain JSON value where its JSON type gives the variant's
// type back, else an object naming the type. Internal to WriteJson and ReadJson.

#include <string>

#include "PropJson/detail/json_document.h"
#include "platform/values/variant.h"

namespace propjson::detail {

// Empty as null; Integer, Int64 past Integer's range, UInt64 past Int64's, Double (with a
// fraction or an exponent), UnicodeString and Boolean as plain values; every other type as
// {"type": "Single", "value": 1.5} ({"type": "Null"} for Null, dates as ISO text). Raises
// platform::EConvertError for a variant with no JSON form that reads back as itself (an
// interface, a NaN, an unknown type code).
[[nodiscard]] std::string JsonOfVariant(const platform::Variant& value);
// The variant a JSON value stands for, as JsonOfVariant writes it. Raises EConvertError
// saying what is wrong: an unknown type name, a value the type cannot take, an array.
[[nodiscard]] platform::Variant VariantOfJson(const TJsonNode& node);

} // namespace propjson::detail
