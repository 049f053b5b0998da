#pragma once
// The literals of a form description (integers, floats, quoted strings, names and sets), as
// the reader takes them and the writer makes them. Both sides use these helpers and the value
// codecs built on them, so that what one writes the other reads.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/rtti/type_enums.h"
#include "platform/text/exception.h"
#include "platform/text/format_settings.h"
#include "platform/text/text.h"

namespace platform {

// A value as written in a description.
struct TFormLiteral {
  enum TKind : uint8_t { lkInteger, lkFloat, lkText, lkIdent, lkSet } Kind = lkInteger;
  bool Negative = false;        // Integer: written with a minus sign
  uint64_t Magnitude = 0;       // Integer: the absolute value
  String Text;                  // Text, Ident
  std::vector<String> Elements; // Set: each name once (letter case ignored), in order
  String Source;                // the value as written (a set: its distinct names), for messages

  // The integer as a signed 64-bit number, or none when it lies outside that range.
  [[nodiscard]] std::optional<int64_t> AsInt64() const noexcept;
  // The number rounded once to the float type that will hold it: a float's text as the
  // decimal it is, an integer exactly. Raises EConvertError for a float text that reads as none.
  [[nodiscard]] long double AsFloat(TFloatType type) const;
};

// A literal that a property cannot take; Expected says what it takes ("a quoted string").
class ELiteralExpected : public Exception {
public:
  explicit ELiteralExpected(String AExpected) : Exception(AExpected), FExpected(std::move(AExpected)) {}
  [[nodiscard]] const String& Expected() const noexcept { return FExpected; }

private:
  String FExpected;
};

// A value that has no literal which reads back as itself; the message says why.
class ENoLiteral : public Exception {
public:
  using Exception::Exception;
};

// The settings numbers and dates in a description follow, whatever the process's settings are.
[[nodiscard]] const TFormatSettings& DescriptionSettings() noexcept;

// Appends Text as a quoted string with the reader's escapes: every code unit that is not
// printable ASCII as \uXXXX, so that any text survives, lone surrogates included.
void AppendQuoted(String& Out, StringView Text);
// Text as a quoted string literal.
[[nodiscard]] String QuotedLiteral(StringView Text);
// Appends a map's key as a description writes it: quoted for a key of a string kind, as it
// stands otherwise (a decimal number, an enumerator's name).
void AppendKeyLiteral(String& Out, TTypeKind KeyKind, StringView Key);
// The shortest literal that reads back as Value at the float type; raises ENoLiteral for a
// NaN or an infinity.
[[nodiscard]] String FloatLiteral(long double Value, TFloatType Type);
// The literal that a description text of one value stands for, as WriteLiteral makes it and the
// reader reads it (Source as for the reader); raises EConvertError for any other text.
[[nodiscard]] TFormLiteral ParseLiteral(StringView Text);
// The four hexadecimal digits of a code ("0008").
[[nodiscard]] String Hex4(uint16_t Code);

} // namespace platform
