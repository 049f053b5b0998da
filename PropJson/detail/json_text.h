#pragma once
// JSON text of names and literals, and literals of JSON values: the one place where a form
// literal and a JSON value meet. Internal to WriteJson and ReadJson.

#include <string>
#include <vector>

#include "PropJson/detail/json_document.h"
#include "platform/forms/form_literals.h"
#include "platform/text/text.h"

namespace propjson::detail {

// Appends text as a JSON string in UTF-8: quotes, backslashes and control characters escaped,
// a lone surrogate as U+FFFD.
void AppendJsonString(std::string& out, platform::StringView text);
// Text as a JSON string in UTF-8.
[[nodiscard]] std::string JsonString(platform::StringView text);
// A name as one token of a JSON pointer: '~' as "~0", '/' as "~1".
[[nodiscard]] platform::String PointerToken(platform::StringView name);
// Appends the JSON value of a literal: numbers as written, texts and names as strings (true or false
// for a Boolean's), sets as arrays of names.
void AppendJsonOfLiteral(std::string& out, const platform::TFormLiteral& literal, bool isBoolean);
// Appends the JSON value of a literal's text when it has one of the plain shapes the writers
// give, as AppendJsonOfLiteral would of its parsed literal (a quoted string without escapes,
// a name, a number); false, and nothing appended, for any other text.
bool AppendPlainLiteral(std::string& out, platform::StringView text, bool isBoolean);
// The literals a JSON value may stand for, in the order a property tries them: a string as a
// text and then as a name (the name first unless TextFirst), null as the empty text and then
// 0; none for an object or an array that holds anything but strings.
[[nodiscard]] std::vector<platform::TFormLiteral> LiteralsOfJson(const TJsonNode& node, bool textFirst = true);

} // namespace propjson::detail
