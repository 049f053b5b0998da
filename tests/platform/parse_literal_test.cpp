// ParseLiteral: the one literal a codec's description text stands for, as the reader takes it.

#include <gtest/gtest.h>

#include "platform/forms/form_literals.h"
#include "support/string_printer.h"

namespace {

using namespace platform;

// Kind decides which fields count: Negative and Magnitude are compared for lkInteger only, Value
// for the other kinds.
struct TLiteralCase {
  const char16_t* Text;
  TFormLiteral::TKind Kind;
  bool Negative;
  // Sign and magnitude are kept apart because no 64-bit integer type holds both
  // -9223372036854775808 and 18446744073709551615.
  uint64_t Magnitude;
  const char16_t* Value; // Text, Ident: the text; Float: the source; Set: the elements joined by ','
};

class ParseLiteralTest : public ::testing::TestWithParam<TLiteralCase> {};

TEST_P(ParseLiteralTest, GivesTheLiteralTheReaderReads) {
  const TLiteralCase& c = GetParam();
  const TFormLiteral literal = ParseLiteral(c.Text);
  EXPECT_EQ(literal.Kind, c.Kind);
  switch (literal.Kind) {
  case TFormLiteral::lkInteger:
    EXPECT_EQ(literal.Negative, c.Negative);
    EXPECT_EQ(literal.Magnitude, c.Magnitude);
    break;
  case TFormLiteral::lkFloat:
    // The float is compared as its source text, so no rounding takes part.
    EXPECT_EQ(literal.Source, String(c.Value));
    break;
  case TFormLiteral::lkSet: {
    String joined;
    for (const String& e : literal.Elements) joined += (joined.empty() ? u"" : u",") + e;
    EXPECT_EQ(joined, String(c.Value));
    break;
  }
  default:
    EXPECT_EQ(literal.Text, String(c.Value));
  }
}

// The magnitude of the lowest Int64 is 2^63, one more than int64_t can hold. In the set,
// BIMINIMIZE repeats biMinimize in other letters, so it is dropped and the first spelling stays.
INSTANTIATE_TEST_SUITE_P(
    Literals, ParseLiteralTest,
    ::testing::Values(TLiteralCase{u"42", TFormLiteral::lkInteger, false, 42, u""},
                      TLiteralCase{u"-9223372036854775808", TFormLiteral::lkInteger, true, uint64_t{1} << 63, u""},
                      TLiteralCase{u"18446744073709551615", TFormLiteral::lkInteger, false, ~uint64_t{0}, u""},
                      TLiteralCase{u"-1.5E-7", TFormLiteral::lkFloat, false, 0, u"-1.5E-7"},
                      TLiteralCase{u"clRed", TFormLiteral::lkIdent, false, 0, u"clRed"},
                      TLiteralCase{u"[biMinimize, biHelp, BIMINIMIZE]", TFormLiteral::lkSet, false, 0,
                                   u"biMinimize,biHelp"},
                      TLiteralCase{u"[]", TFormLiteral::lkSet, false, 0, u""}));

TEST(ParseLiteral, ReadsBackEveryQuotedText) {
  for (const String& text : {String(u""), String(u"it's"), String(u"line\nbreak"), String(1, u'\0'),
                             String(1, char16_t(0xD800)), String(u"\u00E9\u4E2D")}) {
    const TFormLiteral literal = ParseLiteral(QuotedLiteral(text));
    EXPECT_EQ(literal.Kind, TFormLiteral::lkText);
    EXPECT_EQ(literal.Text, text);
  }
}

TEST(ParseLiteral, RefusesWhatIsNoSingleLiteral) {
  // One literal must use up the whole text: "1 2" starts with a good one and is still refused, and
  // a set takes names only, parted by commas.
  for (const char16_t* text : {u"", u"1 2", u"[a,", u"[a b]", u"[1]", u"'open", u"=", u"a.b"})
    EXPECT_THROW((void)ParseLiteral(text), EConvertError) << ToUtf8(text);
}

} // namespace
