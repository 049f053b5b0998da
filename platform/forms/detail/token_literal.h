#pragma once
// The literal a token stands for, shared by the form reader and ParseLiteral so that both read
// a value alike. Internal to the form layer.

#include "platform/forms/detail/form_lexer.h"
#include "platform/forms/form_literals.h"

namespace platform::detail {

// Fills Literal from a number, quoted string or name token and returns true; returns false and
// leaves Literal as it was for any other token (a set's '[' among them).
bool ScalarLiteral(const TFormToken& Token, TFormLiteral& Literal);
// Whether Set already holds Element, letter case ignored.
[[nodiscard]] bool HoldsSetElement(const TFormLiteral& Set, StringView Element);
// Sets a set literal's Source to its elements as a description writes them: "[A, B]".
void SetSourceFromElements(TFormLiteral& Set);

} // namespace platform::detail
