// The writer's short cut for the literal shapes the value codecs give writes the same JSON as
// the general path, the parsed literal, and leaves every other shape to it.

#include <gtest/gtest.h>

#include <string>

#include "PropJson/detail/json_text.h"
#include "platform/forms/form_literals.h"

namespace {

using namespace propjson::detail;

// True and False have the same shape as an enumeration name such as alClient, so the literal alone
// cannot tell them apart and the caller has to say that the property is a boolean.
struct TLiteralShape {
  const char16_t* Literal;
  bool IsBoolean = false;
};

class JsonLiteralShape : public ::testing::TestWithParam<TLiteralShape> {};

TEST_P(JsonLiteralShape, WritesWhatTheParsedLiteralWrites) {
  const platform::StringView literal = GetParam().Literal;
  // Both outputs start with a character of their own, since the functions append: what stood there
  // before has to survive.
  std::string general = "x";
  AppendJsonOfLiteral(general, platform::ParseLiteral(literal), GetParam().IsBoolean);
  std::string plain = "x";
  // A refusal ends the test here, because comparing the outputs means something only if the short
  // cut took the literal.
  ASSERT_TRUE(AppendPlainLiteral(plain, literal, GetParam().IsBoolean));
  EXPECT_EQ(plain, general);
}

// Each shape is checked against the general path and not against a fixed text, so the two must
// agree also on a number with more digits than a double holds, on escapes and on a surrogate
// without its partner.
INSTANTIATE_TEST_SUITE_P(Shapes, JsonLiteralShape,
                         ::testing::Values(TLiteralShape{u"0"}, TLiteralShape{u"-9223372036854775808"},
                                           TLiteralShape{u"1.5"}, TLiteralShape{u"-2.5e-10"}, TLiteralShape{u"1E300"},
                                           TLiteralShape{u"0.33333333333333333334"}, TLiteralShape{u"alClient"},
                                           TLiteralShape{u"True", true}, TLiteralShape{u"False", true},
                                           TLiteralShape{u"\"\""}, TLiteralShape{u"\"plain text\""},
                                           TLiteralShape{u"\"A \\\"hint\\\" with \\u00e9 \\\\ \\u000a\""},
                                           TLiteralShape{u"\"\\ud83d\\ude00 and a lone \\ud83d\""},
                                           TLiteralShape{u"[]"}, TLiteralShape{u"[biSystemMenu]"},
                                           TLiteralShape{u"[bkBold, bkFramed, _x9]"}));

class JsonLiteralOtherShape : public ::testing::TestWithParam<const char16_t*> {};

TEST_P(JsonLiteralOtherShape, IsLeftToTheParsedLiteral) {
  std::string out = "x";
  EXPECT_FALSE(AppendPlainLiteral(out, GetParam(), false));
  // A refusal must leave the output untouched, as the caller then appends the general form to it.
  // "[a, b" tests this hardest: it looks like a good set up to its missing bracket.
  EXPECT_EQ(out, "x");
}

// Many of these differ by little from an accepted shape. A set needs exactly one space after each
// comma, so "[a,b]" and "[a,  b]" are both left to the parser, as are numbers with a leading zero
// or a plus sign.
INSTANTIATE_TEST_SUITE_P(Shapes, JsonLiteralOtherShape,
                         ::testing::Values(u"", u"007", u"-0", u"+1", u"#65", u"'a'", u"\"a\\tb\"", u"\"a\" + \"b\"",
                                           u"[a,b]", u"[a, ]", u"[a,  b]", u"[1a]", u"[a, b", u"(a)"));

} // namespace
