// Text of whole numbers over their whole range: 32-bit unsigned, Int64 and UInt64, integer
// sub-range types and enumerations whose first value is not 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "PropList/property.h"
#include "PropList/property_list.h"
#include "platform/forms/form_reader.h"
#include "platform/rtti/registration.h"
#include "platform/rtti/subrange_types.h"
#include "support/string_printer.h"
#include "support/text_table.h"
#include "support/tree_access.h"

namespace rangestest {

// The arguments are the name, the storage type and the lowest and highest value. The storage holds
// more than the range allows, a uint8_t up to 255 for a month, so a value that fits the storage
// still has to be checked against the bounds.
PLATFORM_SUBRANGE(TMonth, uint8_t, 1, 12)
PLATFORM_SUBRANGE(TOffset, int8_t, -5, 5)
PLATFORM_SUBRANGE(TPercent, uint32_t, 0, 100)

enum TPriority : uint8_t { prLow = 1, prNormal, prHigh, prUrgent };
// The first element has the value 1, so value and position differ by one: prLow is value 1 at
// position 0, and prUrgent is value 4 at position 3.
PLATFORM_ENUM_FROM(TPriority, prLow, prNormal, prHigh, prUrgent)
PLATFORM_SET(TPriorities, TPriority)

class TRangeHost : public platform::TComponent {
  PLATFORM_CLASS(TRangeHost, platform::TComponent)
public:
  using TComponent::TComponent;
  uint32_t FCardinal = 7;
  int64_t FBig = 64;
  uint64_t FHuge = 65;
  // Needs an explicit start value, since zero lies outside 1 to 12.
  TMonth FMonth{3};
  TOffset FOffset{0};
  TPercent FPercent{50};
  TPriority FPriority = prNormal;
  TPriorities FPriorities{prLow};
};

PLATFORM_PUBLISH(TRangeHost,
  .Property<&TRangeHost::FCardinal>(u"Cardinal")
  .Property<&TRangeHost::FBig>(u"Big")
  .Property<&TRangeHost::FHuge>(u"Huge")
  .Property<&TRangeHost::FMonth>(u"Month")
  .Property<&TRangeHost::FOffset>(u"Offset")
  .Property<&TRangeHost::FPercent>(u"Percent")
  .Property<&TRangeHost::FPriority>(u"Priority")
  .Property<&TRangeHost::FPriorities>(u"Priorities"))

namespace {

using namespace platform;
using proplist::EPropertyException;
using proplist::TProperty;
using proplist::TPropertyList;

// Offers the At and Host that the shared text helper and the tests here work with.
struct RangeWorld {
  RangeWorld() : Host(std::make_unique<TRangeHost>(nullptr)), List(std::make_unique<TPropertyList>(nullptr)) {
    // The host is both the root and the inspected instance.
    List->SetRoot(Host.get());
    List->SetInstance(Host.get());
  }
  TProperty& At(StringView Path) const { return fixtures::PropertyAt(*List, Path); }
  std::unique_ptr<TRangeHost> Host;
  // Declared after Host so that it is destroyed first, while the host it points to still exists.
  std::unique_ptr<TPropertyList> List;
};

TEST(RangeTypes, TypeInformationReportsTheBounds) {
  struct Row {
    PTypeInfo Type;
    TTypeKind Kind;
    TOrdType OrdType;
    int32_t Min;
    int32_t Max;
  };
  const Row rows[] = {
      {TypeInfo<TMonth>(), tkInteger, otUByte, 1, 12},
      {TypeInfo<TOffset>(), tkInteger, otSByte, -5, 5},
      {TypeInfo<TPercent>(), tkInteger, otULong, 0, 100},
      {TypeInfo<TPriority>(), tkEnumeration, otUByte, 1, 4},
  };
  for (const Row& row : rows) {
    // Adds the type's name to any failure in this pass, as the checks below look the same for
    // every row.
    SCOPED_TRACE(ToUtf8(row.Type->Name.str()));
    const PTypeData data = GetTypeData(row.Type);
    EXPECT_EQ(row.Type->Kind, row.Kind);
    EXPECT_EQ(data->OrdType, row.OrdType);
    EXPECT_EQ(data->MinValue, row.Min);
    EXPECT_EQ(data->MaxValue, row.Max);
  }
  EXPECT_EQ(TypeInfo<TMonth>()->Name.str(), u"TMonth");
  EXPECT_EQ(GetEnumName(TypeInfo<TPriority>(), 1), u"prLow");
  // Value 0 lies below the first element and gives an empty name, not an error. Names go by value,
  // not by position.
  EXPECT_EQ(GetEnumName(TypeInfo<TPriority>(), 0), u"");
  EXPECT_EQ(GetEnumValue(TypeInfo<TPriority>(), u"PRURGENT"), 4);
  const PTypeInfo huge = TypeInfo<uint64_t>();
  EXPECT_EQ(huge->Kind, tkInt64);
  EXPECT_EQ(huge->Data.MinInt64Value, 0);
  // The bounds are kept as signed 64-bit numbers, and the highest uint64_t, 18446744073709551615,
  // has the same bits as -1. Code that compares against this bound has to do so unsigned.
  EXPECT_EQ(huge->Data.MaxInt64Value, -1);
}

TEST(RangeTypes, WritesOutsideTheBoundsAreRefusedByTheService) {
  RangeWorld world;
  TObject* host = world.Host.get();
  // Nearly every value lies one step outside its bounds. For Percent, -1 is the telling case: its
  // storage is unsigned, where -1 would turn into 4294967295.
  const std::pair<const char16_t*, int32_t> refused[] = {{u"Month", 0},    {u"Month", 13},    {u"Offset", -6},
                                                         {u"Offset", 6},   {u"Percent", 101}, {u"Percent", -1},
                                                         {u"Priority", 0}, {u"Priority", 5}};
  for (const auto& [name, value] : refused)
    EXPECT_THROW(SetOrdProp(host, GetPropInfo(host, name), value), EPropertyError) << ToUtf8(name) << " " << value;
  // All refused writes are over by now, and the initial values are still there.
  EXPECT_EQ(world.Host->FMonth, TMonth{3});
  EXPECT_EQ(world.Host->FPriority, prNormal);
  // The bounds themselves belong to the range, so 12 is accepted where 13 was not.
  SetOrdProp(host, GetPropInfo(host, u"Month"), 12);
  EXPECT_EQ(world.Host->FMonth, TMonth{12});
}

using RangeRow = texttest::TextWriteRow;

class RangeText : public ::testing::TestWithParam<RangeRow> {};

// Uses the same helper and the same row type as the Write tests, but builds a RangeWorld for each
// row.
TEST_P(RangeText, ReadsBackOrIsRefused) { texttest::ExpectTextWrite<RangeWorld>(GetParam()); }

// Several refused texts would turn into acceptable values if they were cut to the storage size
// first: 256 becomes 0 in a byte, and 4294967296 becomes 0 in 32 bits. The range check has to see
// the full number. The lowest Int64 needs care as well, because its magnitude,
// 9223372036854775808, is one more than the highest Int64 and can't be parsed as a positive value
// and then negated. For UInt64 a minus sign is refused with -1 but accepted with -0.
const RangeRow RangeRows[] = {
    {"CardinalTop", u"Cardinal", u"4294967295", u"4294967295"},
    {"CardinalAboveInt32", u"Cardinal", u"4000000001", u"4000000001"},
    {"CardinalZero", u"Cardinal", u"0", u"0"},
    {"CardinalNegative", u"Cardinal", u"-1", nullptr},
    {"CardinalBeyond", u"Cardinal", u"4294967296", nullptr},
    {"Int64Top", u"Big", u"9223372036854775807", u"9223372036854775807"},
    {"Int64Bottom", u"Big", u"-9223372036854775808", u"-9223372036854775808"},
    {"Int64LeadingZeros", u"Big", u"-0005", u"-5"},
    {"Int64BeyondTop", u"Big", u"9223372036854775808", nullptr},
    {"Int64BeyondBottom", u"Big", u"-9223372036854775809", nullptr},
    {"Int64Empty", u"Big", u"", nullptr},
    {"Int64Float", u"Big", u"1.5", nullptr},
    {"Int64Blank", u"Big", u" 1", nullptr},
    {"UInt64Top", u"Huge", u"18446744073709551615", u"18446744073709551615"},
    {"UInt64PlusSign", u"Huge", u"+7", u"7"},
    {"UInt64Beyond", u"Huge", u"18446744073709551616", nullptr},
    {"UInt64Negative", u"Huge", u"-1", nullptr},
    {"UInt64NegativeZero", u"Huge", u"-0", u"0"},
    {"UInt64Hexadecimal", u"Huge", u"0xFFFFFFFFFFFFFFFF", u"18446744073709551615"},
    {"Int64NegativeHexadecimal", u"Big", u"-0x8000000000000000", u"-9223372036854775808"},
    {"MonthLow", u"Month", u"1", u"1"},
    {"MonthHigh", u"Month", u"12", u"12"},
    {"MonthBelow", u"Month", u"0", nullptr},
    {"MonthAbove", u"Month", u"13", nullptr},
    {"MonthBeyondByte", u"Month", u"256", nullptr},
    {"OffsetLow", u"Offset", u"-5", u"-5"},
    {"OffsetBelow", u"Offset", u"-6", nullptr},
    {"PercentTop", u"Percent", u"100", u"100"},
    {"PercentAbove", u"Percent", u"101", nullptr},
    {"PercentNegative", u"Percent", u"-1", nullptr},
    {"PriorityName", u"Priority", u"prUrgent", u"prUrgent"},
    {"PriorityFirst", u"Priority", u"PRLOW", u"prLow"},
    {"PriorityUnknown", u"Priority", u"prNone", nullptr},
    {"PrioritiesSet", u"Priorities", u"[prLow,prUrgent]", u"[prLow,prUrgent]"},
    {"PrioritiesUnknown", u"Priorities", u"[prLowest]", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Kinds, RangeText, ::testing::ValuesIn(RangeRows),
                         [](const auto& info) { return std::string(info.param.Label); });

// Whole numbers have one grammar: each text is taken by the property text and by a form
// description alike, giving the same value, or refused by both.
class IntegerGrammar : public ::testing::TestWithParam<const char16_t*> {};

TEST_P(IntegerGrammar, PropertyTextAndFormDescriptionAgree) {
  // The same text can fare differently by property: -5 suits Big and Offset but none of the
  // unsigned ones. Agreement is therefore checked for each property separately.
  for (const char16_t* path : {u"Cardinal", u"Big", u"Huge", u"Offset", u"Percent"}) {
    SCOPED_TRACE(ToUtf8(path));
    RangeWorld byText;
    bool textTakes = true;
    try {
      byText.At(path).SetStringValue(GetParam());
    } catch (const EPropertyException&) {
      textTakes = false;
    }
    // A second world, so that the value written by text can't be mistaken for one read from the
    // form.
    RangeWorld byForm;
    bool formTakes = true;
    try {
      // The text is put in without quotes, so the form reader has to take it as a number and not
      // as a string.
      ReadForm(*byForm.Host, u"object Host: TRangeHost\n  " + String(path) + u" = " + GetParam() + u"\nend\n");
    } catch (const EFormError&) {
      // Each route reports a refusal with its own exception class. Anything else that is thrown
      // escapes and fails the test.
      formTakes = false;
    }
    EXPECT_EQ(textTakes, formTakes);
    // Values are compared only when both routes took the text, since after a refusal there is just
    // the initial value to read. For example, 0x10 is 16 on both routes for Big, while Offset,
    // which ends at 5, refuses it twice.
    if (textTakes && formTakes) {
      EXPECT_EQ(byText.At(path).GetStringValue(), byForm.At(path).GetStringValue());
    }
  }
}

// No name generator is given, so the tests are numbered; texts such as +-1 or 1.5 couldn't serve
// as test names.
INSTANTIATE_TEST_SUITE_P(Texts, IntegerGrammar,
                         ::testing::Values(u"5", u"+5", u"-5", u"0x10", u"0X1f", u"+0x7", u"-0x3", u"-0", u"+0", u"007",
                                           u"-0x8000000000000000", u"0xFFFFFFFFFFFFFFFF", u"18446744073709551615",
                                           u"18446744073709551616", u"-1", u"0x", u"-", u"+", u"+-1", u"1e3", u"1.5",
                                           u"0x1g", u"12a"));

TEST(RangeTypes, ValuesReadInTheirOwnRepresentation) {
  RangeWorld world;
  // Above the highest int32_t: read as signed, it would show as -294967296.
  world.Host->FCardinal = 4000000000u;
  world.Host->FBig = std::numeric_limits<int64_t>::min();
  world.Host->FHuge = std::numeric_limits<uint64_t>::max();
  EXPECT_EQ(world.At(u"Cardinal").GetStringValue(), String(u"4000000000"));
  EXPECT_EQ(world.At(u"Big").GetStringValue(), String(u"-9223372036854775808"));
  EXPECT_EQ(world.At(u"Huge").GetStringValue(), String(u"18446744073709551615"));
  // The variant has to carry the unsigned type too, or the highest value would come out as -1.
  EXPECT_EQ(world.At(u"Huge").GetAsVariant().VType(), varUInt64);
  EXPECT_EQ(world.At(u"Month").MinValue(), 1);
  EXPECT_EQ(world.At(u"Month").MaxValue(), 12);
}

TEST(RangeTypes, EnumerationFromOneOffersItsNamesInOrder) {
  RangeWorld world;
  TStringList choices;
  world.At(u"Priority").ValuesList(&choices);
  // The names come in order of value, not of the alphabet, which would put prHigh first.
  EXPECT_EQ(choices.ToVector(), (std::vector<String>{u"prLow", u"prNormal", u"prHigh", u"prUrgent"}));
  // The count is 4 - 1 + 1 = 4; taking the highest value plus one would give 5.
  EXPECT_EQ(world.At(u"Priority").EnumCount(), 4);
}

TEST(RangeTypes, SetElementItemsStartAtTheFirstElement) {
  RangeWorld world;
  // A reference into the tree that the world owns, so it is valid only as long as the world is.
  const TPropertyList& items = *world.At(u"Priorities").Properties();
  // An ASSERT, because the lines below index up to item 3.
  ASSERT_EQ(items.Count(), 4);
  EXPECT_EQ(items.Properties(0)->Name(), u"prLow");
  EXPECT_EQ(items.Properties(3)->Name(), u"prUrgent");
  // Each item stands for one element and reads as a Boolean; prLow is the only member at the
  // start.
  EXPECT_EQ(items.Properties(0)->GetStringValue(), String(u"True"));
  items.Properties(3)->SetStringValue(u"True");
  items.Properties(0)->SetStringValue(u"False");
  // Each item changes its own element and leaves the others: [prLow] becomes [prLow,prUrgent],
  // then [prUrgent]. An item that took its index for the element's value would have touched the
  // wrong one.
  EXPECT_EQ(world.Host->FPriorities, (TPriorities{prUrgent}));
  EXPECT_EQ(world.At(u"Priorities").GetStringValue(), String(u"[prUrgent]"));
}

} // namespace
} // namespace rangestest
