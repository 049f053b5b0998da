// Containers held by value: a sequence or a map property expands into element items "[0]",
// "[1]" or "[key]", made when first reached, read and written through the element type's codec,
// resized through the property API, and given a text of element texts that reads back.
#include <gtest/gtest.h>

#include "PropList/property_list.h"
#include "container_fixtures.h"
#include "support/allocation_counter.h"
#include "support/record_list.h"
#include "support/string_printer.h"

namespace {

using namespace platform;
using namespace proplist;
using containers::Inventory;

// The base supplies what the tests below share: Record, the Instance over it, the List built on
// that, and At, which finds a property by path.
class Containers : public fixtures::TRecordList<Inventory> {};

// One row per container and element kind: the container's type and text, one element's
// text, and the container's text once that element is written.
struct TKindRow {
  const char16_t* Path;
  // Only the std::array is tkArray, the kind whose size is fixed; the other sequences and the maps
  // are tkDynArray.
  TTypeKind Kind;
  // Built from the property model's own type names, not those of C++: float is Single, int16_t is
  // SmallInt and std::string is UTF8String.
  const char16_t* TypeName;
  int32_t Count;
  const char16_t* Text;
  // With its brackets, since this is both the element's name and what is appended to Path without
  // a dot.
  const char16_t* Element;
  const char16_t* ElementText;
  // The bare value, without the quotes a list puts around it: sm"all is written as it stands and
  // appears in TextAfter as "sm\"all".
  const char16_t* Written;
  const char16_t* TextAfter;
};

void PrintTo(const TKindRow& row, std::ostream* os) { *os << ToUtf8(row.Path); }

class ContainerKinds : public Containers, public ::testing::WithParamInterface<TKindRow> {};

TEST_P(ContainerKinds, ElementItems_ReadAndWriteThroughTheElementCodec) {
  const TKindRow& row = GetParam();
  TProperty& container = At(row.Path);
  EXPECT_EQ(container.TypeKind(), row.Kind);
  // Names, types and counts are checked before any write, while the record still holds its initial
  // elements.
  EXPECT_EQ(container.TypeName(), row.TypeName);
  EXPECT_TRUE(container.IsContainer());
  ASSERT_EQ(container.Properties()->Count(), row.Count);
  EXPECT_EQ(container.GetAsString(), row.Text);
  TProperty& element = At(String(row.Path) + row.Element);
  EXPECT_EQ(element.Name(), row.Element);
  EXPECT_EQ(element.FullName(), String(row.Path) + row.Element);
  // The element hangs directly under its container, with no item in between.
  EXPECT_EQ(element.OwnerProperty(), &container);
  EXPECT_EQ(element.GetAsString(), row.ElementText);
  element.SetAsString(row.Written);
  // Read from the container, not from the element, to show that the write reached the record and
  // did not stay in the item.
  EXPECT_EQ(container.GetAsString(), row.TextAfter);
}

// Map entries are expected in the order of their keys' texts, not of their values: "10" comes
// before "9" in Names, and High (100) before Low (-5) in Tiers, although the std::map itself would
// give Low first.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ContainerKinds,
    ::testing::Values(TKindRow{u"Weights", tkDynArray, u"vector<Single>", 3, u"[1.5, 2, 3]", u"[1]", u"2", u"4.25",
                               u"[1.5, 4.25, 3]"},
                      TKindRow{u"Tags", tkDynArray, u"vector<UTF8String>", 2, u"[\"red\", \"big, heavy\"]", u"[1]",
                               u"big, heavy", u"sm\"all", u"[\"red\", \"sm\\\"all\"]"},
                      TKindRow{u"Color", tkArray, u"array<Single, 4>", 4, u"[0, 0.5, 1, 1]", u"[3]", u"1", u"0.25",
                               u"[0, 0.5, 1, 0.25]"},
                      TKindRow{u"Queue", tkDynArray, u"deque<Integer>", 2, u"[7, 8]", u"[0]", u"7", u"-1", u"[-1, 8]"},
                      TKindRow{u"Slots", tkDynArray, u"vector<TSlot>", 2, u"[slFeet, slHead]", u"[1]", u"slHead",
                               u"slBody", u"[slFeet, slBody]"},
                      TKindRow{u"Stats", tkDynArray, u"map<UTF8String, Integer>", 2, u"[\"health\": 3, \"mana\": 5]",
                               u"[mana]", u"5", u"6", u"[\"health\": 3, \"mana\": 6]"},
                      TKindRow{u"Names", tkDynArray, u"unordered_map<Integer, string>", 2,
                               u"[10: \"ten\", 9: \"nine\"]", u"[9]", u"nine", u"neuf", u"[10: \"ten\", 9: \"neuf\"]"},
                      TKindRow{u"Tiers", tkDynArray, u"map<TTier, Integer>", 2, u"[High: 1, Low: 2]", u"[Low]", u"2",
                               u"3", u"[High: 1, Low: 3]"},
                      TKindRow{u"Small", tkDynArray, u"SmallList<SmallInt>", 1, u"[4]", u"[0]", u"4", u"5", u"[5]"},
                      TKindRow{u"Scores", tkDynArray, u"vector<Integer>", 2, u"[10, 20]", u"[1]", u"20", u"30",
                               u"[10, 30]"}));

