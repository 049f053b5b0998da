// Containers in form descriptions: lists of values, maps and item blocks of records, written
// and read back byte for byte; a refused element leaves the container as it was.
#include <gtest/gtest.h>

#include "container_fixtures.h"
#include "platform/forms/form_reader.h"
#include "platform/forms/form_writer.h"
#include "platform/rtti/registration.h"
#include "support/string_printer.h"

namespace {

using namespace platform;
using containers::Material;
using containers::TCargo;

// The cargo mixes ordinary elements with zeros, empty texts and empty lists, so that a writer
// which drops such elements, or a reader which skips them, changes the result.
class ContainerForms : public ::testing::Test {
protected:
  void SetUp() override {
    Cargo.SetName(u"cargo");
    Cargo.Weights = {1.5f, 0, -2};
    // An empty text, a comma and quotes: without quoting and escaping, the third tag could not be
    // told from two elements.
    Cargo.Tags = {"red", "", "big, \"heavy\""};
    Cargo.Color = {0, 0.5f, 1, 1};
    Cargo.Queue = {7, 0};
    Cargo.Slots = {containers::slFeet, containers::slHead};
    // The second material differs from a new one in its roughness, 0 against 0.5, while its empty
    // name is the same as a new one's.
    Cargo.Materials = {{"wood", 0.25}, {"", 0}};
    Cargo.Grid = {{1, 2}, {}, {3}};
    // Given out of order: a std::map sorts its keys, and the expected text has health before mana.
    Cargo.Stats = {{"mana", 5}, {"health", 0}};
    // An unordered_map has no order of its own, so the expected text, with -9 before 10, holds
    // only if the writer orders the keys.
    Cargo.Names = {{10, u"ten"}, {-9, u"minus nine"}};
    Cargo.Gear = {{containers::slBody, {"cloth", 1}}};
    Cargo.Level = 3;
  }

