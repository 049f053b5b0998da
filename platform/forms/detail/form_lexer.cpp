/*
 * Turns the description into tokens in one forward pass. Next skips blanks and // comments, then
 * picks a helper by the character at FPos; the helper starts on that character and leaves FPos
 * just past its token. FPos and FLine are the whole reading state, so nothing is read twice.
 * Tokens are stamped with the current FLine by Token(), and FLine rises in the newline branch
 * alone. Faults leave as EFormError carrying that line.
 */
#include "platform/forms/detail/form_lexer.h"

#include "platform/forms/form_reader.h"
#include "platform/rtti/member_names.h"
#include "platform/text/numbers.h"

namespace platform::detail {
namespace {

// Names are read as classes publish them (platform/rtti/member_names.h).
bool IsLetter(char16_t c) { return IsNameStart(c); }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsHexDigit(char16_t c) { return IsDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'); }

// The caller must have checked c with IsHexDigit: whatever is neither a digit nor A to F is taken
// as a to f, so 'b' gives 11.
int HexValue(char16_t c) {
  if (IsDigit(c)) return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return c - u'a' + 10;
}

} // namespace

TFormToken TFormLexer::Next() {
  while (FPos < FText.size()) {
    const char16_t c = FText[FPos];
    if (c == u' ' || c == u'\t' || c == u'\r') {
      ++FPos;
    } else if (c == u'\n') {
      // Made before FLine rises, so the token carries the number of the line it ends. A // comment
      // stops short of its '\n' and so still yields this token.
      TFormToken t = Token(TFormTokenKind::NewLine);
      ++FPos;
      ++FLine;
      return t;
    } else if (c == u'/' && Peek(1) == u'/') {
      while (FPos < FText.size() && FText[FPos] != u'\n') ++FPos;
    } else if (IsLetter(c)) {
      return Identifier();
    } else if (IsDigit(c) || ((c == u'-' || c == u'+') && IsDigit(Peek(1)))) {
      // A sign belongs to a number when a digit follows at once; a lone '-' falls through to the
      // error below.
      return Number();
    } else if (c == u'"') {
      return Quoted();
    } else if (StringView(u"=:.,[](){}<>").find(c) != StringView::npos) {
      TFormToken t = Token(TFormTokenKind::Symbol);
      t.Text = String(1, c);
      ++FPos;
      return t;
    } else {
      throw EFormError(FLine, u"Unexpected character '" + String(1, c) + u"'");
    }
  }
  return Token(TFormTokenKind::End);
}

// Past the end this gives u'\0', which is no digit, sign or quote, so lookahead tests need no
// bounds check of their own.
char16_t TFormLexer::Peek(std::size_t ahead) const noexcept {
  return FPos + ahead < FText.size() ? FText[FPos + ahead] : u'\0';
}

TFormToken TFormLexer::Token(TFormTokenKind kind) const {
  TFormToken t;
  t.Kind = kind;
  t.Line = FLine;
  return t;
}

TFormToken TFormLexer::Identifier() {
  TFormToken t = Token(TFormTokenKind::Ident);
  const std::size_t start = FPos;
  while (FPos < FText.size() && (IsLetter(FText[FPos]) || IsDigit(FText[FPos]))) ++FPos;
  t.Text = String(FText.substr(start, FPos - start));
  return t;
}

// Integers keep their sign and magnitude apart, so that every value from -(2^64 - 1) to
// 2^64 - 1 is read without overflow and the property decides what fits; floats keep their
// text, which the reader rounds once to the property's own float type.
TFormToken TFormLexer::Number() {
  const std::size_t start = FPos;
  if (FText[FPos] == u'-' || FText[FPos] == u'+') ++FPos;
  // Reading FText[FPos] after the sign stays in range because Next calls this method with a digit
  // there.
  const bool hex = FText[FPos] == u'0' && (Peek(1) == u'x' || Peek(1) == u'X');
  bool isFloat = false;
  if (hex) {
    FPos += 2;
    while (FPos < FText.size() && IsHexDigit(FText[FPos])) ++FPos;
  } else {
    while (FPos < FText.size() && IsDigit(FText[FPos])) ++FPos;
    // The point is taken when a digit follows: "1.5" is one Float, while "1." is an Integer and
    // then the symbol '.'.
    if (Peek(0) == u'.' && IsDigit(Peek(1))) {
      isFloat = true;
      ++FPos;
      while (FPos < FText.size() && IsDigit(FText[FPos])) ++FPos;
    }
    if (Peek(0) == u'e' || Peek(0) == u'E') {
      // The offset of the first exponent digit: 2 in "e+5", 1 in "e5". With no digit there the 'e'
      // is left unread, and the check below rejects "1e" as malformed.
      const std::size_t digits = (Peek(1) == u'+' || Peek(1) == u'-') ? 2 : 1;
      if (IsDigit(Peek(digits))) {
        isFloat = true;
        FPos += digits;
        while (FPos < FText.size() && IsDigit(FText[FPos])) ++FPos;
      }
    }
  }
  if (FPos < FText.size() && (IsLetter(FText[FPos]) || IsDigit(FText[FPos])))
    throw EFormError(FLine, u"Malformed number " + QuotedExcerpt(FText.substr(start, FPos - start + 1)));
  TFormToken t = Token(isFloat ? TFormTokenKind::Float : TFormTokenKind::Integer);
  t.Text = String(FText.substr(start, FPos - start));
  if (isFloat) return t;
  // The one grammar of whole numbers, shared with property texts (TryReadIntegerLiteral).
  if (!TryReadIntegerLiteral(t.Text, t.Negative, t.Magnitude))
    throw EFormError(FLine, u"Number out of range or malformed: " + MessageExcerpt(t.Text));
  return t;
}

TFormToken TFormLexer::Quoted() {
  TFormToken t = Token(TFormTokenKind::Text);
  ++FPos;
  for (;;) {
    // A raw line break ends the search for the closing quote, so a string stays on one line and
    // FLine needs no update here.
    if (FPos >= FText.size() || FText[FPos] == u'\n') throw EFormError(FLine, u"Unterminated string");
    const char16_t c = FText[FPos++];
    if (c == u'"') break;
    if (c != u'\\') {
      t.Text += c;
      continue;
    }
    // A backslash as the last character gives u'\0', which lands in the default case and is
    // reported without a character.
    const char16_t e = FPos < FText.size() ? FText[FPos++] : u'\0';
    switch (e) {
    case u'"':
      t.Text += u'"';
      break;
    case u'\\':
      t.Text += u'\\';
      break;
    case u'n':
      t.Text += u'\n';
      break;
    case u'r':
      t.Text += u'\r';
      break;
    case u't':
      t.Text += u'\t';
      break;
    case u'u': {
      char16_t unit = 0;
      for (int i = 0; i < 4; ++i) {
        if (!IsHexDigit(Peek(0))) throw EFormError(FLine, u"\\u must be followed by four hexadecimal digits");
        // Each digit shifts the value four bits: "0041" runs through 0, 0, 4 and 65, which is 'A'.
        // Four digits fill one code unit exactly, and it is appended without a check for surrogate
        // pairs.
        unit = static_cast<char16_t>(unit * 16 + HexValue(FText[FPos++]));
      }
      t.Text += unit;
      break;
    }
    default:
      throw EFormError(FLine, u"Unknown escape \\" + String(e ? 1 : 0, e));
    }
  }
  return t;
}

} // namespace platform::detail
