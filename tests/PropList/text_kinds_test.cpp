// Rendering and parsing of real properties, by kind and well-known type.
#include <gtest/gtest.h>

#include "PropList/menu_service_scope.h"
#include "platform/values/colors.h"
#include "platform/values/cursors.h"
#include "platform/values/menu_service.h"
#include "support/kinds_host.h"
#include "support/string_printer.h"
#include "support/text_table.h"

namespace texttest {
namespace {

using namespace platform;
using proplist::EPropertyException;
using proplist::TProperty;

// A property's text after its host was given a value directly.
struct RenderRow {
  // Becomes the last part of the test's name, so it has to be unique within its table and made of
  // letters, digits and underscores only.
  const char* Label;
  const char16_t* Path;
  // A plain function pointer, so the lambdas in the table can't capture anything; all they may
  // touch is the host they are given.
  void (*Setup)(TTextHost&);
  // Compared exactly, including case, blanks and the order of set members.
  const char16_t* Expected;
};

// GoogleTest prints a failing parameter through this operator; without it the row would appear as
// raw bytes.
std::ostream& operator<<(std::ostream& os, const RenderRow& row) { return os << row.Label; }

// Covers reading only. Each row runs as a test of its own with a new TTextWorld, so a value set by
// one row can't reach the next.
class Render : public ::testing::TestWithParam<RenderRow> {};

TEST_P(Render, ReadsTheValueAsText) {
  const RenderRow& row = GetParam();
  TTextWorld world;
  // The field is assigned directly, past the property layer and after the tree was built. The text
  // below is right only if the property reads the host at each call and keeps no earlier value.
  row.Setup(*world.Host);
  EXPECT_EQ(world.At(row.Path).GetStringValue(), String(row.Expected));
}

// Dates count days from 1899-12-30 with the time as the fraction: 45000.5 is 2023-03-15 at
// 12:00:00, and .75 of a day is 18:00:00. Only exact zero, of either sign, reads as empty; a TDate
// of 0.5 has day number 0 but isn't zero, so it shows 1899-12-30. Sets list their members in
// element order, whatever order they were given in. Values without a name fall back to a number,
// such as $00123456 for a color or -30 for a cursor, while a shortcut without a text reads (None),
// the same as zero.
const RenderRow RenderRows[] = {
    {"IntNegative", u"Int", [](TTextHost& h) { h.FInt = -17; }, u"-17"},
    {"IntLowest", u"Int", [](TTextHost& h) { h.FInt = INT32_MIN; }, u"-2147483648"},
    {"CardinalAboveInt32ReadsUnsigned", u"Cardinal", [](TTextHost& h) { h.FCardinal = 0xFFFFFFFFu; }, u"4294967295"},
    {"ModalResultName", u"ModalResult", [](TTextHost& h) { h.FModalResult = TModalResult{14}; }, u"mrYesToAll"},
    {"ModalResultWithoutName", u"ModalResult", [](TTextHost& h) { h.FModalResult = TModalResult{100}; }, u"100"},
    {"ModalResultNegative", u"ModalResult", [](TTextHost& h) { h.FModalResult = TModalResult{-1}; }, u"-1"},
    {"ColorName", u"Color", [](TTextHost& h) { h.FColor = clRed; }, u"clRed"},
    {"ColorSystemName", u"Color", [](TTextHost& h) { h.FColor = clBtnFace; }, u"clBtnFace"},
    {"ColorWithoutName", u"Color", [](TTextHost& h) { h.FColor = TColor(0x123456); }, u"$00123456"},
    {"CursorName", u"Cursor", [](TTextHost& h) { h.FCursor = crHandPoint; }, u"crHandPoint"},
    {"CursorWithoutName", u"Cursor", [](TTextHost& h) { h.FCursor = TCursor(-30); }, u"-30"},
    {"ShortCutText", u"ShortCut", [](TTextHost& h) { h.FShortCut = TShortCut(scCtrl | 'A'); }, u"Ctrl+A"},
    {"ShortCutZeroIsNone", u"ShortCut", [](TTextHost& h) { h.FShortCut = TShortCut(0); }, u"(None)"},
    {"ShortCutWithoutTextIsNone", u"ShortCut", [](TTextHost& h) { h.FShortCut = TShortCut(0x1041); }, u"(None)"},
    {"DoubleZero", u"Double", [](TTextHost& h) { h.FDouble = 0; }, u"0"},
    {"DoubleShortestRoundTrip", u"Double", [](TTextHost& h) { h.FDouble = 0.1 + 0.2; }, u"0.30000000000000004"},
    {"DoubleHoldingASingleValue", u"Double", [](TTextHost& h) { h.FDouble = double{0.1f}; }, u"0.10000000149011612"},
    {"SingleShortest", u"Single", [](TTextHost& h) { h.FSingle = 0.1f; }, u"0.1"},
    {"Extended", u"Extended", [](TTextHost& h) { h.FExtended = 2.5L; }, u"2.5"},
    {"DateTimeZeroIsEmpty", u"Stamp", [](TTextHost& h) { h.FStamp = TDateTime{0}; }, u""},
    {"DateTimeNegativeZeroIsEmpty", u"Stamp", [](TTextHost& h) { h.FStamp = TDateTime{-0.0}; }, u""},
    {"DateZeroIsEmpty", u"Day", [](TTextHost& h) { h.FDay = TDate{0}; }, u""},
    {"TimeZeroIsEmpty", u"Clock", [](TTextHost& h) { h.FClock = TTime{0}; }, u""},
    {"DateTime", u"Stamp", [](TTextHost& h) { h.FStamp = TDateTime{45000.5}; }, u"2023-03-15 12:00:00"},
    {"DateOfAFractionIsDayZero", u"Day", [](TTextHost& h) { h.FDay = TDate{0.5}; }, u"1899-12-30"},
    {"TimeOfAWholeDayIsMidnight", u"Clock", [](TTextHost& h) { h.FClock = TTime{1.0}; }, u"00:00:00"},
    {"TimeOfDay", u"Clock", [](TTextHost& h) { h.FClock = TTime{45000.75}; }, u"18:00:00"},
    {"WideChar", u"Wide", [](TTextHost& h) { h.FWide = u'A'; }, u"A"},
    {"AnsiCharHigh", u"Ansi", [](TTextHost& h) { h.FAnsi = '\xE9'; }, u"\u00E9"},
    {"BooleanTrue", u"Flag", [](TTextHost& h) { h.FFlag = true; }, u"True"},
    {"Enumeration", u"Align", [](TTextHost& h) { h.FAlign = alClient; }, u"alClient"},
    {"SetTwoMembers", u"BorderIcons", [](TTextHost& h) { h.FBorderIcons = {biSystemMenu, biMinimize}; },
     u"[biSystemMenu,biMinimize]"},
    {"SetEmpty", u"BorderIcons", [](TTextHost& h) { h.FBorderIcons = {}; }, u"[]"},
    {"SetAll", u"BorderIcons", [](TTextHost& h) { h.FBorderIcons = {biHelp, biMaximize, biMinimize, biSystemMenu}; },
     u"[biSystemMenu,biMinimize,biMaximize,biHelp]"},
    {"String", u"Caption", [](TTextHost& h) { h.FCaption = u" two words "; }, u" two words "},
    {"ShortString", u"Short", [](TTextHost& h) { h.FShort = u"s"; }, u"s"},
    {"AnsiString", u"AnsiText", [](TTextHost& h) { h.FAnsiText.Value = "caf\xC3\xA9"; }, u"caf\u00E9"},
    {"WideString", u"WideText", [](TTextHost& h) { h.FWideText.Value = u"w"; }, u"w"},
    {"VariantInteger", u"Value", [](TTextHost& h) { h.FValue = Variant::FromInteger(12); }, u"12"},
    {"VariantText", u"Value", [](TTextHost& h) { h.FValue = Variant::FromText(u"abc"); }, u"abc"},
    {"VariantNullIsEmpty", u"Value", [](TTextHost& h) { h.FValue = Variant::Null(); }, u""},
    {"Int64", u"Big", [](TTextHost& h) { h.FBig = -123; }, u"-123"},
    {"ComponentName", u"Link", [](TTextHost& h) { h.FLink = h.FButton; }, u"Button1"},
    {"NoComponentIsEmpty", u"Link", [](TTextHost& h) { h.FLink = nullptr; }, u""},
    {"MenuItemName", u"Menu", [](TTextHost&) {}, u"Menu1"},
    {"NoObjectIsZero", u"Padding", [](TTextHost& h) { h.FPadding = nullptr; }, u"0"},
    {"MethodName", u"OnClick", [](TTextHost& h) { h.FOnClick.SetMethod(TMethod{h.MethodAddress(u"Clicked"), &h}); },
     u"Clicked"},
    {"NoHandlerIsEmpty", u"OnClick", [](TTextHost&) {}, u""},
    {"NoInterfaceIsEmpty", u"Counter", [](TTextHost&) {}, u""},
};

// The lambda names each test after its row's Label instead of its index, so rows can be moved or
// inserted without renaming the others.
INSTANTIATE_TEST_SUITE_P(Kinds, Render, ::testing::ValuesIn(RenderRows),
                         [](const auto& info) { return std::string(info.param.Label); });

using WriteRow = TextWriteRow;

// Covers the opposite direction to Render: text goes in through the property, and the property's
// own text is then compared. Comparing the text shows normalization too, such as MROK coming back
// as mrOk or +5 as 5.
class Write : public ::testing::TestWithParam<WriteRow> {};

// The shared helper builds the world and does the checking; RangeText runs the same helper over a
// different world. A row with nullptr as its last entry expects the text to be refused.
TEST_P(Write, ParsesOrRefusesTheText) { ExpectTextWrite<TTextWorld>(GetParam()); }

// Some texts are neither taken nor refused: they leave the value as it was. For the set these are
// [], [ and ab, which keep the host's initial [biSystemMenu,biMinimize]; a menu item ignores a
// component name, and an interface ignores empty text. Empty text differs by kind: it clears a
// string, a component reference or a shortcut, but is an error for numbers, dates and
// enumerations. Numbers are matched to names after parsing, so $FF reads back as clRed and 7 as
// mrNo. A wide character keeps one UTF-16 unit, so an emoji leaves only its first surrogate.
const WriteRow WriteRows[] = {
    {"IntRoundTrip", u"Int", u"-2147483648", u"-2147483648"},
    {"IntPlusSign", u"Int", u"+5", u"5"},
    {"IntOutOfRange", u"Int", u"2147483648", nullptr},
    {"IntBlank", u"Int", u" 1", nullptr},
    {"IntEmpty", u"Int", u"", nullptr},
    {"IntFloatText", u"Int", u"1.5", nullptr},
    {"ByteTop", u"Byte", u"255", u"255"},
    {"ByteOutOfRange", u"Byte", u"256", nullptr},
    {"SmallOutOfRange", u"Small", u"-32769", nullptr},
    {"CardinalNegativeIsRefused", u"Cardinal", u"-1", nullptr},
    {"ModalResultName", u"ModalResult", u"mrOk", u"mrOk"},
    {"ModalResultNameInCapitals", u"ModalResult", u"MROK", u"mrOk"},
    {"ModalResultNumberWithName", u"ModalResult", u"7", u"mrNo"},
    {"ModalResultNumber", u"ModalResult", u"100", u"100"},
    {"ModalResultBadName", u"ModalResult", u"mrMaybe", nullptr},
    {"ColorName", u"Color", u"clBlue", u"clBlue"},
    {"ColorNameIgnoresCase", u"Color", u"CLBLUE", u"clBlue"},
    {"ColorHexWithName", u"Color", u"$FF", u"clRed"},
    {"ColorDecimal", u"Color", u"1193046", u"$00123456"},
    {"ColorHexTooLong", u"Color", u"$123456789", nullptr},
    {"ColorUnknownName", u"Color", u"red", nullptr},
    {"CursorName", u"Cursor", u"crArrow", u"crArrow"},
    {"CursorNumber", u"Cursor", u"-30", u"-30"},
    {"CursorBeyond16Bits", u"Cursor", u"32768", nullptr},
    {"CursorUnknownName", u"Cursor", u"crBogus", nullptr},
    {"ShortCutText", u"ShortCut", u"Shift+Ctrl+F12", u"Shift+Ctrl+F12"},
    {"ShortCutNoneWritesZero", u"ShortCut", u"(None)", u"(None)"},
    {"ShortCutUnknownTextIsRefused", u"ShortCut", u"Hyper+Q", nullptr},
    {"ShortCutEmptyWritesZero", u"ShortCut", u"", u"(None)"},
    {"DoubleRoundTrip", u"Double", u"0.1", u"0.1"},
    {"DoubleNegativeZero", u"Double", u"-0", u"-0"},
    {"DoubleExponent", u"Double", u"1e300", u"1e+300"},
    {"DoubleOverflow", u"Double", u"1e999", nullptr},
    {"DoubleNaN", u"Double", u"NaN", nullptr},
    {"DoubleEmpty", u"Double", u"", nullptr},
    {"DoubleCommaSeparator", u"Double", u"1,5", nullptr},
    {"SingleRoundTrip", u"Single", u"0.1", u"0.1"},
    {"SingleLargest", u"Single", u"3.4028235e38", u"3.4028235e+38"},
    {"SingleOverflow", u"Single", u"1e39", nullptr},
    {"ExtendedBeyondDouble", u"Extended", u"1e999", u"1e+999"},
    {"DateTimeRoundTrip", u"Stamp", u"2024-02-29 13:45:10", u"2024-02-29 13:45:10"},
    {"DateTimeDateOnly", u"Stamp", u"2024-02-29", u"2024-02-29"},
    {"DateTimeEmptyFails", u"Stamp", u"", nullptr},
    {"DateTimeImpossibleDate", u"Stamp", u"2023-02-29", nullptr},
    {"DateRoundTrip", u"Day", u"2024-02-29", u"2024-02-29"},
    {"DateEmptyFails", u"Day", u"", nullptr},
    {"DateWithTime", u"Day", u"2024-02-29 13:45:10", nullptr},
    {"TimeRoundTrip", u"Clock", u"13:45:10", u"13:45:10"},
    {"TimeEmptyFails", u"Clock", u"", nullptr},
    {"TimeHour24", u"Clock", u"24:00:00", nullptr},
    {"CharFirstCharacterOnly", u"Wide", u"xyz", u"x"},
    {"CharSurrogateUnit", u"Wide", u"\U0001F600", u"\xD83D"},
    {"AnsiCharLatin1", u"Ansi", u"\u00E9", u"\u00E9"},
    {"AnsiCharBeyond8Bits", u"Ansi", u"\u4E2D", nullptr},
    {"BooleanTrue", u"Flag", u"True", u"True"},
    {"BooleanLowerCase", u"Flag", u"true", u"True"},
    {"BooleanNeither", u"Flag", u"yes", nullptr},
    {"EnumerationName", u"Align", u"alBottom", u"alBottom"},
    {"EnumerationWrongCase", u"Align", u"ALCLIENT", u"alClient"},
    {"EnumerationUnknown", u"Align", u"alLeft", nullptr},
    {"EnumerationEmpty", u"Align", u"", nullptr},
    {"SetRoundTrip", u"BorderIcons", u"[biMinimize,biHelp]", u"[biMinimize,biHelp]"},
    {"SetWithoutBrackets", u"BorderIcons", u"biMaximize,biSystemMenu", u"[biSystemMenu,biMaximize]"},
    {"SetOneNameLeavesOnlyIt", u"BorderIcons", u"biMinimize", u"[biMinimize]"},
    {"SetOpeningBracketOnly", u"BorderIcons", u"[biHelp", u"[biHelp]"},
    {"SetClosingBracketOnly", u"BorderIcons", u"biHelp]", u"[biHelp]"},
    {"SetNamesIgnoreCase", u"BorderIcons", u"[BIHELP]", u"[biHelp]"},
    {"SetRepeatedName", u"BorderIcons", u"[biHelp,biHelp]", u"[biHelp]"},
    {"SetEmptyBracketsChangeNothing", u"BorderIcons", u"[]", u"[biSystemMenu,biMinimize]"},
    {"SetShortTextChangesNothing", u"BorderIcons", u"ab", u"[biSystemMenu,biMinimize]"},
    {"SetOpeningBracketChangesNothing", u"BorderIcons", u"[", u"[biSystemMenu,biMinimize]"},
    {"SetBlankAfterComma", u"BorderIcons", u"[biHelp, biMinimize]", nullptr},
    {"SetTrailingComma", u"BorderIcons", u"[biHelp,]", nullptr},
    {"SetCommaOnly", u"BorderIcons", u"[,]", nullptr},
    {"SetUnknownName", u"BorderIcons", u"[biClose]", nullptr},
    {"SetDoubleBrackets", u"BorderIcons", u"[[biHelp]]", nullptr},
    {"StringAsIs", u"Caption", u"  any text, 100% ", u"  any text, 100% "},
    {"StringEmpty", u"Caption", u"", u""},
    {"AnsiStringUtf8", u"AnsiText", u"caf\u00E9 \u4E2D", u"caf\u00E9 \u4E2D"},
    {"WideStringAsIs", u"WideText", u"x\u00FF", u"x\u00FF"},
    {"VariantBecomesText", u"Value", u"12", u"12"},
    {"VariantEmptyText", u"Value", u"", u""},
    {"Int64", u"Big", u"5", u"5"},
    {"ComponentByName", u"Link", u"Button1", u"Button1"},
    {"ComponentNameIgnoresCase", u"Link", u"button1", u"Button1"},
    {"ComponentUnknownNameIsRefused", u"Button", u"Nobody", nullptr},
    {"ComponentEmptyNameClears", u"Button", u"", u""},
    {"ComponentOfAnotherClass", u"Button", u"Menu1", nullptr},
    {"MenuItemIsNotSetFromText", u"Menu", u"Button1", u"Menu1"},
    {"ObjectNumberZeroSetsNone", u"Padding", u"0", u"0"},
    {"ObjectNumberNotANumber", u"Padding", u"Padding", nullptr},
    {"ObjectNumberOfNothing", u"Padding", u"2147483647", nullptr},
    {"MethodByName", u"OnClick", u"Clicked", u"Clicked"},
    {"MethodNameIgnoresCase", u"OnClick", u"clicked", u"Clicked"},
    {"MethodUnknownNameIsRefused", u"OnClick", u"Vanished", nullptr},
    {"MethodOfAnotherSignature", u"OnClick", u"CloseQuery", nullptr},
    {"MethodWithVarParameter", u"OnCloseQuery", u"CloseQuery", u"CloseQuery"},
    {"InterfaceOfComponent", u"Counter", u"Counter1", u"Counter1"},
    {"InterfaceUnknownNameIsRefused", u"Counter", u"Nobody", nullptr},
    {"InterfaceOfComponentWithoutItIsRefused", u"Counter", u"Button1", nullptr},
    {"InterfaceEmptyTextChangesNothing", u"Counter", u"", u""},
};

// The prefix Kinds is shared with the Render tests without a clash, because the fixture name is
// part of the full test name. The same label, such as ColorName, can therefore stand in both
// tables.
INSTANTIATE_TEST_SUITE_P(Kinds, Write, ::testing::ValuesIn(WriteRows),
                         [](const auto& info) { return std::string(info.param.Label); });

TEST(TextKinds, ShortStringIsCutAt255) {
  TTextWorld world;
  // Text that is too long is cut without an error: of 300 characters the first 255 are kept. This
  // differs from numbers, where a value that doesn't fit is refused.
  world.At(u"Short").SetStringValue(String(300, u'x'));
  EXPECT_EQ(world.Host->FShort.str(), String(255, u'x'));
}

TEST(TextKinds, Int64RefusesATextThatIsNoNumber) {
  TTextWorld world;
  EXPECT_THROW(world.At(u"Big").SetStringValue(u"not a number"), EPropertyException);
  // 64 is the initial value of the host, so the refused text wrote nothing.
  EXPECT_EQ(world.Host->FBig, 64);
}

TEST(TextKinds, EnumerationRangeErrorNamesTheText) {
  TTextWorld world;
  try {
    // Boolean goes through the enumeration path, so the message names both the refused text and
    // the type.
    world.At(u"Flag").SetStringValue(u"maybe");
    // FAIL also returns from the test, so a write that raises nothing can't pass unnoticed. An
    // exception of an unrelated type isn't caught below and fails the test as well.
    FAIL() << "the write was accepted";
  } catch (const EPropertyException& e) {
    EXPECT_EQ(e.Message(), String(u"Invalid property value. 'maybe' is not a value of Boolean"));
  }
  // Checked after the handler, since the flag must still have its initial value once the error was
  // raised.
  EXPECT_FALSE(world.Host->FFlag);
}

TEST(TextKinds, FailureMessageNamesTheCause) {
  TTextWorld world;
  try {
    world.At(u"Int").SetStringValue(u"12x");
    FAIL() << "the write was accepted";
  } catch (const EPropertyException& e) {
    // The fixed opening sentence is the same as for an enumeration; the part after it comes from
    // the integer parser and quotes the whole text 12x, not just the character that stopped it.
    EXPECT_EQ(e.Message(), String(u"Invalid property value. '12x' is not a valid integer value"));
  }
}

TEST(TextKinds, EmptyCharReadsAsOneCharacter) {
  TTextWorld world;
  TProperty& p = world.At(u"Wide");
  // Unlike for a number, empty text is accepted here and stores the character with code 0.
  p.SetStringValue(u"");
  EXPECT_EQ(world.Host->FWide, u'\0');
  // The result has length one and isn't empty. The expected string is built from a count, because
  // a literal taken as a zero-terminated string would end before its first character.
  EXPECT_EQ(p.GetStringValue(), String(1, u'\0'));
}

TEST(TextKinds, VariantWrittenWithNumberTextHoldsOleStr) {
  TTextWorld world;
  world.At(u"Value").SetStringValue(u"12");
  // The value held the integer 5 before. A write through text doesn't keep that type and doesn't
  // guess a number from the digits: the variant now holds the text 12. The row VariantBecomesText
  // can't show this, since an integer 12 would read the same.
  EXPECT_EQ(world.Host->FValue.VType(), varOleStr);
  EXPECT_EQ(world.Host->FValue.Text(), String(u"12"));
  // The dotted path reaches a sub-property of the variant, which has to follow the type change
  // made by the write above.
  EXPECT_EQ(world.At(u"Value.Type").GetStringValue(), String(u"OleStr"));
}

TEST(TextKinds, MethodWriteUsesTheRootAsDataObject) {
  TTextWorld world;
  world.At(u"OnClick").SetStringValue(u"Clicked");
  // A method value has two halves, and text supplies only a name. The code address is looked up by
  // that name, and the object to call it on is the root of the tree, which in this world is the
  // host itself.
  EXPECT_EQ(world.Host->FOnClick.Method().Data, world.Host.get());
  EXPECT_EQ(world.Host->FOnClick.Method().Code, world.Host->MethodAddress(u"Clicked"));
}

TEST(TextKinds, WithoutAMenuServiceNoShortCutHasAText) {
  TTextWorld world;
  // Assigned directly, because with no menu service the text Ctrl+A couldn't be parsed.
  world.Host->FShortCut = TShortCut(scCtrl | 'A');
  // Leaves the rest of the test without a menu service. It is declared after the world and so ends
  // before the world is destroyed.
  fixtures::TMenuServiceScope none(nullptr);
  TProperty& p = world.At(u"ShortCut");
  // The stored shortcut isn't zero, yet it reads as (None), because the text of a shortcut comes
  // from the service.
  EXPECT_EQ(p.GetStringValue(), String(u"(None)"));
  EXPECT_THROW(p.SetStringValue(u"Ctrl+B"), EPropertyException);
  // Refusing Ctrl+B must not clear the shortcut that was there.
  EXPECT_EQ(world.Host->FShortCut, TShortCut(scCtrl | 'A'));
  // (None) is understood without the service and writes zero. Reading the text and writing it back
  // in this state therefore loses the shortcut: Ctrl+A reads as (None), which then stores 0.
  p.SetStringValue(u"(None)");
  EXPECT_EQ(world.Host->FShortCut, TShortCut(0));
}

} // namespace
} // namespace texttest
