// Enumerations of any shape and flag enumerations through the tree: text and choices by name,
// values without a name refused, the typed accessors at 64 bits, variants, and form
// descriptions that read back byte for byte.
#include <gtest/gtest.h>

#include <vector>

#include "PropList/property_exception.h"
#include "PropList/property_list.h"
#include "platform/forms/form_reader.h"
#include "platform/forms/form_writer.h"
#include "platform/values/set_text.h"
#include "platform/values/variant_conversions.h"
#include "support/enum_shapes.h"
#include "support/string_printer.h"
#include "support/tree_access.h"

namespace shapes {

// Host with one published property for each enumeration shape under test: negative values, gaps,
// the limits of 32 and 64 bits, consecutive values from a start other than 0, and two flag
// enumerations. Blend goes through accessors, the others straight to their fields.
class TShapes : public platform::TComponent {
  PLATFORM_CLASS(TShapes, platform::TComponent)
public:
  using TComponent::TComponent;
  game::BlendMode GetBlend() const { return FBlend; }
  void SetBlend(game::BlendMode value) { FBlend = value; }

  Tiny FTiny = Tiny::Mid;
  Gaps16 FGaps = gA;
  Extremes32 FExtremes = Extremes32::Zero;
  High32 FHigh = High32::Lo;
  FromFive FFive = FromFive::Five;
  Dense64 FDense = dA;
  Signed64 FSigned = Signed64::Small;
  // Equals the default declared for Unsigned below, so an untouched host leaves this property out
  // of its form description.
  Unsigned64 FUnsigned = Unsigned64::Zero;
  game::BlendMode FBlend = game::BlendMode::Opaque;
  TLayer FLayers = lyNone;
  game::RenderFlags FFlags = game::RenderFlags::None;
};

// Default applies to the property named just before it, here Unsigned. The names given here are
// the paths the tests use and the names written to form descriptions.
PLATFORM_PUBLISH(TShapes, .Property<&TShapes::FTiny>(u"Tiny")
                              .Property<&TShapes::FGaps>(u"Gaps")
                              .Property<&TShapes::FExtremes>(u"Extremes")
                              .Property<&TShapes::FHigh>(u"High")
                              .Property<&TShapes::FFive>(u"Five")
                              .Property<&TShapes::FDense>(u"Dense")
                              .Property<&TShapes::FSigned>(u"Signed")
                              .Property<&TShapes::FUnsigned>(u"Unsigned")
                              .Default(0)
                              .Property<&TShapes::GetBlend, &TShapes::SetBlend>(u"Blend")
                              .Property<&TShapes::FLayers>(u"Layers")
                              .Property<&TShapes::FFlags>(u"Flags"))

} // namespace shapes

namespace {

using namespace platform;
using game::RenderFlags;
using proplist::EPropertyException;
using proplist::TProperty;
using proplist::TPropertyList;
using shapes::TShapes;

// Host is declared before List and so is destroyed after it, which matters because the list works
// on the host as both its root and its instance.
struct TShapesWorld {
  TShapesWorld() {
    Host.SetName(u"Shapes");
    List.SetRoot(&Host);
    List.SetInstance(&Host);
  }
  TProperty& At(StringView path) const { return fixtures::PropertyAt(List, path); }

