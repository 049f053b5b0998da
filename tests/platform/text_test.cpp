/*
 * Checks the text helpers: the 255-unit short string, comparison, upper case, UTF-8 conversion and
 * the excerpts used in messages. The tests share no state and need no order.
 */
#include <gtest/gtest.h>

#include "platform/text/text.h"
#include "support/string_printer.h"

namespace platform {
namespace {

TEST(Text, ShortStringCutsAt255) {
  const String long_text(300, u'x');
  EXPECT_EQ(ShortString(long_text).size(), 255u);
  EXPECT_EQ(ShortString(u"abc").str(), u"abc");
}

TEST(Text, ShortStringEqualsStringExactlyInBothOrders) {
  const String long_text(300, u'x');
  const struct {
    ShortString Short;
    String Text;
    bool Equal;
  } rows[] = {
      {u"abc", u"abc", true},
      {u"abc", u"ABC", false},
      {u"abc", u"ab", false},
      {u"", u"", true},
      {long_text, long_text, false}, // cut at 255, so no longer equal
      {long_text, String(255, u'x'), true},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(row.Short == row.Text, row.Equal) << row.Short << " vs " << ToUtf8(row.Text);
    EXPECT_EQ(row.Text == row.Short, row.Equal) << row.Short << " vs " << ToUtf8(row.Text);
    EXPECT_EQ(row.Short != row.Text, !row.Equal) << row.Short << " vs " << ToUtf8(row.Text);
  }
}

TEST(Text, CompareStrIsOrdinal) {
  // Code units are compared, not dictionary order: Z is 0x5A and a is 0x61, so Z comes first.
  EXPECT_LT(CompareStr(u"Z", u"a"), 0);
  EXPECT_GT(CompareStr(u"b", u"B"), 0);
  EXPECT_EQ(CompareStr(u"abc", u"abc"), 0);
  EXPECT_LT(CompareStr(u"ab", u"abc"), 0);
}

TEST(Text, UpperCaseUsesUnicodeMappingWithoutLocale) {
  EXPECT_EQ(AnsiUpperCase(u"caption"), u"CAPTION");
  EXPECT_EQ(AnsiUpperCase(u"\u00e9t\u00e9 \u0101 \u03b1 \u0436"), u"\u00c9T\u00c9 \u0100 \u0391 \u0416");
  EXPECT_EQ(AnsiUpperCase(u"123_-"), u"123_-");
  EXPECT_TRUE(SameText(u"Caption", u"CAPTION"));
  EXPECT_FALSE(SameText(u"Caption", u"Captio"));
}

TEST(Text, Utf8RoundTripAndBadInput) {
  const String text = u"a\u00e9\u20ac\U0001F600";
  EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
  // The literal is split because the a would otherwise be read as another hex digit of the escape.
  // The bad byte becomes one U+FFFD and the a after it survives.
  EXPECT_EQ(FromUtf8("\xff"
                     "a"),
            u"\ufffda");
  // These are the first two of the three bytes of U+20AC; each byte of the broken sequence gets
  // its own U+FFFD.
  EXPECT_EQ(FromUtf8("\xe2\x82"), u"\ufffd\ufffd");
  // A lone surrogate has no UTF-8 form, so it is written as U+FFFD and does not read back.
  EXPECT_EQ(ToUtf8(String(1, char16_t(0xD800))), "\xef\xbf\xbd");
}

TEST(Text, MessageExcerptCutsLongInputWithAnEllipsisAndKeepsPairsWhole) {
  const String fits(MaxQuotedUnits, u'x');
  EXPECT_EQ(QuotedExcerpt(fits), u"'" + fits + u"'");
  EXPECT_EQ(MessageExcerpt(fits + u"y"), fits + u"\u2026");
  // The ellipsis comes on top of the limit, hence one unit more.
  EXPECT_EQ(MessageExcerpt(String(1'000'000, u'7')).size(), MaxQuotedUnits + 1);
  // A surrogate pair across the cut is left out whole, never halved.
  const String pairAtCut = String(MaxQuotedUnits - 1, u'x') + u"\U0001F600tail";
  // The pair's first half would have been the last unit within the limit; without it the excerpt
  // keeps one unit fewer.
  EXPECT_EQ(MessageExcerpt(pairAtCut), String(MaxQuotedUnits - 1, u'x') + u"\u2026");
}

} // namespace
} // namespace platform
