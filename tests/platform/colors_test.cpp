/*
 * Checks the conversions between colours and text: the order of the basic table, names for system
 * colours, round trips through names or hex, and refusal of malformed text. The identifier
 * functions deal in names alone, while StringToColor also reads hexadecimal and decimal numbers.
 */
#include <gtest/gtest.h>

#include "platform/text/exception.h"
#include "platform/values/colors.h"
#include "support/string_printer.h"

namespace platform {
namespace {

TEST(Colors, BasicColorsComeFirstInTableOrder) {
  const char16_t* names[] = {u"clBlack", u"clMaroon",  u"clGreen",  u"clOlive", u"clNavy", u"clPurple",
                             u"clTeal",  u"clGray",    u"clSilver", u"clRed",   u"clLime", u"clYellow",
                             u"clBlue",  u"clFuchsia", u"clAqua",   u"clWhite"};
  const int32_t codes[] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
                           0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
  // BasicColors and ColorIdents are read with the same i, so both must begin with these sixteen in
  // this order.
  for (std::size_t i = 0; i < 16; ++i) {
    EXPECT_EQ(static_cast<int32_t>(BasicColors[i]), codes[i]);
    EXPECT_EQ(ColorToString(BasicColors[i]), names[i]);
    EXPECT_EQ(ColorIdents()[i].Name, names[i]);
  }
}

TEST(Colors, SystemColorsAreNamedByIndexWithGaps) {
  std::vector<String> named;
  // Indexes 0 to 32 give 33 candidates and 30 names; 25 and 32 are among the three without one and
  // print as $80000019 and $80000020.
  for (int32_t i = 0; i <= 32; ++i) {
    String ident;
    if (ColorToIdent(SystemColor(i), ident)) named.push_back(ident);
  }
  ASSERT_EQ(named.size(), 30u);
  EXPECT_EQ(named.front(), u"clScrollBar");
  EXPECT_EQ(named[15], u"clBtnFace");
  EXPECT_EQ(named.back(), u"clMenuBar");
  EXPECT_EQ(ColorToString(SystemColor(25)), u"$80000019");
  EXPECT_EQ(ColorToString(SystemColor(32)), u"$80000020");
}

struct ColorRow {
  const char16_t* Text;
  int32_t Code;
};

TEST(Colors, TextReadsBackToTheSameColor) {
  // Codes above 0x7FFFFFFF are cast from unsigned so that they keep their bits as negative
  // numbers.
  for (int32_t code : {0, 0x123456, 0x7FFFFFFF, -1, static_cast<int32_t>(0x80000000u), 0x1FFFFFFF, 0x20000000,
                       static_cast<int32_t>(0x8000001Fu), 0x0000FF, 0xABCDEF}) {
    const String text = ColorToString(TColor(code));
    EXPECT_EQ(static_cast<int32_t>(StringToColor(text)), code) << ToUtf8(text);
  }
  const ColorRow rows[] = {
      {u"$00123456", 0x123456},
      {u"$FFFFFFFF", -1},
      {u"$abcdef", 0xABCDEF},
      {u"$1", 1},
      {u"clred", 0x0000FF},
      {u"CLBTNFACE", static_cast<int32_t>(0x8000000Fu)},
      {u"123", 123},
      {u"-1", -1},
      {u"+16", 16},
      {u"clNone", 0x1FFFFFFF},
  };
  for (const ColorRow& row : rows)
    EXPECT_EQ(static_cast<int32_t>(StringToColor(row.Text)), row.Code) << ToUtf8(row.Text);
  EXPECT_EQ(ColorToString(TColor(0x00123456)), u"$00123456");
  EXPECT_EQ(ColorToString(TColor(-1)), u"$FFFFFFFF");
}

TEST(Colors, RejectsTextThatNamesNoColor) {
  // Decimal text must fit a signed 32-bit value, so 2147483648 is refused, whereas $FFFFFFFF is
  // read by its bits as -1. Nine hex digits are too many.
  for (const char16_t* bad : {u"", u" ", u"clRed ", u" clRed", u"Red", u"$", u"$123456789", u"$-1", u"$ 1", u"$0x1",
                              u"#FF0000", u"0x10", u"2147483648", u"1.5", u"\xD800", u"cl\xDC00"}) {
    try {
      StringToColor(bad);
      ADD_FAILURE() << "accepted " << ToUtf8(bad);
    } catch (const EConvertError& e) {
      // The message must quote the whole input, spaces and unpaired surrogates included.
      EXPECT_NE(e.Message().find(u"'" + String(bad) + u"'"), String::npos);
    }
  }
  // A failed lookup must leave the output argument as it was.
  TColor untouched = clAqua;
  EXPECT_FALSE(IdentToColor(u"", untouched));
  EXPECT_FALSE(IdentToColor(u"$FF", untouched));
  EXPECT_EQ(untouched, clAqua);
  String ident = u"keep";
  EXPECT_FALSE(ColorToIdent(TColor(0x123456), ident));
  EXPECT_EQ(ident, u"keep");
}

} // namespace
} // namespace platform
