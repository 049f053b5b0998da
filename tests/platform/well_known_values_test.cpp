/*
 * Checks the table that gives certain integer types their names, and then the modal result and
 * shortcut helpers on their own. An entry is found by type information and used through its
 * AddChoices, Parse, Render and FormIdent members; the round trip needs the menu service, which is
 * fetched from the platform services first.
 */
#include <gtest/gtest.h>

#include "platform/objects/platform_services.h"
#include "platform/rtti/type_declarations.h"
#include "platform/text/exception.h"
#include "platform/values/menu_service.h"
#include "platform/values/modal_results.h"
#include "platform/values/well_known_values.h"
#include "support/string_printer.h"

namespace platformtest {
namespace {

using namespace platform;

TEST(WellKnownValues, EachWellKnownIntegerTypeHasOneEntryFoundByIdentity) {
  for (const PTypeInfo type :
       {TypeInfo<TColor>(), TypeInfo<TCursor>(), TypeInfo<TShortCut>(), TypeInfo<TModalResult>()}) {
    const TWellKnownValues* entry = FindWellKnownValues(type);
    ASSERT_NE(entry, nullptr) << ToUtf8(type->Name.str());
    EXPECT_EQ(entry->Type(), type);
  }
  EXPECT_EQ(WellKnownValues().size(), 4u);
  // Plain integer types find nothing: the look-up goes by the type itself, not by its kind or
  // size.
  EXPECT_EQ(FindWellKnownValues(TypeInfo<int32_t>()), nullptr);
  EXPECT_EQ(FindWellKnownValues(TypeInfo<uint16_t>()), nullptr);
  EXPECT_EQ(FindWellKnownValues(nullptr), nullptr);
}

TEST(WellKnownValues, EveryChoiceParsesToAValueThatRendersAsTheChoice) {
  TIntfPtr<IMenuService> menu;
  // Stops the test if the service is absent, before its pointer is handed to the entries.
  ASSERT_TRUE(TPlatformServices::Current().SupportsPlatformService(menu));
  for (const TWellKnownValues& entry : WellKnownValues()) {
    TStringList choices;
    entry.AddChoices(choices, menu.get());
    // Without this check an entry offering no choices would pass, as the loop below would not run.
    EXPECT_GT(choices.Count(), 0) << ToUtf8(entry.Type()->Name.str());
    // Goes from text to value and back, so a choice that renders under a different name for the
    // same value fails.
    for (const String& choice : choices.ToVector()) EXPECT_EQ(entry.Render(entry.Parse(choice)), choice);
  }
}

TEST(WellKnownValues, FormsTakeColourAndCursorNamesOnly) {
  int32_t value = 0;
  EXPECT_TRUE(FindWellKnownValues(TypeInfo<TColor>())->FormIdent(u"clred", value));
  EXPECT_EQ(value, 0x0000FF);
  EXPECT_TRUE(FindWellKnownValues(TypeInfo<TCursor>())->FormIdent(u"crArrow", value));
  EXPECT_EQ(value, -2);
  EXPECT_FALSE(FindWellKnownValues(TypeInfo<TCursor>())->FormIdent(u"clRed", value));
  // An entry may have no FormIdent, so code that walks the table has to test it before calling.
  EXPECT_EQ(FindWellKnownValues(TypeInfo<TShortCut>())->FormIdent, nullptr);
  EXPECT_EQ(FindWellKnownValues(TypeInfo<TModalResult>())->FormIdent, nullptr);
}

TEST(ModalResults, RowsStandInTheirFixedOrder) {
  const auto rows = ModalResultIdents();
  // Fatal on failure, because the lines below index rows 0 to 14.
  ASSERT_EQ(rows.size(), 15u);
  // The position of a row is its value, so a row inserted in the middle would shift the later
  // ones.
  for (int32_t i = 0; i < 15; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(i)].Value, i);
  EXPECT_EQ(rows[14].Name, u"mrYesToAll");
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

// 0 and 14 are the ends of the named range; 15, 100 and -1 lie outside and appear as plain
// numbers.
INSTANTIATE_TEST_SUITE_P(Values, ModalResultText,
                         ::testing::Values(ModalRow{0, u"mrNone"}, ModalRow{1, u"mrOk"}, ModalRow{14, u"mrYesToAll"},
                                           ModalRow{15, u"15"}, ModalRow{100, u"100"}, ModalRow{-1, u"-1"}));

TEST(ModalResults, StringToModalResultIgnoresCaseThenReadsANumber) {
  EXPECT_EQ(StringToModalResult(u"MROK"), 1);
  EXPECT_EQ(StringToModalResult(u"7"), 7);
  EXPECT_THROW(StringToModalResult(u"mrMaybe"), EConvertError);
  EXPECT_THROW(StringToModalResult(u""), EConvertError);
}

TEST(ModalResults, ModalResultToIdentLeavesIdentAloneWithoutRow) {
  // A preset text shows whether a failed look-up writes to its output.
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

// Shift adds 0x2000, Ctrl 0x4000 and Alt 0x8000, so key 8 with Shift and Alt is 8 + 8192 + 32768 =
// 40968. Mouse button and double-click states add nothing. A key above 255 gives 0, even with
// Ctrl, instead of being cut to its low byte.
INSTANTIATE_TEST_SUITE_P(
    Keys, ShortCutCodes,
    ::testing::Values(ShortCutRow{65, TShiftState{ssCtrl}, 0x4041}, ShortCutRow{8, TShiftState{ssShift, ssAlt}, 40968},
                      ShortCutRow{255, TShiftState{ssShift, ssAlt, ssCtrl}, 57599}, ShortCutRow{65, TShiftState{}, 65},
                      ShortCutRow{65, TShiftState{ssLeft, ssRight, ssMiddle, ssDouble}, 65},
                      ShortCutRow{256, TShiftState{}, 0}, ShortCutRow{0x1FF, TShiftState{ssCtrl}, 0}));

} // namespace
} // namespace platformtest