TEST_F(Containers, Paths_ReachThroughElementsOfRecordsContainersAndMaps) {
  // One path crosses an index, a record and a field; the write must land in the vector inside
  // Record and not in a copy of the material.
  At(u"Materials[1].Name").SetAsString(u"iron");
  EXPECT_EQ(Record.Materials[1].Name, "iron");
  EXPECT_EQ(At(u"Materials[0]").GetAsString(), u"(Material)");
  // Records have no text that could be read back, so their container shows a count instead of a
  // list.
  EXPECT_EQ(At(u"Materials").GetAsString(), u"(2 elements)");
  EXPECT_EQ(At(u"Materials[1].Name").FullName(), u"Materials[1].Name");
  At(u"Grid[1][2]").SetAsInteger(50);
  // The inner lists differ in length, {1, 2} and {3, 4, 5}, so index 2 exists only in the second.
  EXPECT_EQ(Record.Grid[1][2], 50);
  EXPECT_EQ(At(u"Grid.[1].[0]").GetAsInteger(), 3); // a dot before an element segment is allowed
  EXPECT_EQ(At(u"Grid[1]").TypeName(), u"vector<Integer>");
  At(u"Gear[slBody].Roughness").SetAsFloat(0.125);
  // The key is there from the start, so the operator finds the entry and adds none. 0.125 is exact
  // in binary, which makes plain equality reliable.
  EXPECT_EQ(Record.Gear[containers::slBody].Roughness, 0.125);
  EXPECT_EQ(At(u"Stats[health]").GetAsInteger(), 3);
}

TEST_F(Containers, MissingIndexOrKey_FindsNothing) {
  // Weights has three elements, so 3 is the first index past the end. An index has one spelling,
  // which rules out [01], and nothing may follow the closing bracket directly. slHead is a proper
  // name of the enumeration but has no entry in Gear. A path that leads nowhere gives null and
  // does not raise.
  for (const StringView path : {u"Weights[3]", u"Weights[-1]", u"Weights[01]", u"Weights[x]", u"Weights[]",
                                u"Weights[1", u"Weights[1]x", u"Stats[luck]", u"Gear[slHead]", u"Names[11]",
                                u"Grid[0][2]", u"Materials[2].Name", u"Weights.Count", u"Layer[0]"})
    EXPECT_EQ(List.FindProperty(path), nullptr) << ToUtf8(path);
}

TEST_F(Containers, ObjectElements_ExpandIntoTheObjectsProperties) {
  containers::TPart part;
  part.Size = 4;
  Record.Parts = {&part, nullptr};
  // Parts was filled directly in the record, not through its property, so the tree is refreshed
  // before paths into it are used.
  List.Update();
  EXPECT_EQ(At(u"Parts").GetAsString(), u"(2 elements)");
  EXPECT_EQ(At(u"Parts[0].Size").GetAsInteger(), 4);
  // A null pointer is still an element: it counts, and its item can be reached and assigned.
  EXPECT_EQ(At(u"Parts[1]").GetAsObject(), nullptr);
  At(u"Parts[1]").SetAsObject(&part);
  // The pointer itself is stored, so both elements now name the same part.
  EXPECT_EQ(Record.Parts[1], &part);
}

