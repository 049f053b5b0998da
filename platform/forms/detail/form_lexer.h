#pragma once
// The tokens of a form description. Internal to the form reader.

#include <cstdint>
#include <vector>

#include "platform/text/text.h"

namespace platform::detail {

enum class TFormTokenKind : uint8_t { Ident, Integer, Float, Text, Symbol, NewLine, End };

struct TFormToken {
  TFormTokenKind Kind = TFormTokenKind::End;
  int32_t Line = 1;
  String Text;              // Ident: the name; Text: the decoded string; Symbol: the character
  int64_t Integer = 0;      // Integer
  long double Float = 0;    // Float
};

// Splits a description into tokens, ending with one End token. Raises EFormError for a
// character that starts no token, a number out of range, an unterminated string or a bad
// escape.
std::vector<TFormToken> TokenizeForm(StringView text);

} // namespace platform::detail