  TShapes Host{nullptr};
  TPropertyList List{nullptr};
};

// Changes the letters a to z only, which is enough for the names in the table: "gC" becomes "GC".
String Upper(StringView text) {
  String upper(text);
  for (char16_t& c : upper)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return upper;
}

// One enumeration property with what it should report. PickValue holds the 64 bits as a signed
// number, while Number is the true value as text: for Top these are -1 and 18446744073709551615.
struct ShapeRow {
  const char* Label;
  const char16_t* Path;
  const char16_t* Type;
  TOrdType OrdType;
  std::vector<String> Names;
  const char16_t* Pick;   // a name to write
  int64_t PickValue;      // its value, as GetAsInt64 gives it
  const char16_t* Number; // its value as the text of the variant
  int64_t Unnamed;        // a value without a name
};

// Lets gtest show the row's label in a failure instead of the bytes of the struct.
std::ostream& operator<<(std::ostream& os, const ShapeRow& row) { return os << row.Label; }

class EnumShape : public ::testing::TestWithParam<ShapeRow> {};

TEST_P(EnumShape, TextChoicesAndVariantGoByName) {
  const ShapeRow& row = GetParam();
  TShapesWorld world;
  TProperty& p = world.At(row.Path);
  EXPECT_EQ(p.TypeName(), row.Type);
  EXPECT_EQ(p.OrdType(), row.OrdType);
  EXPECT_EQ(p.EnumCount(), static_cast<int32_t>(row.Names.size()));
  TStringList choices;
  p.ValuesList(&choices);
  // Compares the order too: the choices come out as the type lists its names.
  EXPECT_EQ(choices.ToVector(), row.Names);

  p.SetAsString(Upper(row.Pick)); // names ignore letter case
  EXPECT_EQ(p.GetAsInt64(), row.PickValue);
  EXPECT_EQ(p.GetAsString(), row.Pick);
  // The variant carries the number, whereas GetPropValue with true as its last argument prefers
  // the name.
  EXPECT_EQ(VarToWStr(p.GetAsVariant()), row.Number);
  EXPECT_EQ(VarToWStr(GetPropValue(&world.Host, row.Path, true)), row.Pick);
  // Every choice writes back and reads as itself.
  for (const String& name : row.Names) {
    p.SetAsString(name);
    EXPECT_EQ(p.GetAsString(), name);
  }
}

TEST_P(EnumShape, ValuesWithoutANameAreRefusedAndTheValueStays) {
  const ShapeRow& row = GetParam();
  TShapesWorld world;
  TProperty& p = world.At(row.Path);
  // Starts from a known value, so that the checks after each refused write can tell whether
  // anything changed.
  p.SetAsString(row.Pick);
  EXPECT_THROW(p.SetAsInt64(row.Unnamed), EPropertyError);
  EXPECT_EQ(p.GetAsInt64(), row.PickValue);
  try {
    p.SetAsString(u"Nonesuch");
    // Leaves the test at once and throws nothing, so an accepted write can't end up in the handler
    // below.
    FAIL() << "the write was accepted";
  } catch (const EPropertyException& e) {
    // A number without a name is refused with EPropertyError, a text with EPropertyException,
    // whose message quotes the text and names the type.
    EXPECT_EQ(e.Message(), u"Invalid property value. 'Nonesuch' is not a value of " + String(row.Type));
  }
  EXPECT_EQ(p.GetAsString(), row.Pick);
}

// Each unnamed value is picked to get past a simpler check. In Gaps16, 2 lies between the bounds 1
// and 1000 but names nothing, so a range check alone would accept it; in FromFive, 4 is just below
// the first value, and in Dense64, 3 is just past the last. 0xFFFFFFF0 must come out as 4294967280
// and not as a negative number.
const ShapeRow ShapeRows[] = {
    {"Negative8Bits", u"Tiny", u"Tiny", otSByte, {u"Low", u"Mid", u"High"}, u"Low", -3, u"-3", 1},
    {"Gaps16Bits", u"Gaps", u"Gaps16", otUWord, {u"gA", u"gB", u"gC"}, u"gC", 1000, u"1000", 2},
    {"Extremes32Bits",
     u"Extremes",
     u"Extremes32",
     otSLong,
     {u"Min", u"Zero", u"Max"},
     u"Min",
     std::numeric_limits<int32_t>::min(),
     u"-2147483648",
     1},
    {"UnsignedHigh32Bits", u"High", u"High32", otULong, {u"Lo", u"Hi"}, u"Hi", 0xFFFFFFF0, u"4294967280", 7},
    {"ConsecutiveFromFive", u"Five", u"FromFive", otULong, {u"Five", u"Six", u"Seven"}, u"Seven", 7, u"7", 4},
    {"Consecutive64Bits", u"Dense", u"Dense64", otUQWord, {u"dA", u"dB", u"dC"}, u"dC", 2, u"2", 3},
    {"Signed64Bits",
     u"Signed",
     u"Signed64",
     otSQWord,
     {u"Neg", u"Small", u"Big"},
     u"Neg",
     std::numeric_limits<int64_t>::min(),
     u"-9223372036854775808",
     2},
    {"Unsigned64BitsAllOnes",
     u"Unsigned",
     u"Unsigned64",
     otUQWord,
     {u"Zero", u"Top"},
     u"Top",
     -1,
     u"18446744073709551615",
     5},
    {"QualifiedAtGlobalScopeThroughAccessors",
     u"Blend",
     u"BlendMode",
     otUByte,
     {u"Opaque", u"Translucent", u"Additive"},
     u"Additive",
     8,
     u"8",
     1},
};

// The label becomes part of the test's name, so labels have to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, EnumShape, ::testing::ValuesIn(ShapeRows),
                         [](const auto& info) { return std::string(info.param.Label); });

