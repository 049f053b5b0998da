/*
 * Maps one token to the literal it stands for, and keeps the elements and message text of set
 * literals, whose brackets and commas the callers read themselves.
 */
#include "platform/forms/detail/token_literal.h"

#include <algorithm>

namespace platform::detail {

bool ScalarLiteral(const TFormToken& Token, TFormLiteral& Literal) {
  switch (Token.Kind) {
  case TFormTokenKind::Integer:
    Literal.Kind = TFormLiteral::lkInteger;
    Literal.Negative = Token.Negative;
    Literal.Magnitude = Token.Magnitude;
    Literal.Source = Token.Text;
    return true;
  case TFormTokenKind::Float:
    Literal.Kind = TFormLiteral::lkFloat;
    Literal.Source = Token.Text;
    return true;
  case TFormTokenKind::Text:
    Literal.Kind = TFormLiteral::lkText;
    Literal.Text = Token.Text;
    // The decoded text goes between the quotes without being escaped again, so Source can differ
    // from what was typed.
    Literal.Source = u"\"" + Token.Text + u"\"";
    return true;
  case TFormTokenKind::Ident:
    Literal.Kind = TFormLiteral::lkIdent;
    Literal.Text = Token.Text;
    Literal.Source = Token.Text;
    return true;
  default:
    return false;
  }
}

bool HoldsSetElement(const TFormLiteral& Set, StringView Element) {
  return std::any_of(Set.Elements.begin(), Set.Elements.end(), [&](const String& e) { return SameText(e, Element); });
}

void SetSourceFromElements(TFormLiteral& Set) {
  Set.Source = u"[";
  // The separator precedes each element but the first: A and B give "[A, B]", and an empty set
  // gives "[]".
  for (std::size_t i = 0; i < Set.Elements.size(); ++i) Set.Source += (i ? u", " : u"") + Set.Elements[i];
  Set.Source += u"]";
}

} // namespace platform::detail