TEST_F(Containers, ElementsBehindAGetter_AreWrittenBackThroughTheSetter) {
  // GetScores returns a copy, so the element write has to take the vector, change one score and
  // hand the whole back to SetScores, and to do so once.
  At(u"Scores[0]").SetAsInteger(11);
  EXPECT_EQ(Record.GetScores(), (std::vector<int32_t>{11, 20}));
  EXPECT_EQ(Record.ScoreWrites, 1);
  // SetScores raises on -1 before it stores anything, so {11, 20} survives.
  EXPECT_THROW(At(u"Scores[1]").SetAsInteger(-1), Exception);
  EXPECT_EQ(Record.GetScores(), (std::vector<int32_t>{11, 20}));
  // Index 2 equals the size, which appends. The new score is 0, which the setter accepts.
  At(u"Scores").InsertElement(2);
  EXPECT_EQ(Record.GetScores(), (std::vector<int32_t>{11, 20, 0}));
}

TEST_F(Containers, FieldOfARecordElementBehindAGetter_IsWrittenBackThroughTheSetter) {
  // Two levels of copies lie between this name and the record: the material is an element of a
  // vector that GetKit returns by value. The change must travel out through both, with a single
  // call of SetKit.
  At(u"Kit[0].Name").SetAsString(u"chain");
  EXPECT_EQ(Record.GetKit()[0].Name, "chain");
  EXPECT_EQ(Record.KitWrites, 1);
  // A new material goes in front, so chain moves from index 0 to 1 and the path has to find it
  // there.
  At(u"Kit").InsertElement(0);
  EXPECT_EQ(Record.GetKit().size(), 2u);
  EXPECT_EQ(At(u"Kit[1].Name").GetAsString(), u"chain");
}

TEST_F(Containers, ItemOfAnElementRemovedFromOutside_RaisesInsteadOfReadingStale) {
  // Reached before the vector shrinks, so that an item exists for an element about to vanish.
  TProperty& last = At(u"Weights[2]");
  Record.Weights.resize(1);
  // The count follows the vector without a call of Update.
  EXPECT_EQ(At(u"Weights").Properties()->Count(), 1);
  EXPECT_THROW((void)last.GetAsFloat(), EPropertyError);
  // A write through the old item must neither touch memory past the end nor grow the vector again,
  // hence the size check below.
  EXPECT_THROW(last.SetAsFloat(1), EPropertyError);
  EXPECT_EQ(Record.Weights.size(), 1u);
  EXPECT_EQ(List.FindProperty(u"Weights[2]"), nullptr);
}