TEST(EnumShapes, TypeData_KeepsConsecutiveValuesAsBoundsAndOthersByName) {
  const TTypeData& five = TypeInfo<shapes::FromFive>()->Data;
  EXPECT_EQ(five.MinValue, 5);
  EXPECT_EQ(five.MaxValue, 7);
  // Consecutive values need no list: the bounds 5 and 7 say it all, the names standing for 5, 6
  // and 7 in turn.
  EXPECT_TRUE(five.EnumValues.empty());
  const TTypeData& gaps = TypeInfo<shapes::Gaps16>()->Data;
  EXPECT_EQ(gaps.MinValue, 1);
  EXPECT_EQ(gaps.MaxValue, 1000);
  // With gaps the bounds aren't enough, so the value of each name is kept, in the order of the
  // names.
  EXPECT_EQ(gaps.EnumValues, (std::vector<int64_t>{1, 10, 1000}));
  const TTypeData& wide = TypeInfo<shapes::Signed64>()->Data;
  EXPECT_EQ(wide.MinInt64Value, std::numeric_limits<int64_t>::min());
  // The 64-bit bounds are exact. 1 shifted by 40 doesn't fit 32 bits, so MaxValue below stops at
  // the largest int32_t instead of losing its high bits.
  EXPECT_EQ(wide.MaxInt64Value, int64_t{1} << 40);
  EXPECT_EQ(wide.MinValue, std::numeric_limits<int32_t>::min()); // held to 32 bits
  EXPECT_EQ(wide.MaxValue, std::numeric_limits<int32_t>::max());
  // PLATFORM_ENUM_FROM at global scope, through registration.h alone.
  const PTypeInfo priority = TypeInfo<shapes::Priority>();
  EXPECT_EQ(priority->Name, u"Priority");
  EXPECT_EQ(priority->Data.MinValue, 2);
  EXPECT_EQ(priority->Data.MaxValue, 4);
  EXPECT_TRUE(priority->Data.EnumValues.empty());
  TShapesWorld world;
  // The property answers with the same bounds as its type: exact through the 64-bit calls, held to
  // the 32-bit limit through MinValue.
  EXPECT_EQ(world.At(u"Signed").MinInt64Value(), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(world.At(u"Signed").MaxInt64Value(), int64_t{1} << 40);
  EXPECT_EQ(world.At(u"Signed").MinValue(), std::numeric_limits<int32_t>::min());
}

// AsInteger serves a 64-bit enumeration while its value fits 32 bits; AsInt64 always.
TEST(EnumShapes, TypedAccessors_AreRightAt64Bits) {
  TShapesWorld world;
  TProperty& wide = world.At(u"Signed");
  world.Host.FSigned = shapes::Signed64::Big;
  EXPECT_EQ(wide.GetAsInt64(), int64_t{1} << 40);
  // The stored value is 1 shifted by 40, so its low 32 bits are 0; the read throws rather than
  // return that 0.
  EXPECT_THROW((void)wide.GetAsInteger(), EPropertyError);
  wide.SetAsInteger(1);
  EXPECT_EQ(world.Host.FSigned, shapes::Signed64::Small);
  EXPECT_EQ(wide.GetAsInteger(), 1);
  wide.SetAsInt64(std::numeric_limits<int64_t>::min());
  EXPECT_EQ(world.Host.FSigned, shapes::Signed64::Neg);

  TProperty& top = world.At(u"Unsigned");
  // The argument is taken as bits: -1 is all ones, which is the value of Top.
  top.SetAsInt64(-1);
  EXPECT_EQ(world.Host.FUnsigned, shapes::Unsigned64::Top);
  // Refused by the value and not by the bits: read as a signed number the bits would be -1, which
  // fits 32 bits, but the enumeration is unsigned and its value is far larger.
  EXPECT_THROW((void)top.GetAsInteger(), EPropertyError);

  // A 32-bit unsigned value is its bits through AsInteger, the number through AsInt64.
  TProperty& high = world.At(u"High");
  world.Host.FHigh = shapes::High32::Hi;
  // The same 32 bits read as a signed number, which is -16; the 64-bit read below gives
  // 4294967280.
  EXPECT_EQ(high.GetAsInteger(), static_cast<int32_t>(0xFFFFFFF0u));
  EXPECT_EQ(high.GetAsInt64(), 0xFFFFFFF0);
  // Cut to 32 bits this would be 0, so the size has to be checked before the value is narrowed.
  EXPECT_THROW(high.SetAsInt64(int64_t{1} << 32), EPropertyError);
  EXPECT_EQ(world.Host.FHigh, shapes::High32::Hi);
}

TEST(EnumShapes, FormDescription_RoundTripsByNameByteForByte) {
  TShapes source(nullptr);
  source.SetName(u"Shapes");
  // Each property gets a value other than the one a new TShapes starts with, so the copy can match
  // only if the value really came through the text.
  source.FTiny = shapes::Tiny::Low;
  source.FGaps = shapes::gC;
  source.FExtremes = shapes::Extremes32::Min;
  source.FHigh = shapes::High32::Hi;
  source.FFive = shapes::FromFive::Seven;
  source.FDense = shapes::dC;
  source.FSigned = shapes::Signed64::Neg;
  source.FUnsigned = shapes::Unsigned64::Top;
  source.FBlend = game::BlendMode::Additive;
  source.FLayers = shapes::lyFront;
  source.FFlags = RenderFlags::CastShadow | RenderFlags::Hidden;
  const String text = WriteForm(source);
  // Sets are written here with a space after the comma, "[CastShadow, Hidden]", unlike the text of
  // the property itself, which has none.
  for (const char16_t* line :
       {u"Tiny = Low", u"Gaps = gC", u"Extremes = Min", u"High = Hi", u"Five = Seven", u"Dense = dC", u"Signed = Neg",
        u"Unsigned = Top", u"Blend = Additive", u"Layers = [lyFront]", u"Flags = [CastShadow, Hidden]"})
    EXPECT_NE(text.find(line), String::npos) << ToUtf8(line) << " in\n" << ToUtf8(text);

  TShapes copy(nullptr);
  ReadForm(copy, text);
  EXPECT_EQ(copy.FTiny, source.FTiny);
  EXPECT_EQ(copy.FGaps, source.FGaps);
  EXPECT_EQ(copy.FExtremes, source.FExtremes);
  EXPECT_EQ(copy.FHigh, source.FHigh);
  EXPECT_EQ(copy.FFive, source.FFive);
  EXPECT_EQ(copy.FDense, source.FDense);
  EXPECT_EQ(copy.FSigned, source.FSigned);
  EXPECT_EQ(copy.FUnsigned, source.FUnsigned);
  EXPECT_EQ(copy.FBlend, source.FBlend);
  EXPECT_EQ(copy.FLayers, source.FLayers);
  EXPECT_EQ(copy.FFlags, source.FFlags);
  // The copy was never given a name by the test, so equal text also shows that its name was read
  // from the description.
  EXPECT_EQ(WriteForm(copy), text);
}

TEST(EnumShapes, FormDescription_LeavesOutTheDeclaredDefaultOf64Bits) {
  TShapes source(nullptr);
  source.SetName(u"Shapes");
  // Nothing was assigned, so the value is still 0, the declared default. The search includes the
  // equals sign to match only a line that gives the property a value.
  EXPECT_EQ(WriteForm(source).find(u"Unsigned ="), String::npos);
  source.FUnsigned = shapes::Unsigned64::Top;
  EXPECT_NE(WriteForm(source).find(u"Unsigned = Top"), String::npos);
}

// Spoil stores a value straight into the field, since the property would refuse it, and Detail is
// the part of the message that must name the problem.
struct UnnamedRow {
  const char* Label;
  void (*Spoil)(TShapes&);
  const char16_t* Detail;
};

std::ostream& operator<<(std::ostream& os, const UnnamedRow& row) { return os << row.Label; }

class UnnamedValue : public ::testing::TestWithParam<UnnamedRow> {};

// A value the program stored without a name has no literal: the writer names the property.
TEST_P(UnnamedValue, WriteFormRefusesIt) {
  TShapes source(nullptr);
  source.SetName(u"Shapes");
  // Has to come before writing; up to here the host holds only named values and could be written.
  GetParam().Spoil(source);
  try {
    (void)WriteForm(source);
    FAIL() << "the value was written";
  } catch (const EFormWriteError& e) {
    // Looks for the detail anywhere in the message, so the wording around it is free to change.
    EXPECT_NE(e.Message().find(GetParam().Detail), String::npos) << ToUtf8(e.Message());
  }
}

// The value 1 shifted by 63 must be reported as an unsigned number. For the flags, 8 is bit 3, and
// the message gives the bit's number, 3, and not the mask 8.
const UnnamedRow UnnamedRows[] = {
    {"Gap", [](TShapes& s) { s.FGaps = static_cast<shapes::Gaps16>(2); }, u"the value 2 has no name in Gaps16"},
    {"Unsigned64", [](TShapes& s) { s.FUnsigned = static_cast<shapes::Unsigned64>(uint64_t{1} << 63); },
     u"the value 9223372036854775808 has no name in Unsigned64"},
    {"FlagBit", [](TShapes& s) { s.FFlags = static_cast<RenderFlags>(8); }, u"the set holds 3, which has no name"},
};

INSTANTIATE_TEST_SUITE_P(Values, UnnamedValue, ::testing::ValuesIn(UnnamedRows),
                         [](const auto& info) { return std::string(info.param.Label); });

TEST(EnumShapes, FormReader_RefusesANameTheTypeLacks) {
  TShapes target(nullptr);
  EXPECT_THROW(ReadForm(target, u"object Shapes: TShapes\n  Gaps = gZ\nend\n"), Exception);
  // The field keeps the value it started with, so the unknown name was refused before anything was
  // stored.
  EXPECT_EQ(target.FGaps, shapes::gA);
  // The first element is valid and only the second is unknown. The set must stay empty and not
  // keep CastShadow alone.
  EXPECT_THROW(ReadForm(target, u"object Shapes: TShapes\n  Flags = [CastShadow, Shadow]\nend\n"), Exception);
  EXPECT_EQ(target.FFlags, RenderFlags::None);
}

// Hostile texts written to every enumeration, flag set and flag item: each is applied or
// refused with EPropertyException, and a refused one changes nothing.
TEST(EnumShapes, HostileTexts_AreAppliedOrRefusedWithoutAChange) {
  // The last two are single elements of sets. They share a field with their set, so a write to one
  // can show up in the text of the other.
  const std::vector<String> paths = {u"Tiny",  u"Gaps",         u"Extremes",     u"High",  u"Five",
                                     u"Dense", u"Signed",       u"Unsigned",     u"Blend", u"Layers",
                                     u"Flags", u"Flags.Hidden", u"Layers.lyBack"};
  // A text may suit one path and not another: Top is a value of Unsigned and of nothing like Gaps.
  // 4294967296 is one more than 32 bits can hold, the row of nines is too large even for 64, and
  // the last text is half of a surrogate pair, which is no character by itself.
  const std::vector<String> texts = {u"",
                                     u" ",
                                     u"[",
                                     u"[]",
                                     u"[,]",
                                     u"-1",
                                     u"0",
                                     u"4294967296",
                                     u"99999999999999999999",
                                     u"Neg,Neg",
                                     u"[Hidden,]",
                                     u"[hidden, static]",
                                     u"castshadow",
                                     u"TRUE",
                                     u"Top",
                                     String(1000, u'x'),
                                     String(1, char16_t(0xD800))};
  TShapesWorld world;
  // Reads all the paths and not just the one being written, so a refused write that disturbed
  // another property is noticed too.
  auto snapshot = [&] {
    std::vector<String> all;
    for (const String& path : paths) all.push_back(world.At(path).GetAsString());
    return all;
  };
  for (const String& path : paths) {
    for (const String& text : texts) {
      // Taken anew for each text because applied writes stay in the same host and become the
      // starting point for the next one.
      const std::vector<String> before = snapshot();
      try {
        world.At(path).SetAsString(text);
      } catch (const EPropertyException&) {
        // Only this exception type is expected; another would leave the loop and fail the test.
        EXPECT_EQ(snapshot(), before) << ToUtf8(path) << " = " << ToUtf8(text);
      }
      // Whatever was applied reads back and writes back as itself.
      const String now = world.At(path).GetAsString();
      // Outside the handler on purpose: the current text must be accepted whether the hostile one
      // was applied or not.
      world.At(path).SetStringValue(now);
      EXPECT_EQ(world.At(path).GetAsString(), now) << ToUtf8(path);
    }
  }
}

TEST(FlagEnums, TypeInformation_IsASetOverTheListedBits) {
  const PTypeInfo flags = TypeInfo<RenderFlags>();
  EXPECT_EQ(flags->Kind, tkSet);
  EXPECT_EQ(flags->Name, u"RenderFlags");
  EXPECT_EQ(flags->Data.OrdType, otUQWord);
  const PTypeInfo element = flags->Data.CompType;
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(element->Data.EnumNames, (std::vector<ShortString>{u"CastShadow", u"EditorOnly", u"Static", u"Hidden"}));
  // The element values are bit numbers and not masks: Hidden is 63, so its mask is 1 shifted by
  // 63. The set therefore needs all 64 bits.
  EXPECT_EQ(element->Data.EnumValues, (std::vector<int64_t>{0, 1, 40, 63}));
  EXPECT_EQ(TypeInfo<shapes::TLayer>()->Data.OrdType, otULong);
  // A set over an enumeration with gaps, declared at global scope.
  EXPECT_EQ(TypeInfo<TBlendModes>()->Data.CompType, TypeInfo<game::BlendMode>());
  // The set is over an enumeration with gaps, so its text must find Additive by its value, 8, and
  // not by its position, 2.
  EXPECT_EQ(SetToText(TBlendModes{game::BlendMode::Opaque, game::BlendMode::Additive}.Bits(),
                      SetRangeOf(TypeInfo<TBlendModes>())),
            u"[Opaque,Additive]");
}

TEST(FlagEnums, Text_IsTheSetOfItsElements) {
  TShapesWorld world;
  TProperty& flags = world.At(u"Flags");
  EXPECT_EQ(flags.GetAsString(), u"[]");
  // Out of order and in another case on purpose: it reads back in element order and with the
  // declared spelling.
  flags.SetAsString(u"[Static,castshadow]");
  EXPECT_EQ(world.Host.FFlags, RenderFlags::CastShadow | RenderFlags::Static);
  EXPECT_EQ(flags.GetAsString(), u"[CastShadow,Static]");
  // Visible is a combination and not an element of its own, so it shows as the two elements it
  // covers, CastShadow and EditorOnly.
  world.Host.FFlags = RenderFlags::Visible | RenderFlags::Hidden;
  EXPECT_EQ(flags.GetAsString(), u"[CastShadow,EditorOnly,Hidden]");
  // Hidden is the top bit, so the 64-bit number is negative; the bits must come through unchanged.
  EXPECT_EQ(flags.GetAsInt64(), static_cast<int64_t>(world.Host.FFlags));
  // The variant's text is the same list without the brackets.
  EXPECT_EQ(VarToWStr(GetPropValue(&world.Host, u"Flags", true)), u"CastShadow,EditorOnly,Hidden");

  try {
    flags.SetAsString(u"[Hidden,Shadow]");
    FAIL() << "the write was accepted";
  } catch (const EPropertyException& e) {
    // Finding the text at position 0 makes this a test of how the message begins; more may follow.
    EXPECT_EQ(e.Message().rfind(u"Invalid property value. 'Shadow' is not an element of RenderFlags", 0), 0u)
        << ToUtf8(e.Message());
  }
  EXPECT_THROW(flags.SetAsInt64(8), EPropertyError); // bit 3 is no element
  // Neither the unknown name nor the unknown bit changed the flags, although the refused text also
  // held the valid Hidden.
  EXPECT_EQ(world.Host.FFlags, RenderFlags::Visible | RenderFlags::Hidden);
}

TEST(FlagEnums, Tree_HoldsOneYesNoItemPerElement) {
  TShapesWorld world;
  TProperty& flags = world.At(u"Flags");
  const proplist::TPropertyList* items = flags.Properties();
  ASSERT_NE(items, nullptr);
  std::vector<String> names;
  for (int32_t i = 0; i < items->Count(); ++i) names.push_back(String(items->Properties(i)->Name()));
  EXPECT_EQ(names, (std::vector<String>{u"CastShadow", u"EditorOnly", u"Static", u"Hidden"}));

  // Each write changes one bit and must keep the others: Static is added beside Hidden, and later
  // clearing Hidden leaves Static alone.
  world.At(u"Flags.Hidden").SetAsBoolean(true);
  world.At(u"Flags.Static").SetStringValue(u"True");
  EXPECT_EQ(world.Host.FFlags, RenderFlags::Static | RenderFlags::Hidden);
  EXPECT_EQ(world.At(u"Flags.Hidden").GetStringValue(), u"True");
  EXPECT_EQ(world.At(u"Flags.CastShadow").GetStringValue(), u"False");
  world.At(u"Flags.Hidden").SetAsBoolean(false);
  EXPECT_EQ(world.Host.FFlags, RenderFlags::Static);

  // Elements that skip a bit: item k stands for the k-th element's bit.
  world.At(u"Layers.lyFront").SetAsBoolean(true);
  // An item that used its position as the bit number would set a different bit and miss lyFront.
  EXPECT_EQ(world.Host.FLayers, shapes::lyFront);
  EXPECT_EQ(world.At(u"Layers").Properties()->Count(), 2);
}

} // namespace
