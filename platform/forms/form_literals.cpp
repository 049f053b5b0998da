/*
 * Converts between values and their text in a description. Writing goes through AppendQuoted and
 * FloatLiteral, whose output the lexer reads back; reading goes through ParseLiteral, which drives
 * a lexer over a single value. Number texts are made and read with DescriptionSettings, so both
 * directions agree.
 */
#include "platform/forms/form_literals.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/forms/detail/form_lexer.h"
#include "platform/forms/detail/token_literal.h"
#include "platform/text/float_text.h"

namespace platform {

// Kind is not checked: a literal that holds no integer normally has Magnitude 0 and would give 0,
// so look at Kind first.
std::optional<int64_t> TFormLiteral::AsInt64() const noexcept {
  constexpr uint64_t MinMagnitude = uint64_t{1} << 63;
  if (!Negative)
    return Magnitude < MinMagnitude ? std::optional<int64_t>(static_cast<int64_t>(Magnitude)) : std::nullopt;
  if (Magnitude < MinMagnitude) return -static_cast<int64_t>(Magnitude);
  // 2^63 has no positive int64_t to negate, so the minimum is returned directly; one more and
  // there is no value.
  if (Magnitude == MinMagnitude) return std::numeric_limits<int64_t>::min();
  return std::nullopt;
}

long double TFormLiteral::AsFloat(TFloatType Type) const {
  if (Kind == lkInteger) {
    const auto magnitude = static_cast<long double>(Magnitude);
    return Negative ? -magnitude : magnitude;
  }
  return StrToFloat(Source, Type, DescriptionSettings());
}

const TFormatSettings& DescriptionSettings() noexcept {
  static const TFormatSettings settings{};
  return settings;
}

String Hex4(uint16_t Code) {
  static constexpr char16_t Digits[] = u"0123456789ABCDEF";
  String out;
  // Takes four bits at a time from the top, so leading zeros stay: 8 gives "0008".
  for (int shift = 12; shift >= 0; shift -= 4) out += Digits[(Code >> shift) & 0xF];
  return out;
}

void AppendQuoted(String& Out, StringView Text) {
  Out += u'"';
  for (const char16_t c : Text) {
    if (c == u'"' || c == u'\\') {
      Out += u'\\';
      Out += c;
    } else if (c >= 0x20 && c < 0x7F) {
      Out += c;
    } else {
      Out += u"\\u";
      Out += Hex4(c);
    }
  }
  Out += u'"';
}

String QuotedLiteral(StringView Text) {
  String out;
  AppendQuoted(out, Text);
  return out;
}

void AppendKeyLiteral(String& Out, TTypeKind KeyKind, StringView Key) {
  if (KeyKind == tkString || KeyKind == tkLString || KeyKind == tkWString || KeyKind == tkUString)
    AppendQuoted(Out, Key);
  else Out += Key;
}

String FloatLiteral(long double Value, TFloatType Type) {
  if (!std::isfinite(Value))
    throw ENoLiteral(FloatToStr(Value, DescriptionSettings()) + u" has no form-description text");
  // A short whole number such as "5" keeps its text and is read as an integer, which AsFloat
  // accepts; 18 digits still fit in 64 bits.
  String text = FloatToStr(Value, Type, DescriptionSettings());
  // A whole number past the integers' range must still read as a number with a fraction.
  if (text.size() > 18 && text.find_first_of(u".e") == String::npos) text += u".0";
  return text;
}

namespace {

using detail::TFormToken;
using detail::TFormTokenKind;

bool IsSymbolToken(const TFormToken& t, char16_t c) {
  return t.Kind == TFormTokenKind::Symbol && t.Text.size() == 1 && t.Text[0] == c;
}

// The elements of a set after its '[', up to and with its ']'.
void ReadSetElements(detail::TFormLexer& lexer, TFormLiteral& literal) {
  // An element must follow each comma, so "[A, ]" fails while "[]" is an empty set. Repeats are
  // dropped: "[A, a, B]" keeps A and B.
  TFormToken t = lexer.Next();
  for (bool first = true; !IsSymbolToken(t, u']'); first = false) {
    if (!first) {
      if (!IsSymbolToken(t, u',')) throw EConvertError(u"expected ',' or ']'");
      t = lexer.Next();
    }
    if (t.Kind != TFormTokenKind::Ident) throw EConvertError(u"expected a set element");
    if (!detail::HoldsSetElement(literal, t.Text)) literal.Elements.push_back(t.Text);
    t = lexer.Next();
  }
  detail::SetSourceFromElements(literal);
}

} // namespace

TFormLiteral ParseLiteral(StringView Text) {
  TFormLiteral literal;
  try {
    detail::TFormLexer lexer(Text);
    const TFormToken t = lexer.Next();
    if (!detail::ScalarLiteral(t, literal)) {
      if (!IsSymbolToken(t, u'[')) throw EConvertError(u"expected a value");
      literal.Kind = TFormLiteral::lkSet;
      ReadSetElements(lexer, literal);
    }
    // Even a trailing line break counts as more, since it makes a NewLine token.
    if (lexer.Next().Kind != TFormTokenKind::End) throw EConvertError(u"more than one value");
  } catch (const EConvertError& e) {
    throw EConvertError(QuotedExcerpt(Text) + u" is no literal: " + e.Message());
  } catch (const Exception& e) {
    // Lexer faults arrive here as EFormError and leave as EConvertError, so callers meet one type
    // for bad text.
    throw EConvertError(QuotedExcerpt(Text) + u" is no literal: " + e.Message());
  }
  return literal;
}

} // namespace platform
