/*
 * Checks the strict conversion between integers and decimal text, and the tables that map numbers
 * to identifiers.
 */
#include <gtest/gtest.h>

#include "platform/text/exception.h"
#include "platform/text/numbers.h"
#include "platform/values/ident_map.h"
#include "support/string_printer.h"

namespace platform {
namespace {

TEST(Numbers, IntToStrIsSignedDecimal) {
  EXPECT_EQ(IntToStr(0), u"0");
  EXPECT_EQ(IntToStr(-2147483648LL), u"-2147483648");
}

TEST(Numbers, StrToIntIsStrict) {
  EXPECT_EQ(StrToInt(u"-12"), -12);
  EXPECT_EQ(StrToInt(u"+7"), 7);
  EXPECT_EQ(StrToInt(u"2147483647"), 2147483647);
  EXPECT_EQ(StrToInt(u"000000000000000000000042"), 42) << "leading zeros carry no value";
  // The lowest int32 has no positive counterpart, so a reader that negates at the end would
  // overflow.
  EXPECT_EQ(StrToInt(u"-00000000000000002147483648"), INT32_MIN);
  EXPECT_EQ(StrToInt(u"-0"), 0);
  for (const char16_t* bad : {u"", u" 1", u"1 ", u"2147483648", u"1e3", u"0x10", u"+-1", u"--1", u"\uff11", u"12a",
                              u"-", u"+", u"0000000000000000002147483648"})
    EXPECT_THROW(StrToInt(bad), EConvertError) << ToUtf8(bad);
}

TEST(IdentMap, MatchesFirstRowAndIgnoresCase) {
  // The value 1 appears twice, so writing it must pick One, the earlier row.
  static constexpr TIdentMapEntry map[] = {{1, u"One"}, {2, u"Two"}, {1, u"Uno"}};
  String ident = u"keep";
  EXPECT_TRUE(IntToIdent(1, ident, map));
  EXPECT_EQ(ident, u"One");
  EXPECT_FALSE(IntToIdent(3, ident, map));
  // A failed lookup leaves the output variable untouched.
  EXPECT_EQ(ident, u"One");
  int32_t v = -5;
  EXPECT_TRUE(IdentToInt(u"TWO", v, map));
  EXPECT_EQ(v, 2);
  EXPECT_FALSE(IdentToInt(u"", v, map));
  EXPECT_EQ(v, 2);
}

} // namespace
} // namespace platform
