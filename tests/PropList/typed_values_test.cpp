/*
 * Tests the typed reads and writes of a property, from numbers and characters to objects, methods,
 * interfaces and variants. A property is built over a field of a local host, a value goes in
 * through an accessor or straight into the field, and the result is checked on the other side.
 * Accessors that do not suit the property's kind must read empty and ignore writes, which is shown
 * by comparing the host with an untouched twin. The last tests use custom property data, with the
 * text supplied by the test itself.
 */
#include <gtest/gtest.h>

#include "PropList/custom_property_data.h"
#include "PropList/values_fixtures.h"
#include "platform/text/numbers.h"
#include "support/string_printer.h"

namespace valuestest {
namespace {

using namespace platform;
using proplist::TCustomPropData;
using proplist::TProperty;
using proplist::TPropertyList;

// The typed accessors, as bits of a mask of those that serve a property.
enum Accessor : uint32_t {
  // Each accessor has its own bit, so a row can join several: aInteger | aBoolean is 4 + 16 = 20,
  // and 20 & aFloat is 0, meaning not served.
  aFloat = 1u << 0,
  aMethod = 1u << 1,
  aInteger = 1u << 2,
  aChar = 1u << 3,
  aBoolean = 1u << 4,
  aObject = 1u << 5,
  aDateTime = 1u << 6,
  aDate = 1u << 7,
  aTime = 1u << 8,
  aVariant = 1u << 9, // the write; every kind is read
  aInterface = 1u << 10,
};

struct ServedRow {
  const char16_t* Name;
  uint32_t Served;
};

std::ostream& operator<<(std::ostream& os, const ServedRow& row) { return os << ToUtf8(row.Name); }

class KindMismatch : public ::testing::TestWithParam<ServedRow> {
protected:
  // Gives both hosts the same non-empty values.
  static void Fill(THost& host, TSub* sub, const IInterfacePtr& counter) {
    // With zeros in the host, an accessor that wrongly read the real field would look the same as
    // one that reads empty.
    host.FInt = 11;
    host.FCardinal = 12;
    host.FFloat = 1.5;
    host.FStamp = TDateTime{2.25};
    host.FWide = u'w';
    host.FAnsi = 'a';
    host.FFlag = true;
    host.FIcons = TBorderIcons{biMinimize};
    host.FValue = Variant::FromInteger(13);
    host.FSub = sub;
    host.FCaption = u"caption";
    host.FBig = 14;
    host.FFieldIntf = InterfaceCast<ICounter>(counter);
  }