// A million elements cost nothing until reached: the tree of the record takes as many
// allocations as with an empty vector, and each element reached makes one item.
TEST_F(Containers, HugeVector_CountsItsElementsAndMakesOnlyTheItemsReached) {
  // Builds a second tree over the same record and returns how many allocations that took. Only
  // allocations are counted, so the list's destruction does not lower the number.
  const auto build = [this] {
    const long before = fixtures::AllocationCount();
    TPropertyList list(nullptr);
    list.SetInstance(Instance.get());
    return fixtures::AllocationCount() - before;
  };
  (void)build(); // first use: registration, the pools' first blocks
  // Measured after the first build, so one-time costs do not hide a difference.
  const long empty = build();
  Record.Huge.assign(1'000'000, 0.5f);
  // The million floats were allocated by assign, outside the measured stretch. An equal count
  // shows that building the tree makes no item per element.
  EXPECT_EQ(build(), empty);
  List.Update();
  TPropertyList& huge = *At(u"Huge").Properties();
  EXPECT_EQ(huge.Count(), 1'000'000);
  // Reached directly, without going through the items before it.
  TProperty* last = huge.Properties(999'999);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->Name(), u"[999999]");
  // The path leads to the item already made, not to a second one for the same element.
  EXPECT_EQ(List.FindProperty(u"Huge[999999]"), last);
  EXPECT_EQ(huge.IndexOf(last), 999'999);
  EXPECT_EQ(huge.IndexOfName(u"[123]"), 123);
  // An index equal to the count gives null.
  EXPECT_EQ(huge.Properties(1'000'000), nullptr);
  // Looking up an item that exists must allocate nothing, the reading of the path included.
  const long before = fixtures::AllocationCount();
  EXPECT_EQ(List.FindProperty(u"Huge[999999]"), last);
  EXPECT_EQ(fixtures::AllocationCount() - before, 0);
}

// One row per change of size: the change, the container's text after it, and which element
// item reached before stays valid.
struct TResizeRow {
  const char16_t* Name;
  const char16_t* Path;
  // A plain function pointer; the lambdas in the rows capture nothing, so they convert to it.
  void (*Change)(TProperty& container);
  const char16_t* TextAfter;
};

void PrintTo(const TResizeRow& row, std::ostream* os) { *os << ToUtf8(row.Name); }

class ContainerResizes : public Containers, public ::testing::WithParamInterface<TResizeRow> {};

TEST_P(ContainerResizes, Change_UpdatesTheContainerAndItsListInPlace) {
  const TResizeRow& row = GetParam();
  TProperty& container = At(row.Path);
  TPropertyList* list = container.Properties();
  // Reached before the change, so that the list has an item it must keep right or replace.
  TProperty* first = list->Properties(0);
  ASSERT_NE(first, nullptr);
  row.Change(container);
  EXPECT_EQ(container.GetAsString(), row.TextAfter);
  // Callers may hold on to the list across a change of size: it is updated, not made anew.
  EXPECT_EQ(container.Properties(), list);
  const String text = container.GetAsString();
  const int32_t count = list->Count();
  // Each index must give an item after the change, whether that item was kept or made again.
  for (int32_t i = 0; i < count; ++i) ASSERT_NE(list->Properties(i), nullptr);
  if (count > 0) {
    // Reading the last item shows that it refers to an element that exists; an item left from
    // before a removal would raise.
    EXPECT_FALSE(list->Properties(count - 1)->GetAsString().empty());
  }
  // Items of a map are named by key, so the check of index names is for sequences alone.
  if (!container.IsMap() && count > 0) {
    EXPECT_EQ(list->Properties(0)->Name(), u"[0]");
  }
}

// A move takes the element out and puts it in at the target, it does not swap: moving 0 to 2 in
// [1.5, 2, 3] gives [2, 3, 1.5]. It keeps the size, so an array allows it. A renamed key keeps its
// value and may change place: energy sorts before health. The key +1 is read as an integer and
// shown as 1.
INSTANTIATE_TEST_SUITE_P(
    EveryChange, ContainerResizes,
    ::testing::Values(
        TResizeRow{u"InsertAtEnd", u"Weights", [](TProperty& c) { c.InsertElement(3); }, u"[1.5, 2, 3, 0]"},
        TResizeRow{u"InsertAtFront", u"Queue", [](TProperty& c) { c.InsertElement(0); }, u"[0, 7, 8]"},
        TResizeRow{u"Remove", u"Weights", [](TProperty& c) { c.RemoveElement(1); }, u"[1.5, 3]"},
        TResizeRow{u"MoveDown", u"Weights", [](TProperty& c) { c.MoveElement(0, 2); }, u"[2, 3, 1.5]"},
        TResizeRow{u"MoveUp", u"Weights", [](TProperty& c) { c.MoveElement(2, 0); }, u"[3, 1.5, 2]"},
        TResizeRow{u"MoveInArray", u"Color", [](TProperty& c) { c.MoveElement(3, 0); }, u"[1, 0, 0.5, 1]"},
        TResizeRow{u"Clear", u"Tags", [](TProperty& c) { c.ClearElements(); }, u"[]"},
        TResizeRow{u"InsertRecord", u"Materials", [](TProperty& c) { c.InsertElement(1); }, u"(3 elements)"},
        TResizeRow{u"AddKey", u"Stats", [](TProperty& c) { c.AddKey(u"luck"); },
                   u"[\"health\": 3, \"luck\": 0, \"mana\": 5]"},
        TResizeRow{u"RemoveKey", u"Stats", [](TProperty& c) { c.RemoveKey(u"health"); }, u"[\"mana\": 5]"},
        TResizeRow{u"RenameKey", u"Stats", [](TProperty& c) { c.RenameKey(u"mana", u"energy"); },
                   u"[\"energy\": 5, \"health\": 3]"},
        TResizeRow{u"RenameIntegerKey", u"Names", [](TProperty& c) { c.RenameKey(u"10", u"+1"); },
                   u"[1: \"ten\", 9: \"nine\"]"},
        TResizeRow{u"ClearMap", u"Names", [](TProperty& c) { c.ClearElements(); }, u"[]"}),
    [](const auto& info) { return ToUtf8(info.param.Name); });

TEST_F(Containers, Change_KeepsTheItemsBeforeItValid) {
  TPropertyList& weights = *At(u"Weights").Properties();
  TProperty* first = weights.Properties(0);
  At(u"Weights").InsertElement(1);
  // The insertion at index 1 comes after item 0, so the pointer taken before it must still be the
  // one in the list.
  EXPECT_EQ(weights.Properties(0), first);
  EXPECT_EQ(first->GetAsFloat(), 1.5);
  EXPECT_EQ(At(u"Weights[1]").GetAsFloat(), 0);
  EXPECT_EQ(weights.Count(), 4);
}

// Refusals: EPropertyException, and the container as it was.
struct TRefusalRow {
  const char16_t* Name;
  const char16_t* Path;
  // Must raise by itself; the test supplies the container and compares its text before and after.
  void (*Change)(TProperty& container);
};

void PrintTo(const TRefusalRow& row, std::ostream* os) { *os << ToUtf8(row.Name); }

class ContainerRefusals : public Containers, public ::testing::WithParamInterface<TRefusalRow> {};

TEST_P(ContainerRefusals, Refusal_RaisesAndChangesNothing) {
  const TRefusalRow& row = GetParam();
  TProperty& container = At(row.Path);
  const String before = container.GetAsString();
  EXPECT_THROW(row.Change(container), EPropertyException);
  EXPECT_EQ(container.GetAsString(), before);
  // Looked up again by path, in case the refusal left the tree and the item held here in different
  // states.
  EXPECT_EQ(At(row.Path).GetAsString(), before);
}

// Weights has three elements, so inserting at 3 is allowed and 4 is the first refused. The key 7
// is the value of Mid, but keys of an enumeration go by name. [1, x, 3] fails after a good
// element, and [1, -2] in the setter itself; neither may leave a part behind. Records refuse even
// the empty list, as they take no text at all.
INSTANTIATE_TEST_SUITE_P(
    EveryRefusal, ContainerRefusals,
    ::testing::Values(TRefusalRow{u"InsertIntoArray", u"Color", [](TProperty& c) { c.InsertElement(0); }},
                      TRefusalRow{u"RemoveFromArray", u"Color", [](TProperty& c) { c.RemoveElement(0); }},
                      TRefusalRow{u"ClearArray", u"Color", [](TProperty& c) { c.ClearElements(); }},
                      TRefusalRow{u"InsertPastTheEnd", u"Weights", [](TProperty& c) { c.InsertElement(4); }},
                      TRefusalRow{u"RemoveMissing", u"Weights", [](TProperty& c) { c.RemoveElement(3); }},
                      TRefusalRow{u"MoveMissing", u"Weights", [](TProperty& c) { c.MoveElement(0, 3); }},
                      TRefusalRow{u"KeyOfASequence", u"Weights", [](TProperty& c) { c.AddKey(u"0"); }},
                      TRefusalRow{u"InsertIntoAMap", u"Stats", [](TProperty& c) { c.InsertElement(0); }},
                      TRefusalRow{u"MoveInAMap", u"Stats", [](TProperty& c) { c.MoveElement(0, 1); }},
                      TRefusalRow{u"KeyNotAnInteger", u"Names", [](TProperty& c) { c.AddKey(u"ten"); }},
                      TRefusalRow{u"KeyOutOfRange", u"Names", [](TProperty& c) { c.AddKey(u"4294967296"); }},
                      TRefusalRow{u"KeyNotAnEnumName", u"Gear", [](TProperty& c) { c.AddKey(u"slHand"); }},
                      TRefusalRow{u"KeyAnEnumValueNotAName", u"Tiers", [](TProperty& c) { c.AddKey(u"7"); }},
                      TRefusalRow{u"KeyThereAlready", u"Stats", [](TProperty& c) { c.AddKey(u"mana"); }},
                      TRefusalRow{u"RemoveMissingKey", u"Stats", [](TProperty& c) { c.RemoveKey(u"luck"); }},
                      TRefusalRow{u"RenameOntoAKey", u"Stats", [](TProperty& c) { c.RenameKey(u"mana", u"health"); }},
                      TRefusalRow{u"RenameToNoKey", u"Names", [](TProperty& c) { c.RenameKey(u"9", u"nine"); }},
                      TRefusalRow{u"ElementTextRefused", u"Weights", [](TProperty& c) { c.SetAsString(u"[1, x, 3]"); }},
                      TRefusalRow{u"ArrayOfAnotherSize", u"Color", [](TProperty& c) { c.SetAsString(u"[1, 2, 3]"); }},
                      TRefusalRow{u"NoList", u"Weights", [](TProperty& c) { c.SetAsString(u"1, 2"); }},
                      TRefusalRow{u"UnclosedQuote", u"Tags", [](TProperty& c) { c.SetAsString(u"[\"a]"); }},
                      TRefusalRow{u"TextAfterTheList", u"Tags", [](TProperty& c) { c.SetAsString(u"[] x"); }},
                      TRefusalRow{u"MapItemWithoutKey", u"Stats", [](TProperty& c) { c.SetAsString(u"[3]"); }},
                      TRefusalRow{u"DoubledKey", u"Stats", [](TProperty& c) { c.SetAsString(u"[a: 1, a: 2]"); }},
                      TRefusalRow{u"RecordsAsText", u"Materials", [](TProperty& c) { c.SetAsString(u"[]"); }},
                      TRefusalRow{u"NegativeScoreBehindASetter", u"Scores",
                                  [](TProperty& c) { c.SetAsString(u"[1, -2]"); }}),
    [](const auto& info) { return ToUtf8(info.param.Name); });

// The text of scalar elements reads back as the same elements.
class ContainerTexts : public Containers,
                       public ::testing::WithParamInterface<std::tuple<const char16_t*, const char16_t*, int32_t>> {};

// The text is compared with itself, so each row must be spelled as the property writes it, with
// its spacing, quotes and order of keys.
TEST_P(ContainerTexts, Text_ReadsBackAsItself) {
  const auto& [path, text, count] = GetParam();
  TProperty& container = At(path);
  container.SetAsString(text);
  EXPECT_EQ(container.GetAsString(), text);
  EXPECT_EQ(container.Properties()->Count(), count);
}

// The texts hold the characters that have a meaning in a list: quotes, backslash, brackets, colon
// and outer blanks, which must survive inside quotes. -2147483648 and 32767 are limits of their
// integer types. A sequence may repeat a value, as Slots does, where a map may not repeat a key.
INSTANTIATE_TEST_SUITE_P(
    EveryScalarKind, ContainerTexts,
    ::testing::Values(std::tuple{u"Weights", u"[]", 0}, std::tuple{u"Weights", u"[0.25, -3, 1e+20]", 3},
                      std::tuple{u"Tags", u"[\"\", \" x \", \"a\\\\b\", \"[q]\", \"\\\"\", \"x: y\"]", 6},
                      std::tuple{u"Slots", u"[slBody, slBody, slHead]", 3}, std::tuple{u"Queue", u"[-2147483648]", 1},
                      std::tuple{u"Stats", u"[\"\": 1, \"a, b\": 2, \"z\": -3]", 3},
                      std::tuple{u"Names", u"[-1: \"minus\", 0: \"\"]", 2}, std::tuple{u"Small", u"[1, -1, 32767]", 3},
                      std::tuple{u"Color", u"[1, 2, 3, 4]", 4}));

TEST_F(Containers, TextWithBlanks_ReadsAsTheElements) {
  // Blanks around the list, its elements and its commas are skipped.
  At(u"Weights").SetAsString(u"  [ 1 ,2,  3 ]  ");
  EXPECT_EQ(Record.Weights, (std::vector<float>{1, 2, 3}));
  // An unquoted key is taken without the blanks around it, so it is a and not a with spaces. The
  // text replaces the whole map: mana and health are gone.
  At(u"Stats").SetAsString(u"[ a : 1 ]");
  EXPECT_EQ(Record.Stats, (std::map<std::string, int32_t>{{"a", 1}}));
  // The list of items must follow a change made by text just as it follows the insert and remove
  // calls.
  EXPECT_EQ(At(u"Stats").Properties()->Count(), 1);
  EXPECT_EQ(At(u"Stats[a]").GetAsInteger(), 1);
}

} // namespace
