#include <gtest/gtest.h>

#include <iterator>

#include "PropList/ident_tables.h"
#include "platform/text/exception.h"
#include "platform/values/variant.h"

namespace valuestest {
namespace {

using namespace platform;
using namespace proplist::detail;

TEST(IdentTables, RowsStandInTheirFixedOrder) {
  ASSERT_EQ(std::size(VariantNames), 13u);
  EXPECT_EQ(VariantNames[0].Name, u"Unassigned");
  EXPECT_EQ(VariantNames[9].Value, varBoolean);
  EXPECT_EQ(VariantNames[12].Value, varString);
  ASSERT_EQ(std::size(ModalResults), 15u);
  for (int32_t i = 0; i < 15; ++i) EXPECT_EQ(ModalResults[i].Value, i);
  EXPECT_EQ(ModalResults[14].Name, u"mrYesToAll");
}

struct VariantNameRow {
  int32_t Code;
  const char16_t* Name;
};

std::ostream& operator<<(std::ostream& os, const VariantNameRow& row) { return os << ToUtf8(row.Name); }

class VariantNameRows : public ::testing::TestWithParam<VariantNameRow> {};

TEST_P(VariantNameRows, NameAndCodeConvertBothWays) {
  const VariantNameRow& row = GetParam();
  EXPECT_EQ(VariantName(row.Code), row.Name);
  EXPECT_EQ(VariantType(row.Name), row.Code);
  EXPECT_EQ(VariantType(AnsiUpperCase(row.Name)), row.Code);
}

INSTANTIATE_TEST_SUITE_P(Rows, VariantNameRows,
                         ::testing::Values(VariantNameRow{0, u"Unassigned"}, VariantNameRow{1, u"Null"},
                                           VariantNameRow{8, u"OleStr"}, VariantNameRow{13, u"Unknown"},
                                           VariantNameRow{256, u"String"}));

TEST(IdentTables, VariantNameOfACodeWithoutRowIsEmpty) {
  EXPECT_EQ(VariantName(9), u"");
  EXPECT_EQ(VariantName(-1), u"");
}

TEST(IdentTables, VariantTypeOfANameWithoutRowRaises) {
  EXPECT_EQ(VariantType(u"string"), 256);
  EXPECT_THROW(VariantType(u"Dispatch"), EVariantError);
  EXPECT_THROW(VariantType(u""), EVariantError);
  EXPECT_THROW(VariantType(u"3"), EVariantError);
}

struct ModalRow {
  int32_t Value;
  const char16_t* Text;
};

std::ostream& operator<<(std::ostream& os, const ModalRow& row) { return os << ToUtf8(row.Text); }

class ModalResultText : public ::testing::TestWithParam<ModalRow> {};

TEST_P(ModalResultText, RendersNameOrNumberAndReadsItBack) {
  const ModalRow& row = GetParam();
  EXPECT_EQ(ModalResultToString(row.Value), row.Text);
  EXPECT_EQ(StringToModalResult(row.Text), row.Value);
}

INSTANTIATE_TEST_SUITE_P(Values, ModalResultText,
                         ::testing::Values(ModalRow{0, u"mrNone"}, ModalRow{1, u"mrOk"}, ModalRow{14, u"mrYesToAll"},
                                           ModalRow{15, u"15"}, ModalRow{100, u"100"}, ModalRow{-1, u"-1"}));

TEST(IdentTables, StringToModalResultIgnoresCaseThenReadsANumber) {
  EXPECT_EQ(StringToModalResult(u"MROK"), 1);
  EXPECT_EQ(StringToModalResult(u"7"), 7);
  EXPECT_THROW(StringToModalResult(u"mrMaybe"), EConvertError);
  EXPECT_THROW(StringToModalResult(u""), EConvertError);
}

TEST(IdentTables, ModalResultToIdentLeavesIdentAloneWithoutRow) {
  String ident = u"before";
  EXPECT_FALSE(ModalResultToIdent(15, ident));
  EXPECT_EQ(ident, u"before");
  EXPECT_TRUE(ModalResultToIdent(2, ident));
  EXPECT_EQ(ident, u"mrCancel");
}

struct ShortCutRow {
  uint16_t Key;
  TShiftState Shift;
  uint16_t Expected;
};

std::ostream& operator<<(std::ostream& os, const ShortCutRow& row) {
  return os << "key " << row.Key << " shift " << row.Shift.Bits();
}

class ShortCutCodes : public ::testing::TestWithParam<ShortCutRow> {};

TEST_P(ShortCutCodes, AddsShiftCtrlAndAltBitsToTheKey) {
  const ShortCutRow& row = GetParam();
  EXPECT_EQ(static_cast<uint16_t>(ShortCut(row.Key, row.Shift)), row.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ShortCutCodes,
    ::testing::Values(ShortCutRow{65, TShiftState{ssCtrl}, 0x4041}, ShortCutRow{8, TShiftState{ssShift, ssAlt}, 40968},
                      ShortCutRow{255, TShiftState{ssShift, ssAlt, ssCtrl}, 57599}, ShortCutRow{65, TShiftState{}, 65},
                      ShortCutRow{65, TShiftState{ssLeft, ssRight, ssMiddle, ssDouble}, 65},
                      ShortCutRow{256, TShiftState{}, 0}, ShortCutRow{0x1FF, TShiftState{ssCtrl}, 0}));

} // namespace
} // namespace valuestest