  // Members are destroyed in reverse order. FDestroyed comes first because the counters are given
  // its address, and the list and hosts go before the objects they refer to.
  int32_t FDestroyed = 0;
  IInterfacePtr FCounter{new TCounter(1, &FDestroyed)};
  IInterfacePtr FOtherCounter{new TCounter(2, &FDestroyed)};
  TSub FSub;
  TSub FOtherSub;
  THost FHost{nullptr};
  THost FReference{nullptr};
  TPropertyList FList{nullptr};
};

// Goes through the accessors that the row does not list. The writes use values that differ from
// those of Fill, so one that got through would make the two hosts differ in the final comparison.
TEST_P(KindMismatch, UnservedAccessorsReadEmptyAndIgnoreWrites) {
  const ServedRow& row = GetParam();
  Fill(FHost, &FSub, FCounter);
  Fill(FReference, &FSub, FCounter);
  auto p = MakeProperty(FList, FHost, row.Name);
  auto unserved = [&](Accessor a) { return (row.Served & a) == 0; };

  if (unserved(aFloat)) {
    EXPECT_EQ(p->GetAsFloat(), 0);
    p->SetAsFloat(99.5);
  }
  if (unserved(aMethod)) {
    EXPECT_EQ(p->GetAsMethod(), TMethod{});
    p->SetAsMethod(TMethod{FHost.MethodAddress(u"Clicked"), &FHost});
  }
  if (unserved(aInteger)) {
    EXPECT_EQ(p->GetAsInteger(), 0);
    p->SetAsInteger(1);
  }
  if (unserved(aChar)) {
    EXPECT_EQ(p->GetAsChar(), u'\0');
    p->SetAsChar(u'Z');
  }
  if (unserved(aBoolean)) {
    EXPECT_FALSE(p->GetAsBoolean());
    p->SetAsBoolean(true);
  }
  if (unserved(aObject)) {
    EXPECT_EQ(p->GetAsObject(), nullptr);
    p->SetAsObject(&FOtherSub);
  }
  if (unserved(aDateTime)) {
    EXPECT_EQ(p->GetAsDateTime(), 0);
    p->SetAsDateTime(7.25);
  }
  if (unserved(aDate)) {
    EXPECT_EQ(p->GetAsDate(), 0);
    p->SetAsDate(8.5);
  }
  if (unserved(aTime)) {
    EXPECT_EQ(p->GetAsTime(), 0);
    p->SetAsTime(9.5);
  }
  if (unserved(aVariant)) p->SetAsVariant(Variant::FromInteger(3));
  if (unserved(aInterface)) {
    EXPECT_FALSE(p->GetAsInterface());
    p->SetAsInterface(FOtherCounter);
  }
  EXPECT_TRUE(SameValues(FHost, FReference));
}

// Characters and sets count as ordinals and serve aInteger and aBoolean, floating-point properties
// also serve the date accessors, and Sub serves aInteger through its object number. Caption and
// Big serve nothing in the mask.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, KindMismatch,
    ::testing::Values(ServedRow{u"Int", aInteger | aBoolean}, ServedRow{u"Cardinal", aInteger | aBoolean},
                      ServedRow{u"Float", aFloat | aDateTime | aDate | aTime},
                      ServedRow{u"Stamp", aFloat | aDateTime | aDate | aTime},
                      ServedRow{u"Wide", aInteger | aChar | aBoolean}, ServedRow{u"Ansi", aInteger | aChar | aBoolean},
                      ServedRow{u"Flag", aInteger | aBoolean}, ServedRow{u"BorderIcons", aInteger | aBoolean},
                      ServedRow{u"Value", aVariant}, ServedRow{u"OnClick", aMethod},
                      ServedRow{u"Sub", aInteger | aBoolean | aObject}, ServedRow{u"Caption", 0}, ServedRow{u"Big", 0},
                      ServedRow{u"FieldIntf", aInterface}));

class TypedValues : public ::testing::Test {
protected:
  THost FHost{nullptr};
  TPropertyList FList{nullptr};
};

// The integer of a set is its bit mask. System menu and minimize are bits 0 and 1, giving 1 + 2 =
// 3; switching on maximize, bit 2, gives 7. A write to one item must keep its neighbours, so
// clearing bit 0 at the end leaves minimize alone.
TEST_F(TypedValues, SetElementItems_ReadAndWriteTheirBitOfTheOwner) {
  FHost.FIcons = TBorderIcons{biSystemMenu, biMinimize};
  auto icons = MakeProperty(FList, FHost, u"BorderIcons");
  TPropertyList* items = icons->Properties();
  ASSERT_EQ(items->Count(), 4);
  EXPECT_EQ(icons->GetAsInteger(), 3);
  const bool expected[] = {true, true, false, false};
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(items->Properties(i)->GetAsBoolean(), expected[i]) << "item " << i;

  TProperty* maximize = items->Properties(biMaximize);
  maximize->SetAsBoolean(true);
  EXPECT_EQ(icons->GetAsInteger(), 7);
  EXPECT_TRUE(maximize->GetAsBoolean());
  maximize->SetAsBoolean(false);
  EXPECT_EQ(icons->GetAsInteger(), 3);
  items->Properties(biSystemMenu)->SetAsBoolean(false);
  EXPECT_EQ(FHost.FIcons, TBorderIcons{biMinimize});
}

// With all four elements on, the mask is 15 and item 0 is true, so the zeros read here are the
// empty answer and not the bit. A write of 0 that reached the set would lower the 15.
TEST_F(TypedValues, SetElementItem_ServesNoOtherAccessor) {
  FHost.FIcons = TBorderIcons{biSystemMenu, biMinimize, biMaximize, biHelp};
  auto icons = MakeProperty(FList, FHost, u"BorderIcons");
  TProperty* item = icons->Properties()->Properties(0);
  EXPECT_EQ(item->GetAsInteger(), 0);
  EXPECT_EQ(item->GetAsFloat(), 0);
  EXPECT_EQ(item->GetAsObject(), nullptr);
  EXPECT_EQ(item->GetAsVariant().VType(), varEmpty);
  item->SetAsInteger(0);
  EXPECT_EQ(icons->GetAsInteger(), 15);
}

TEST_F(TypedValues, VariantTypeItem_ReadsFalseAndIgnoresWrites) {
  FHost.FValue = Variant::FromInteger(1);
  auto value = MakeProperty(FList, FHost, u"Value");
  ASSERT_EQ(value->Properties()->Count(), 1);
  TProperty* type = value->Properties()->Properties(0);
  EXPECT_FALSE(type->GetAsBoolean());
  type->SetAsBoolean(true);
  EXPECT_FALSE(type->GetAsBoolean());
  EXPECT_EQ(FHost.FValue, Variant::FromInteger(1));
}

TEST_F(TypedValues, AsChar_ReadsAndWritesCharacterCodes) {
  FHost.FWide = u'A';
  FHost.FAnsi = 'A';
  auto wide = MakeProperty(FList, FHost, u"Wide");
  auto ansi = MakeProperty(FList, FHost, u"Ansi");
  EXPECT_EQ(wide->GetAsChar(), u'A');
  EXPECT_EQ(ansi->GetAsChar(), u'A');
  wide->SetAsChar(u'\u20AC');
  EXPECT_EQ(FHost.FWide, u'\u20AC');
  EXPECT_EQ(wide->GetAsInteger(), 0x20AC);
  ansi->SetAsChar(u'\u00E9');
  // A plain char may be signed, in which case 0xE9 is -23; the cast compares the byte itself. The
  // read below shows that the code comes back without sign extension.
  EXPECT_EQ(static_cast<unsigned char>(FHost.FAnsi), 0xE9);
  EXPECT_EQ(ansi->GetAsChar(), u'\u00E9');
}

struct SplitRow {
  double Value;
  double Date;
  double Time;
};

std::ostream& operator<<(std::ostream& os, const SplitRow& row) { return os << row.Value; }

// The parameter comes through WithParamInterface because TypedValues already derives from Test;
// TestWithParam would bring in a second Test base.
class DateTimeSplit : public TypedValues, public ::testing::WithParamInterface<SplitRow> {};

TEST_P(DateTimeSplit, AsDateAndAsTimeSplitAndWriteOnlyTheirPart) {
  const SplitRow& row = GetParam();
  auto stamp = MakeProperty(FList, FHost, u"Stamp");
  stamp->SetAsDateTime(row.Value);
  EXPECT_EQ(stamp->GetAsDateTime(), row.Value);
  EXPECT_EQ(stamp->GetAsDate(), row.Date);
  EXPECT_EQ(stamp->GetAsTime(), row.Time);
  stamp->SetAsTime(row.Value);
  EXPECT_EQ(FHost.FStamp.Value, row.Time);
  stamp->SetAsDate(row.Value);
  EXPECT_EQ(FHost.FStamp.Value, row.Date);
}

// The split cuts towards zero and both parts keep the sign: -1.25 gives -1 and -0.25, where
// rounding down would give -2 and 0.75.
INSTANTIATE_TEST_SUITE_P(Values, DateTimeSplit,
                         ::testing::Values(SplitRow{45000.75, 45000, 0.75}, SplitRow{-1.25, -1, -0.25},
                                           SplitRow{0.5, 0, 0.5}, SplitRow{3, 3, 0}));

TEST_F(TypedValues, AsFloat_KeepsTheValueOfAFloatProperty) {
  auto f = MakeProperty(FList, FHost, u"Float");
  f->SetAsFloat(0.1L);
  EXPECT_EQ(FHost.FFloat, 0.1);
  // Where long double is wider than double, 0.1L is rounded when stored, so what comes back is the
  // double 0.1 widened, not 0.1L.
  EXPECT_EQ(f->GetAsFloat(), static_cast<long double>(0.1));
}

// The number -1 reads as true, yet true is written as 1, so writing back the Boolean just read can
// change the number.
TEST_F(TypedValues, AsBoolean_OfOrdinalsIsNonZeroAndWritesOne) {
  auto i = MakeProperty(FList, FHost, u"Int");
  FHost.FInt = -1;
  EXPECT_TRUE(i->GetAsBoolean());
  FHost.FInt = 0;
  EXPECT_FALSE(i->GetAsBoolean());
  i->SetAsBoolean(true);
  EXPECT_EQ(FHost.FInt, 1);
  i->SetAsBoolean(false);
  EXPECT_EQ(FHost.FInt, 0);

  auto flag = MakeProperty(FList, FHost, u"Flag");
  flag->SetAsBoolean(true);
  EXPECT_TRUE(FHost.FFlag);
  EXPECT_TRUE(flag->GetAsBoolean());
}

// The integer form is the object number, and writing a number links the live object that has it.
// An object of the wrong class raises instead of being stored, so the field stays null from the
// write before.
TEST_F(TypedValues, AsObject_OfAClassPropertyReadsAndWritesTheObject) {
  TSub first;
  TSub second;
  FHost.FSub = &first;
  auto sub = MakeProperty(FList, FHost, u"Sub");
  EXPECT_EQ(sub->GetAsObject(), &first);
  EXPECT_EQ(sub->GetAsInteger(), first.ObjectNumber());
  sub->SetAsObject(&second);
  EXPECT_EQ(FHost.FSub, &second);
  sub->SetAsInteger(first.ObjectNumber());
  EXPECT_EQ(FHost.FSub, &first);
  sub->SetAsObject(nullptr);
  EXPECT_EQ(FHost.FSub, nullptr);
  EXPECT_THROW(sub->SetAsObject(&FHost), EPropertyError);
  EXPECT_EQ(FHost.FSub, nullptr);
}

TEST_F(TypedValues, AsMethod_ReadsAndWritesTheEvent) {
  auto onClick = MakeProperty(FList, FHost, u"OnClick");
  const TMethod clicked{FHost.MethodAddress(u"Clicked"), &FHost};
  onClick->SetAsMethod(clicked);
  EXPECT_EQ(onClick->GetAsMethod(), clicked);
  // Calling the event shows that code and data were both stored: Clicked runs on this host and its
  // count becomes 1.
  FHost.FOnClick(&FHost);
  EXPECT_EQ(FHost.FClicks, 1);
}

// The comparison with the current text is exact, so ABC against abc counts as a change, while an
// equal text, even an empty one, does not reach SetStringValue.
TEST_F(TypedValues, AsString_CallsSetStringValueOnlyForAChangedText) {
  auto p = MakeProperty<TFixedTextProperty>(FList, FHost, u"Stamp");
  p->Text = u"";
  p->SetAsString(u"");
  EXPECT_EQ(p->Writes, 0);
  p->Text = u"abc";
  p->SetAsString(u"abc");
  EXPECT_EQ(p->Writes, 0);
  p->SetAsString(u"ABC");
  EXPECT_EQ(p->Writes, 1);
  EXPECT_EQ(p->GetAsString(), u"ABC");
}

struct VariantRow {
  const char16_t* Name;
  Variant Expected;
};

std::ostream& operator<<(std::ostream& os, const VariantRow& row) { return os << ToUtf8(row.Name); }

class AsVariantRead : public TypedValues, public ::testing::WithParamInterface<VariantRow> {};

TEST_P(AsVariantRead, ReadsThePropertyByName) {
  FHost.FInt = -5;
  FHost.FCardinal = 3000000000u;
  FHost.FFlag = true;
  FHost.FStamp = TDateTime{45000.75};
  FHost.FIcons = TBorderIcons{biMinimize};
  FHost.FValue = Variant::FromText(u"text");
  FHost.FCaption = u"caption";
  FHost.FBig = int64_t{1} << 40;
  auto p = MakeProperty(FList, FHost, GetParam().Name);
  EXPECT_EQ(p->GetAsVariant(), GetParam().Expected);
}

// The variant type follows the kind: 3000000000 is above the signed 32-bit maximum and comes as a
// LongWord, and 2 to the power 40 as an Int64. The set holding minimize alone is bit 1, which is
// 2. Sub is left unset and reads as 0.
INSTANTIATE_TEST_SUITE_P(Kinds, AsVariantRead,
                         ::testing::Values(VariantRow{u"Int", Variant::FromInteger(-5)},
                                           VariantRow{u"Cardinal", Variant::FromLongWord(3000000000u)},
                                           VariantRow{u"Flag", Variant::FromBoolean(true)},
                                           VariantRow{u"Stamp", Variant::FromDate(45000.75)},
                                           VariantRow{u"BorderIcons", Variant::FromInteger(2)},
                                           VariantRow{u"Value", Variant::FromText(u"text")},
                                           VariantRow{u"Caption", Variant::FromText(u"caption")},
                                           VariantRow{u"Big", Variant::FromInt64(int64_t{1} << 40)},
                                           VariantRow{u"Sub", Variant::FromInteger(0)}));

TEST_F(TypedValues, AsVariant_WritesAVariantProperty) {
  auto value = MakeProperty(FList, FHost, u"Value");
  value->SetAsVariant(Variant::FromDouble(2.5));
  EXPECT_EQ(FHost.FValue, Variant::FromDouble(2.5));
}

// Clearing the instance detaches the property and leaves the host alone: reads turn empty, and the
// write of 9 is dropped while the field keeps 4.
TEST_F(TypedValues, ClearedInstance_ReadsEmptyAndIgnoresWrites) {
  FHost.FInt = 4;
  auto i = MakeProperty(FList, FHost, u"Int");
  i->SetInstance(nullptr);
  EXPECT_EQ(i->GetAsInteger(), 0);
  EXPECT_EQ(i->GetAsVariant().VType(), varEmpty);
  i->SetAsInteger(9);
  EXPECT_EQ(FHost.FInt, 4);
}

platform::String ReadNothing(TObject*, TProperty*) { return {}; }
void WriteNothing(TObject*, TProperty*, const platform::String&) {}

class CustomValues : public TypedValues {
protected:
  // The property is given a raw pointer to FData, which has to outlive it. A second call in the
  // same test would destroy the data behind the first property, so the tests make one property and
  // change its Text instead.
  std::unique_ptr<TFixedTextProperty> MakeCustom(const char16_t* name, const platform::String& text) {
    FData = std::make_unique<TCustomPropData>(THost::StaticClass(), name, TypeInfo<int32_t>(), false, &ReadNothing,
                                              &WriteNothing);
    auto p = TProperty::Create<TFixedTextProperty>(&FList, &FHost, &FHost, nullptr, FData.get());
    p->Text = text;
    return p;
  }

