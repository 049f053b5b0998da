// Refused texts: what the message says (the text, and the nearest admissible name among a
// closed set of names), and writes whose current text cannot be read.
#include <gtest/gtest.h>

#include "support/kinds_host.h"
#include "support/string_printer.h"

namespace texttest {
namespace {

using namespace platform;
using proplist::EPropertyException;
using proplist::TProperty;

struct MessageRow {
  const char* Label;
  const char16_t* Path;
  const char16_t* Input;
  const char16_t* Cause; // the message after "Invalid property value. "
};

std::ostream& operator<<(std::ostream& os, const MessageRow& row) { return os << row.Label; }

class RefusalMessage : public ::testing::TestWithParam<MessageRow> {};

// Reading the text before and after the attempt shows that the refusal left the value alone. FAIL
// returns from the test at once, so the last check is reached only after a refusal.
TEST_P(RefusalMessage, NamesTheTextAndTheNearestName) {
  const MessageRow& row = GetParam();
  TTextWorld world;
  TProperty& p = world.At(row.Path);
  const String before = p.GetStringValue();
  try {
    p.SetStringValue(row.Input);
    FAIL() << "the write was accepted";
  } catch (const EPropertyException& e) {
    EXPECT_EQ(e.Message(), u"Invalid property value. " + String(row.Cause));
  }
  EXPECT_EQ(p.GetStringValue(), before);
}

// A hint appears when an admissible name is close: alClinet suggests alClient, while zzz suggests
// nothing. Candidates are limited to names the property could take, so Men1 gets no hint for
// Button although the world has a Menu1. In a set text the message names the element that failed,
// not the valid biHelp before it.
const MessageRow MessageRows[] = {
    {"Enumeration", u"Align", u"alClinet", u"'alClinet' is not a value of TAlign; did you mean alClient?"},
    {"EnumerationFarFromAll", u"Align", u"zzz", u"'zzz' is not a value of TAlign"},
    {"Boolean", u"Flag", u"Ture", u"'Ture' is not a value of Boolean; did you mean True?"},
    {"SetElement", u"BorderIcons", u"[biHelp,biMinimise]",
     u"'biMinimise' is not an element of TBorderIcons; did you mean biMinimize?"},
    {"SetElementItem", u"BorderIcons.biHelp", u"Flase", u"'Flase' is not a value of Boolean; did you mean False?"},
    {"SetElementItemFarFromBoth", u"BorderIcons.biHelp", u"1", u"'1' is not a value of Boolean"},
    {"Colour", u"Color", u"clRde", u"'clRde' is not a valid colour; did you mean clRed?"},
    {"Cursor", u"Cursor", u"crArow", u"'crArow' is not a valid cursor; did you mean crArrow?"},
    {"ModalResult", u"ModalResult", u"mrCancle", u"'mrCancle' is not a modal result; did you mean mrCancel?"},
    {"Component", u"Link", u"Buton1", u"'Buton1' is not the name of a component; did you mean Button1?"},
    {"ComponentOfTheClassOnly", u"Button", u"Men1", u"'Men1' is not the name of a component"},
    {"Method", u"OnClick", u"Clicke", u"'Clicke' is not the name of a published method; did you mean Clicked?"},
    {"MethodOfTheSignatureOnly", u"OnClick", u"CloseQuer", u"'CloseQuer' is not the name of a published method"},
    {"Interface", u"Counter", u"Countr1",
     u"'Countr1' is not the name of a component that gives ICounter; did you mean Counter1?"},
    {"ComponentThatGivesNoInterface", u"Counter", u"Button1",
     u"'Button1' is not the name of a component that gives ICounter"},
    {"ShortCut", u"ShortCut", u"Ctrl+Q+", u"'Ctrl+Q+' is not a shortcut"},
    {"Cardinal", u"Cardinal", u"-1", u"'-1' is outside the range of Cardinal, 0 to 4294967295"},
    {"Byte", u"Byte", u"256", u"'256' is outside the range of Byte, 0 to 255"},
};

// The label becomes part of the test name, so it has to be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Texts, RefusalMessage, ::testing::ValuesIn(MessageRows),
                         [](const auto& info) { return std::string(info.param.Label); });

// The three properties hold something beforehand, so the cleared state cannot be a leftover
// default. A shortcut can be cleared by the empty text or by (none), and its value is set again in
// between so that the second write has something to clear.
TEST(Refusals, EmptyTextsStillClearComponentsEventsAndShortCuts) {
  TTextWorld world;
  world.Host->FOnClick.SetMethod(TMethod{world.Host->MethodAddress(u"Clicked"), world.Host.get()});
  world.Host->FShortCut = TShortCut(0x4041);
  for (const char16_t* path : {u"Button", u"OnClick", u"ShortCut"}) world.At(path).SetStringValue(u"");
  EXPECT_EQ(world.Host->FButton, nullptr);
  EXPECT_EQ(world.Host->FOnClick.Method().Code, nullptr);
  EXPECT_EQ(world.Host->FShortCut, TShortCut(0));
  world.Host->FShortCut = TShortCut(0x4041);
  world.At(u"ShortCut").SetStringValue(u"(none)");
  EXPECT_EQ(world.Host->FShortCut, TShortCut(0));
}

// SetAsString compares the new text with the current one, and here reading the current one raises.
// That failure must not block the write: a bad text is still refused with the old stamp kept, and
// 2024-02-29 goes through.
TEST(Refusals, SetAsStringWritesWhenTheCurrentTextCannotBeRead) {
  TTextWorld world;
  world.Host->FStamp = TDateTime{-0.5};
  TProperty& stamp = world.At(u"Stamp");
  EXPECT_THROW((void)stamp.GetAsString(), Exception);
  EXPECT_THROW(stamp.SetAsString(u"not a date"), EPropertyException);
  EXPECT_EQ(world.Host->FStamp, TDateTime{-0.5});
  stamp.SetAsString(u"2024-02-29");
  EXPECT_EQ(stamp.GetAsString(), String(u"2024-02-29"));
}

// A new type is kept only if the resulting value has a text. For 1e300 as a date there is none, so
// both the type and the value stay as they were.
TEST(Refusals, VariantTypeChangeToAValueThatCannotBeReadFails) {
  TTextWorld world;
  // The bytes of this double are no date that has a text.
  world.Host->FValue = Variant::FromDouble(1e300);
  TProperty& type = world.At(u"Value.Type");
  EXPECT_THROW(type.SetStringValue(u"Date"), EPropertyException);
  EXPECT_EQ(world.Host->FValue, Variant::FromDouble(1e300));
  world.Host->FValue = Variant::FromInt64(-1); // all bits set: a NaN once read as a double
  EXPECT_THROW(type.SetStringValue(u"Date"), EPropertyException);
  EXPECT_EQ(world.Host->FValue, Variant::FromInt64(-1));
  // After the refusals the value and its type item must still read; a half-made change could leave
  // a date without a text.
  EXPECT_NO_THROW((void)world.At(u"Value").GetStringValue());
  EXPECT_NO_THROW((void)type.GetStringValue());
}

TEST(Refusals, SetAsStringReplacesAVariantWhoseTextCannotBeRead) {
  TTextWorld world;
  Variant unreadable = Variant::FromDouble(1e300);
  // This changes the type and keeps the stored bytes, giving a date whose text cannot be read.
  unreadable.SetPlainVType(varDate);
  world.Host->FValue = unreadable;
  EXPECT_THROW((void)world.At(u"Value").GetAsString(), Exception);
  world.At(u"Value").SetAsString(u"12");
  EXPECT_EQ(world.At(u"Value").GetAsString(), String(u"12"));
}

} // namespace
} // namespace texttest
