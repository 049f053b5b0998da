// Text of the emulated and custom families: set element items, the variant type item,
// custom properties, and emulated items that belong to neither.
#include <gtest/gtest.h>

#include "PropList/custom_host.h"
#include "support/kinds_host.h"
#include "support/string_printer.h"

namespace texttest {
namespace {

using namespace platform;
using proplist::EPropertyException;
using proplist::TProperty;

TEST(SetElementItem, ReadsFalseOrTrueForItsBit) {
  TTextWorld world;
  // The bits are 0b1001, so the items for bits 1 and 2 have to read False.
  world.Host->FBorderIcons = {biSystemMenu, biHelp};
  EXPECT_EQ(world.At(u"BorderIcons.biSystemMenu").GetStringValue(), String(u"True"));
  EXPECT_EQ(world.At(u"BorderIcons.biMinimize").GetStringValue(), String(u"False"));
  EXPECT_EQ(world.At(u"BorderIcons.biMaximize").GetStringValue(), String(u"False"));
  EXPECT_EQ(world.At(u"BorderIcons.biHelp").GetStringValue(), String(u"True"));
}

struct ElementRow {
  const char* Label;
  const char16_t* Item;
  const char16_t* Input;
  // A refused row repeats the starting value 0b0011, which shows that a failed write changes
  // nothing.
  uint32_t Expected; // the set's bits afterwards, from {biSystemMenu, biMinimize}
  // Preset to true, so just the refused rows have to spell it out.
  bool Accepted = true;
};

std::ostream& operator<<(std::ostream& os, const ElementRow& row) { return os << row.Label; }

class SetElementWrite : public ::testing::TestWithParam<ElementRow> {};

TEST_P(SetElementWrite, TrueSetsFalseClearsAnythingElseFails) {
  const ElementRow& row = GetParam();
  TTextWorld world;
  // The search starts in the nested list of BorderIcons, so a row gives the bare element name
  // without a path.
  TProperty* item = world.At(u"BorderIcons").Properties()->FindProperty(row.Item);
  if (row.Accepted) item->SetStringValue(row.Input);
  else EXPECT_THROW(item->SetStringValue(row.Input), EPropertyException);
  // Checked after both branches, as a refused write has to leave the set alone too.
  EXPECT_EQ(world.Host->FBorderIcons.Bits(), row.Expected);
}

// biMaximize is bit 2, so setting it turns 0b0011 into 0b0111; clearing biMinimize, bit 1, gives
// 0b0001. Case doesn't matter, but "0" and the empty text are refused and not taken as False.
const ElementRow ElementRows[] = {
    {"ZeroIsRefused", u"biMaximize", u"0", 0b0011, false},
    {"TrueSets", u"biMaximize", u"True", 0b0111},
    {"EmptyIsRefused", u"biHelp", u"", 0b0011, false},
    {"AnyOtherTextIsRefused", u"biHelp", u"no", 0b0011, false},
    {"LowerCaseTrueSets", u"biHelp", u"true", 0b1011},
    {"FalseClears", u"biMinimize", u"False", 0b0001},
    {"LowerCaseFalseClears", u"biMinimize", u"false", 0b0001},
    {"CapitalFalseClears", u"biSystemMenu", u"FALSE", 0b0010},
    {"TrueKeepsASetElement", u"biMinimize", u"True", 0b0011},
};

// The label becomes part of the test name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Families, SetElementWrite, ::testing::ValuesIn(ElementRows),
                         [](const auto& info) { return std::string(info.param.Label); });

TEST(SetElementItem, NestedSetOfASubObjectWritesItsOwnSet) {
  TTextWorld world;
  // The set of the padding object already holds biMinimize, so the write has to add biHelp and
  // keep the other element.
  world.At(u"Padding.Edges.biHelp").SetStringValue(u"True");
  EXPECT_EQ(world.Host->FPaddingObject.FEdges, (TBorderIcons{biMinimize, biHelp}));
  EXPECT_EQ(world.At(u"Padding.Edges").GetStringValue(), String(u"[biMinimize,biHelp]"));
}

TEST(VariantTypeItem, ReadsTheNameOfTheTypeCode) {
  TTextWorld world;
  // The reference is kept while FValue is replaced below: the item reads the type code at each
  // call, so the tree needs no update in between.
  TProperty& type = world.At(u"Value.Type");
  EXPECT_EQ(type.GetStringValue(), String(u"Integer"));
  world.Host->FValue = Variant::Null();
  EXPECT_EQ(type.GetStringValue(), String(u"Null"));
  world.Host->FValue = Variant::FromText(u"x", varString);
  EXPECT_EQ(type.GetStringValue(), String(u"String"));
  world.Host->FValue = Variant::FromWord(3); // a code VariantNames has no row for
  EXPECT_EQ(type.GetStringValue(), String());
}

TEST(VariantTypeItem, BetweenPlainCodesKeepsThePayload) {
  TTextWorld world;
  world.Host->FValue = Variant::FromInteger(7);
  world.At(u"Value.Type").SetStringValue(u"smallint");
  EXPECT_EQ(world.Host->FValue.VType(), varSmallint);
  // The payload has to be read with the width of the new code. The 7 is unchanged, and the owner's
  // text confirms it.
  EXPECT_EQ(world.Host->FValue.Raw<int16_t>(), 7);
  EXPECT_EQ(world.At(u"Value").GetStringValue(), String(u"7"));
}

struct VariantTypeRow {
  const char* Label;
  // A plain function pointer, which the captureless lambdas of the table convert to, so each test
  // makes its own starting value.
  Variant (*Before)();
  const char16_t* Name;
  const char16_t* ExpectedText; // the owner's text afterwards; nullptr: refused
};

std::ostream& operator<<(std::ostream& os, const VariantTypeRow& row) { return os << row.Label; }

class VariantTypeWrite : public ::testing::TestWithParam<VariantTypeRow> {};

TEST_P(VariantTypeWrite, ConvertsWhereAReferenceIsInvolved) {
  const VariantTypeRow& row = GetParam();
  TTextWorld world;
  world.Host->FValue = row.Before();
  // A copy from before the write, against which a refused conversion is compared.
  const Variant before = world.Host->FValue;
  if (row.ExpectedText) {
    world.At(u"Value.Type").SetStringValue(row.Name);
    // Compared without case because a row may spell the name differently, such as OLESTR.
    EXPECT_TRUE(SameText(world.At(u"Value.Type").GetStringValue(), row.Name));
    EXPECT_EQ(world.At(u"Value").GetStringValue(), String(row.ExpectedText));
  } else {
    EXPECT_THROW(world.At(u"Value.Type").SetStringValue(row.Name), EPropertyException);
    EXPECT_EQ(world.Host->FValue, before);
  }
}

// An empty ExpectedText is an accepted conversion whose text is empty, as in TextToNull; nullptr
// means refused. The way back, NullToText, is refused, so conversions are not symmetric.
// IntegerToUnknown shows that a refusal doesn't need a text on either side.
const VariantTypeRow VariantTypeRows[] = {
    {"TextToInteger", [] { return Variant::FromText(u"12", varOleStr); }, u"Integer", u"12"},
    {"TextToDouble", [] { return Variant::FromText(u"2.5", varOleStr); }, u"Double", u"2.5"},
    {"TextThatIsNoNumber", [] { return Variant::FromText(u"abc", varOleStr); }, u"Integer", nullptr},
    {"IntegerToString", [] { return Variant::FromInteger(7); }, u"String", u"7"},
    {"IntegerToOleStr", [] { return Variant::FromInteger(-7); }, u"OleStr", u"-7"},
    {"TextToText", [] { return Variant::FromText(u"x", varOleStr); }, u"String", u"x"},
    {"SameCodeKeepsTheText", [] { return Variant::FromText(u"x", varOleStr); }, u"OLESTR", u"x"},
    {"NullToText", [] { return Variant::Null(); }, u"OleStr", nullptr},
    {"TextToNull", [] { return Variant::FromText(u"x", varOleStr); }, u"Null", u""},
    {"IntegerToUnknown", [] { return Variant::FromInteger(1); }, u"Unknown", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Families, VariantTypeWrite, ::testing::ValuesIn(VariantTypeRows),
                         [](const auto& info) { return std::string(info.param.Label); });

TEST(VariantTypeItem, UnknownNameFailsAndKeepsTheValue) {
  TTextWorld world;
  for (const char16_t* name : {u"Bogus", u"", u"Word"}) {
    EXPECT_THROW(world.At(u"Value.Type").SetStringValue(name), EPropertyException) << ToUtf8(name);
    // 5 is the value a new TTextWorld starts with, as nothing in this test sets it.
    EXPECT_EQ(world.Host->FValue, Variant::FromInteger(5));
  }
}

TEST(EmulatedItem, WithoutASetOrVariantOwnerHasNoText) {
  TTextWorld world;
  // Made by hand: an item without an owner property, and one under an object property.
  auto loose = TProperty::Create(world.List.get(), nullptr, nullptr, nullptr, nullptr);
  // Its owner property is Padding, an object, so there is neither a set bit nor a variant to act
  // on.
  auto underObject = TProperty::Create(world.At(u"Padding").Properties(), nullptr, nullptr, nullptr, nullptr);
  for (TProperty* p : {loose.get(), underObject.get()}) {
    EXPECT_EQ(p->GetStringValue(), String());
    // The write is silently ignored, whereas a set element raises for a text it can't take.
    EXPECT_NO_THROW(p->SetStringValue(u"True"));
    EXPECT_EQ(p->DisplayValue(), String());
  }
}

class CustomProperty : public ::testing::Test {
protected:
  // Has to stay above FWorld: members are constructed in order of declaration, so the registration
  // exists before the world is built and is destroyed after it.
  TCustomRegistration FRegistration;
  TCustomWorld FWorld;
};

TEST_F(CustomProperty, ReadsAndWritesThroughItsRoutines) {
  EXPECT_EQ(FWorld.At(u"Mirror").GetStringValue(), String(u"3"));
  // Doubled is twice FLevel: 3 reads as 6, and writing 8 stores 4. Mirror passes the level through
  // as it is.
  EXPECT_EQ(FWorld.At(u"Doubled").GetStringValue(), String(u"6"));
  FWorld.At(u"Doubled").SetStringValue(u"8");
  EXPECT_EQ(FWorld.Host->FLevel, 4);
  FWorld.At(u"Mirror").SetStringValue(u"9");
  EXPECT_EQ(FWorld.Host->FLevel, 9);
  EXPECT_EQ(FWorld.At(u"Mirror").DisplayValue(), String(u"9"));
}

TEST_F(CustomProperty, FailureOfTheRoutineIsWrapped) {
  try {
    FWorld.At(u"Doubled").SetStringValue(u"7");
    FAIL() << "the write was accepted";
  } catch (const EPropertyException& e) {
    // The routine's own message follows the general prefix, so the reason for the refusal stays
    // readable.
    EXPECT_EQ(e.Message(), String(u"Invalid property value. Doubled takes even numbers only"));
  }
  // 7 is odd and refused before anything is stored, so the level is still the initial 3.
  EXPECT_EQ(FWorld.Host->FLevel, 3);
}

TEST_F(CustomProperty, PropertyExceptionInsideIsWrappedAgain) {
  try {
    FWorld.At(u"Mirror").SetStringValue(u"x");
    FAIL() << "the write was accepted";
  } catch (const EPropertyException& e) {
    // The prefix appears twice: the failed integer conversion inside the routine already raises an
    // EPropertyException, and the outer write wraps it again without looking at its type.
    EXPECT_EQ(e.Message(), String(u"Invalid property value. Invalid property value. 'x' is not a valid integer value"));
  }
  EXPECT_EQ(FWorld.Host->FLevel, 3);
}

} // namespace
} // namespace texttest