  TCargo Cargo{nullptr};
};

TEST_F(ContainerForms, WriteForm_WritesListsMapsAndItems) {
  // The second item has no Name line, as its name is empty, yet it does have Roughness = 0: left
  // out, it would read back as the 0.5 a new Material holds. The empty inner list of Grid keeps
  // its place as ().
  EXPECT_EQ(WriteForm(Cargo), String(u"object cargo: TCargo\n"
                                     u"  Weights = (1.5, 0, -2)\n"
                                     u"  Tags = (\"red\", \"\", \"big, \\\"heavy\\\"\")\n"
                                     u"  Color = (0, 0.5, 1, 1)\n"
                                     u"  Queue = (7, 0)\n"
                                     u"  Slots = (slFeet, slHead)\n"
                                     u"  Materials = <\n"
                                     u"    item\n"
                                     u"      Name = \"wood\"\n"
                                     u"      Roughness = 0.25\n"
                                     u"    end\n"
                                     u"    item\n"
                                     u"      Roughness = 0\n"
                                     u"    end\n"
                                     u"  >\n"
                                     u"  Grid = ((1, 2), (), (3))\n"
                                     u"  Stats = {\"health\": 0, \"mana\": 5}\n"
                                     u"  Names = {-9: \"minus nine\", 10: \"ten\"}\n"
                                     u"  Gear = <\n"
                                     u"    item slBody\n"
                                     u"      Name = \"cloth\"\n"
                                     u"      Roughness = 1\n"
                                     u"    end\n"
                                     u"  >\n"
                                     u"  Level = 3\n"
                                     u"end\n"));
}

TEST_F(ContainerForms, ReadForm_ReadsBackWhatWasWrittenByteForByte) {
  const String text = WriteForm(Cargo);
  TCargo copy(nullptr);
  // The copy starts with more weights and materials than the text gives and with a key the text
  // lacks, so a reader that appended, overwrote in place or merged would leave something behind.
  copy.Weights = {9, 9, 9, 9};
  copy.Materials = {{"old", 1}, {"older", 2}, {"oldest", 3}};
  copy.Stats = {{"stale", 1}};
  ReadForm(copy, text);
  EXPECT_EQ(copy.Weights, Cargo.Weights);
  EXPECT_EQ(copy.Tags, Cargo.Tags);
  EXPECT_EQ(copy.Color, Cargo.Color);
  EXPECT_EQ(copy.Queue, Cargo.Queue);
  EXPECT_EQ(copy.Slots, Cargo.Slots);
  // Material has no equality operator, so the items are compared field by field. The size is
  // asserted first because the indexing below relies on it.
  ASSERT_EQ(copy.Materials.size(), 2u);
  EXPECT_EQ(copy.Materials[0].Name, "wood");
  EXPECT_EQ(copy.Materials[0].Roughness, 0.25);
  EXPECT_EQ(copy.Materials[1].Roughness, 0); // a new element holds 0.5
  EXPECT_EQ(copy.Grid, Cargo.Grid);
  EXPECT_EQ(copy.Stats, Cargo.Stats);
  EXPECT_EQ(copy.Names, Cargo.Names);
  ASSERT_EQ(copy.Gear.size(), 1u);
  EXPECT_EQ(copy.Gear.at(containers::slBody).Name, "cloth");
  // Writing the copy again also covers what was not compared above, such as Level and the
  // roughness of the gear.
  EXPECT_EQ(WriteForm(copy), text);
}

TEST_F(ContainerForms, ElementsALineCannotHold_AreLeftOut) {
  // Parts holds pointers to objects and Shelves holds lists of records. The writer leaves out the
  // whole property, name included, instead of raising.
  containers::TPart part;
  Cargo.Parts = {&part};
  Cargo.Shelves = {{{"oak", 1}}};
  const String text = WriteForm(Cargo);
  EXPECT_EQ(text.find(u"Parts"), String::npos) << ToUtf8(text);
  EXPECT_EQ(text.find(u"Shelves"), String::npos) << ToUtf8(text);
}

TEST_F(ContainerForms, EmptyContainers_AreLeftOut) {
  TCargo empty(nullptr);
  empty.SetName(u"cargo");
  // Color is written although it is all zeros, because an array has four elements whatever they
  // hold, and Level is written at 0. The other containers are empty here and empty in a new
  // object, so leaving them out loses nothing.
  EXPECT_EQ(WriteForm(empty), u"object cargo: TCargo\n  Color = (0, 0, 0, 0)\n  Level = 0\nend\n");
}

TEST(ContainerFormDefaults, EmptiedContainers_AreWrittenWhereANewObjectHoldsElements) {
  containers::TStocked stocked(nullptr);
  stocked.SetName(u"stocked");
  // Elements equal to those of a new object are still written.
  const String untouched = WriteForm(stocked);
  EXPECT_NE(untouched.find(u"Levels = (1, 2)"), String::npos) << ToUtf8(untouched);
  stocked.Levels.clear();
  stocked.Kit.clear();
  stocked.Counts.clear();
  const String text = WriteForm(stocked);
  // Were these lines left out, a reader would keep the elements that a new TStocked starts with.
  // Each kind of container has its own empty form: () for values, <> for records and {} for a map.
  EXPECT_EQ(text, u"object stocked: TStocked\n  Levels = ()\n  Kit = <>\n  Counts = {}\nend\n");
  // The copy starts with elements in all three containers, so finding them empty shows that the
  // text emptied them.
  containers::TStocked copy(nullptr);
  ReadForm(copy, text);
  EXPECT_TRUE(copy.Levels.empty());
  EXPECT_TRUE(copy.Kit.empty());
  EXPECT_TRUE(copy.Counts.empty());
}

// A component holding a record that holds containers: the record stays held while its
// container's items, which hold records of their own, are read.
class TDepot : public TComponent {
  PLATFORM_CLASS(TDepot, TComponent)
public:
  using TComponent::TComponent;
  containers::Inventory Stock;
};
PLATFORM_PUBLISH(TDepot, .Property<&TDepot::Stock>(u"Stock"))

TEST(ContainerFormRecords, ItemsOfAContainerInARecord_ReadBackByteForByte) {
  TDepot depot(nullptr);
  depot.SetName(u"depot");
  // The three containers set here replace the elements Inventory starts with. The copy still has
  // those, for instance two materials against three, so a read that missed one of them would show.
  depot.Stock.Materials = {{"wood", 0.25}, {"iron", 0}, {"", 1}};
  depot.Stock.Gear = {{containers::slHead, {"felt", 2}}};
  depot.Stock.Stats = {{"luck", 1}};
  const String text = WriteForm(depot);
  TDepot copy(nullptr);
  ReadForm(copy, text);
  ASSERT_EQ(copy.Stock.Materials.size(), 3u);
  EXPECT_EQ(copy.Stock.Materials[1].Name, "iron");
  // Zero has to be in the text: a newly made item would hold 0.5.
  EXPECT_EQ(copy.Stock.Materials[1].Roughness, 0);
  EXPECT_EQ(copy.Stock.Gear.at(containers::slHead).Name, "felt");
  EXPECT_EQ(copy.Stock.Stats, depot.Stock.Stats);
  EXPECT_EQ(WriteForm(copy), text);
}

TEST_F(ContainerForms, ListsMaySpanLines) {
  // Line breaks inside the brackets count as blanks. The cargo is already filled by SetUp, so the
  // three properties named must also lose their former elements.
  ReadForm(Cargo,
           u"object cargo: TCargo\n  Weights = (\n    1,\n    2\n  )\n  Stats = {\n    \"a\": 1\n  }\n"
           u"  Grid = (\n    (1),\n    ()\n  )\nend\n");
  EXPECT_EQ(Cargo.Weights, (std::vector<float>{1, 2}));
  EXPECT_EQ(Cargo.Stats, (std::map<std::string, int32_t>{{"a", 1}}));
  // The second element is an empty list and must be kept as one, not dropped.
  EXPECT_EQ(Cargo.Grid, (std::vector<std::vector<int32_t>>{{1}, {}}));
}

// A refused value: an EFormError naming the line and what was expected, and the container as
// it was.
struct TBadRow {
  const char16_t* Statement;
  // A part of the expected message, not the whole of it.
  const char16_t* Message;
  int32_t Line = 2;
};

void PrintTo(const TBadRow& row, std::ostream* os) { *os << ToUtf8(row.Statement); }

// WithParamInterface adds the rows to a fixture that already is a Test, so each row starts from
// the filled cargo.
class ContainerFormRefusals : public ContainerForms, public ::testing::WithParamInterface<TBadRow> {};

TEST_P(ContainerFormRefusals, BadElements_AreRefusedAndChangeNothing) {
  const TBadRow& row = GetParam();
  // The state is kept as text, so one comparison covers every property the writer puts out.
  const String before = WriteForm(Cargo);
  try {
    // The statement is made a String first, since two raw character pointers cannot be joined with
    // +.
    ReadForm(Cargo, u"object cargo: TCargo\n  " + String(row.Statement) + u"\nend\n");
    ADD_FAILURE() << "no error";
  } catch (const EFormError& e) {
    EXPECT_NE(e.Message().find(row.Message), String::npos) << ToUtf8(e.Message());
    EXPECT_EQ(e.Line(), row.Line);
  }
  // Elements read before the bad one must not stay: in (1, x) the 1 is good, yet Weights has to
  // remain (1.5, 0, -2).
  EXPECT_EQ(WriteForm(Cargo), before);
}

// The rows cover the wrong bracket for the container, broken separators, bad or doubled keys, and
// wrong sizes. 4294967296 is 2 to the power 32, too large for a 32-bit key. An unquoted text key
// is refused here, although the property text [a: 1] accepts one.
INSTANTIATE_TEST_SUITE_P(
    EveryRefusal, ContainerFormRefusals,
    ::testing::Values(TBadRow{u"Weights = 3", u"expected elements such as (a, b)"},
                      TBadRow{u"Weights = (1, x)", u"Property Weights[1] cannot take x: expected a number"},
                      TBadRow{u"Weights = (1 2)", u"Expected ','"},
                      TBadRow{u"Weights = {1: 2}", u"takes its elements between '(' and ')'"},
                      TBadRow{u"Color = (1, 2)", u"holds 4 elements; the description gives 2"},
                      TBadRow{u"Color = (1, 2, 3, 4, 5)", u"holds 4 elements, and the description gives more"},
                      TBadRow{u"Stats = {a: 1}", u"takes keys of type UTF8String"},
                      TBadRow{u"Stats = {\"a\": 1, \"a\": 2}", u"holds the key 'a' already"},
                      TBadRow{u"Stats = {\"a\" 1}", u"Expected ':'"},
                      TBadRow{u"Names = {4294967296: \"x\"}", u"is not a key of type Integer"},
                      TBadRow{u"Gear = <item slHand\nend>", u"is not a key of type TSlot"},
                      TBadRow{u"Materials = (1)", u"takes its elements between '<' and '>'"},
                      TBadRow{u"Materials = <\n item\n Weight = 1\n end\n >", u"Material has no property Weight", 4},
                      TBadRow{u"Materials = <\n thing\n >", u"Expected 'item' or '>'", 3},
                      TBadRow{u"Grid = ((1), 2)",
                              u"Property Grid[1] takes its elements between '(' and ')', found '2'"},
                      TBadRow{u"Parts = (nil)", u"cannot name components or methods"},
                      TBadRow{u"Level = (1)", u"holds no container"}));

} // namespace