  std::unique_ptr<TCustomPropData> FData;
};

// With custom data the object is found from the text: 0 gives null, a live number gives its
// object, and a text that is no number raises the conversion error instead of reading as null.
TEST_F(CustomValues, AsObject_ReadsAnObjectNumber) {
  TSub sub;
  auto p = MakeCustom(u"Link", u"0");
  EXPECT_EQ(p->GetAsObject(), nullptr);
  p->Text = IntToStr(sub.ObjectNumber());
  EXPECT_EQ(p->GetAsObject(), &sub);
  p->Text = u"twelve";
  EXPECT_THROW(p->GetAsObject(), EConvertError);
}

TEST_F(CustomValues, AsObject_OfANumberNamingNoLiveObjectRaises) {
  auto* gone = new TSub;
  const int32_t number = gone->ObjectNumber();
  delete gone;
  auto p = MakeCustom(u"Link", IntToStr(number));
  EXPECT_THROW(p->GetAsObject(), Exception);
}

TEST_F(CustomValues, TypedAccessorsOtherThanObjectVariantAndStringAreEmpty) {
  FHost.FInt = 6;
  auto p = MakeCustom(u"Int", u"6");
  EXPECT_EQ(p->GetAsInteger(), 0);
  EXPECT_FALSE(p->GetAsBoolean());
  EXPECT_EQ(p->GetAsFloat(), 0);
  p->SetAsInteger(8);
  p->SetAsBoolean(true);
  EXPECT_EQ(FHost.FInt, 6);
  // Unlike the typed reads above, the variant read gives the host's published Int, as an Integer;
  // the property's own text 6 is a string.
  EXPECT_EQ(p->GetAsVariant(), Variant::FromInteger(6));
  EXPECT_EQ(p->GetAsString(), u"6");
}

// The property has the text 1, but the variant read goes by name, and the host publishes no Extra.
TEST_F(CustomValues, AsVariant_OfAnUnpublishedNameRaises) {
  auto p = MakeCustom(u"Extra", u"1");
  EXPECT_THROW((void)p->GetAsVariant(), EPropertyError);
}

} // namespace
} // namespace valuestest
