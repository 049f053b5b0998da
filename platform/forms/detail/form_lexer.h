#pragma once
// The tokens of a form description, made one at a time as the reader asks for them. Internal
// to the form reader.

#include <cstdint>

#include "platform/text/text.h"

namespace platform::detail {

enum class TFormTokenKind : uint8_t { Ident, Integer, Float, Text, Symbol, NewLine, End };

struct TFormToken {
  TFormTokenKind Kind = TFormTokenKind::End;
  bool Negative = false; // Integer: written with a minus sign
  int32_t Line = 1;
  String Text;            // Ident: the name; Text: the decoded string; Symbol: the character;
                          // Integer, Float: the number as written
  uint64_t Magnitude = 0; // Integer: the absolute value
};

// Splits a description into tokens on demand, so that memory stays near the size of the text
// and a fault is found as soon as the reader reaches it.
class TFormLexer {
public:
  // The text must outlive the lexer.
  explicit TFormLexer(StringView text) noexcept : FText(text) {}
  // The next token; End once the text is used up, and again at every later call. Raises
  // EFormError for a character that starts no token, an integer beyond 64 bits, a malformed
  // number, an unterminated string or a bad escape.
  TFormToken Next();

private:
  char16_t Peek(std::size_t ahead) const noexcept;
  TFormToken Token(TFormTokenKind kind) const;
  TFormToken Identifier();
  TFormToken Number();
  TFormToken Quoted();

  StringView FText;
  std::size_t FPos = 0;
  int32_t FLine = 1;
};

} // namespace platform::detail
