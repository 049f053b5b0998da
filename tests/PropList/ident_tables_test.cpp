/*
 * Checks the table of variant type names and the two conversions over it, from code to name and
 * back. They fail differently: an unknown code gives an empty name, while an unknown name raises
 * EVariantError. Name look-up ignores case.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "PropList/ident_tables.h"
#include "platform/text/exception.h"
#include "platform/values/variant.h"
#include "support/string_printer.h"

namespace valuestest {
namespace {

using namespace platform;
using namespace proplist::detail;

TEST(IdentTables, RowsStandInTheirFixedOrder) {
  // Stops the test on a wrong size, as reading row 12 of a shorter table would run past its end.
  ASSERT_EQ(std::size(VariantNames), 13u);
  EXPECT_EQ(VariantNames[0].Name, u"Unassigned");
  EXPECT_EQ(VariantNames[9].Value, varBoolean);
  EXPECT_EQ(VariantNames[12].Value, varString);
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
  // A row's position is not its code: row 9 exists and holds varBoolean, yet code 9 has no name.
  EXPECT_EQ(VariantName(9), u"");
  EXPECT_EQ(VariantName(-1), u"");
}

TEST(IdentTables, VariantTypeOfANameWithoutRowRaises) {
  EXPECT_EQ(VariantType(u"string"), 256);
  EXPECT_THROW(VariantType(u"Dispatch"), EVariantError);
  EXPECT_THROW(VariantType(u""), EVariantError);
  // Digits are not taken as a code; the argument must be a name from the table.
  EXPECT_THROW(VariantType(u"3"), EVariantError);
}

} // namespace
} // namespace valuestest
