/*
 * Builds property lists over sample objects and checks which items they hold, in what order, and
 * how they are found by name. A change of root or instance rebuilds the items, while setting the
 * same object again keeps them. Small subclasses override Update, CreateProperty and Compare to
 * count rebuilds, swap the names or reverse the order. Nested lists hang below their items and are
 * followed down the whole tree. A getter that raises shows what a rebuild leaves behind when it is
 * cut short.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "support/fixtures.h"
#include "support/string_printer.h"

namespace {

using namespace platform;
using namespace proplist;
using namespace fixtures;

// A list that counts its rebuilds.
class TCountingList : public TPropertyList {
public:
  using TPropertyList::TPropertyList;
  // Counts before calling the base, so a rebuild that raises would be counted too.
  void Update() override {
    ++Updates;
    TPropertyList::Update();
  }
  int Updates = 0;
};

// Copies the names in list order, so comparing the result checks the order as well as the content,
// and it stays valid after a rebuild.
std::vector<String> NamesOf(const TPropertyList& list) {
  std::vector<String> names;
  for (int32_t i = 0; i < list.Count(); ++i) names.emplace_back(list.Properties(i)->Name());
  return names;
}

TEST(PropertyList, NewList_IsEmptyAndFindsNothing) {
  TPropertyList list(nullptr);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Level(), 0);
  EXPECT_EQ(list.Owner(), nullptr);
  EXPECT_EQ(list.OwnerList(), nullptr);
  EXPECT_EQ(list.Root(), nullptr);
  EXPECT_EQ(list.Instance(), nullptr);
  // A position outside the list answers null and does not raise.
  EXPECT_EQ(list.Properties(0), nullptr);
  EXPECT_EQ(list.IndexOfName(u"Name"), -1);
  EXPECT_EQ(list.FindProperty(u"Name"), nullptr);
}

TEST(PropertyList, Update_ListsEveryPublishedPropertyInheritedOnesIncludedSortedByName) {
  SampleTree tree;
  const std::vector<String> names = NamesOf(tree.List);
  // PropCount includes the inherited properties, so equal counts mean that none is missing at the
  // top level.
  EXPECT_EQ(static_cast<int32_t>(names.size()), GetTypeData(TSampleForm::StaticClass()->ClassInfo())->PropCount);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end(),
                             [](const String& a, const String& b) { return CompareStr(a, b) < 0; }));
  EXPECT_NE(std::find(names.begin(), names.end(), u"Name"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), u"Tag"), names.end());
  EXPECT_EQ(NamesOf(*tree.At(u"Font").Properties()), (std::vector<String>{u"Color", u"Name", u"Size", u"Style"}));
}

TEST(PropertyList, EveryItem_IsOwnedByTheListThatHoldsIt) {
  SampleTree tree;
  // A stack of lists still to visit. Every item pushes its nested list, even an empty one, so the
  // owner and level of leaf lists are checked as well; an empty list then adds no items.
  std::vector<const TPropertyList*> pending{&tree.List};
  int items = 0;
  while (!pending.empty()) {
    const TPropertyList* list = pending.back();
    pending.pop_back();
    for (int32_t i = 0; i < list->Count(); ++i) {
      const TProperty* item = list->Properties(i);
      EXPECT_EQ(item->Owner(), list) << ToUtf8(item->FullName());
      EXPECT_EQ(list->IndexOf(item), i);
      EXPECT_EQ(item->Properties()->Owner(), item);
      EXPECT_EQ(item->Properties()->Level(), item->Level() + 1);
      pending.push_back(item->Properties());
      ++items;
    }
  }
  EXPECT_EQ(items, tree.List.Count() + 4 + 1 + 4 + 3); // BorderIcons, Data, Font, Font.Style
}

TEST(PropertyList, SetInstance_SameObjectKeepsTheItems) {
  TSampleForm form(nullptr);
  TCountingList list(nullptr);
  list.SetRoot(&form);
  list.SetInstance(&form);
  // One rebuild for the root, though there was no instance yet, and one for the instance.
  ASSERT_EQ(list.Updates, 2);
  const TProperty* width = list.FindProperty(u"Width");
  list.SetInstance(&form);
  list.SetRoot(&form);
  EXPECT_EQ(list.Updates, 2);
  EXPECT_EQ(list.FindProperty(u"Width"), width);
  // Reads through the pointer taken earlier, which works only because the items were not rebuilt.
  EXPECT_EQ(width->Name(), u"Width");
}

TEST(PropertyList, SetRoot_OtherObjectRebuildsWithTheSameInstance) {
  TSampleForm form(nullptr);
  TButton other(nullptr);
  TCountingList list(nullptr);
  list.SetInstance(&form);
  list.SetRoot(&other);
  EXPECT_EQ(list.Updates, 2);
  // Each item is looked up again after a change of root, because the rebuild frees the items of
  // the earlier one. The new root must reach the nested items and lists too.
  EXPECT_EQ(list.FindProperty(u"Width")->Root(), &other);
  EXPECT_EQ(list.FindProperty(u"Font.Size")->Root(), &other);
  EXPECT_EQ(list.FindProperty(u"BorderIcons")->Properties()->Root(), &other);
  list.SetRoot(nullptr);
  EXPECT_EQ(list.Updates, 3);
  EXPECT_EQ(list.FindProperty(u"Width")->Root(), nullptr);
}

TEST(PropertyList, SetInstance_NoObjectOrNoTypeInformationGivesAnEmptyList) {
  SampleTree tree;
  TOpaque opaque;
  // An object without type information empties the list and does not raise; the list can be given
  // another object afterwards.
  tree.List.SetInstance(&opaque);
  EXPECT_EQ(tree.List.Count(), 0);
  tree.List.SetInstance(&tree.Form);
  EXPECT_GT(tree.List.Count(), 0);
  tree.List.SetInstance(nullptr);
  EXPECT_EQ(tree.List.Count(), 0);
}

// Gives the four properties of a TFont the names "b", "B", "a" and "A".
class TRenamingList : public TPropertyList {
public:
  using TPropertyList::TPropertyList;
  // Swaps the record the list passes in for one of another name, chosen by the position of the
  // original name in Font: Color becomes b, Name becomes B, Size becomes a and Style becomes A.
  std::unique_ptr<TProperty> CreateProperty(PPropInfo APropInfo, TCustomPropData* APropData) override {
    // Static because the items keep a pointer to their record, which must live as long as they do.
    static const std::array<TPropInfo, 4> infos = [] {
      std::array<TPropInfo, 4> result;
      const char16_t* names[] = {u"b", u"B", u"a", u"A"};
      for (std::size_t i = 0; i < result.size(); ++i) {
        result[i].PropType = TypeInfo<int32_t>();
        result[i].Name = names[i];
      }
      return result;
    }();
    const std::size_t i =
        static_cast<std::size_t>(std::find(Font.begin(), Font.end(), APropInfo->Name.str()) - Font.begin());
    // A name that is not in Font gives position 4, and at() then raises instead of reading past
    // the array.
    return TPropertyList::CreateProperty(&infos.at(i), APropData);
  }
  const std::array<String, 4> Font{u"Color", u"Name", u"Size", u"Style"};
};

// Capitals have the lower code units (A is 65, B 66, a 97, b 98), so both come before the small
// letters. Positions 1 and 2 hold B and a, and 66 is less than 97.
TEST(PropertyList, Compare_OrdersNamesByCodeUnitsWithCaseSignificant) {
  TFont font;
  TRenamingList list(nullptr);
  list.SetInstance(&font);
  EXPECT_EQ(NamesOf(list), (std::vector<String>{u"A", u"B", u"a", u"b"}));
  EXPECT_EQ(list.IndexOfName(u"b"), 3);
  EXPECT_EQ(list.IndexOfName(u"B"), 1);
  EXPECT_LT(list.Compare(list.Properties(1), list.Properties(2)), 0);
  EXPECT_EQ(list.Compare(list.Properties(2), list.Properties(2)), 0);
}

TEST(PropertyList, IndexOfName_MatchesTheWholeNameWithCase) {
  SampleTree tree;
  EXPECT_GE(tree.List.IndexOfName(u"Caption"), 0);
  EXPECT_EQ(tree.List.IndexOfName(u"caption"), -1);
  EXPECT_EQ(tree.List.IndexOfName(u"CAPTION"), -1);
  // A shorter and a longer text than the name, against a search that stops at the end of either
  // one.
  EXPECT_EQ(tree.List.IndexOfName(u"Captio"), -1);
  EXPECT_EQ(tree.List.IndexOfName(u"Captions"), -1);
}

TEST(PropertyList, NestedLists_KnowTheirOwnerListAndLevel) {
  SampleTree tree;
  const TPropertyList& font = *tree.At(u"Font").Properties();
  const TPropertyList& style = *tree.At(u"Font.Style").Properties();
  EXPECT_EQ(font.Owner(), &tree.At(u"Font"));
  EXPECT_EQ(font.OwnerList(), &tree.List);
  EXPECT_EQ(font.Level(), 1);
  EXPECT_EQ(font.Instance(), &tree.Form.FOwnFont);
  EXPECT_EQ(font.Root(), &tree.Form);
  EXPECT_EQ(style.OwnerList(), &font);
  EXPECT_EQ(style.Level(), 2);
  // The items of a set stand for its elements, so there is no object behind their list.
  EXPECT_EQ(style.Instance(), nullptr);
}

TEST(PropertyList, UpdateOfSetOrVariantItems_EmptiesThem) {
  SampleTree tree;
  for (const char16_t* path : {u"BorderIcons", u"Data"}) {
    TPropertyList& items = *tree.At(path).Properties();
    // Without this check a list that was empty from the start would pass.
    ASSERT_GT(items.Count(), 0);
    // These items come from the value's type and not from the published properties of an object,
    // so a plain rebuild has nothing to make them from again.
    items.Update();
    EXPECT_EQ(items.Count(), 0) << ToUtf8(path);
  }
}

TEST(PropertyList, SetWithoutElements_HasNoItems) {
  // Naming a static inside its own initialiser is allowed, since its address is already fixed.
  static const TTypeInfo noElement = platform::detail::MakeEnumType(&noElement, u"TNoElement", otUByte, {});
  static const TTypeInfo noElements = platform::detail::MakeSetType(u"TNoElements", &noElement);
  TPropInfo info;
  info.PropType = &noElements;
  info.Name = u"Nothing";
  auto set = TProperty::Create(nullptr, nullptr, nullptr, &info, nullptr);
  EXPECT_EQ(set->TypeKind(), tkSet);
  // A maximum below the minimum marks the empty set; equal bounds would mean one element.
  EXPECT_LT(set->MaxValue(), set->MinValue());
  EXPECT_EQ(set->Properties()->Count(), 0);
}

// A sub-object whose getter fails while the tree is built.
class TFaulty : public TPersistent {
  PLATFORM_CLASS(TFaulty, TPersistent)
public:
  // Building the tree reads a class property to expand its object, and that is where this raises.
  TFont* GetBroken() const { throw Exception(u"broken"); }
  int32_t FA = 1;
  int32_t FB = 2;
  int32_t FC = 3;
};

// Broken stands third on purpose: A and B are already in the list when it raises, and C is never
// reached.
PLATFORM_PUBLISH(TFaulty,
  .Property<&TFaulty::FA>(u"A")
  .Property<&TFaulty::FB>(u"B")
  .Property<&TFaulty::GetBroken>(u"Broken")
  .Property<&TFaulty::FC>(u"C"))

// Orders names backwards.
class TReversedList : public TPropertyList {
public:
  using TPropertyList::TPropertyList;
  int32_t Compare(TProperty* P1, TProperty* P2) override { return -TPropertyList::Compare(P1, P2); }
};

// The instance is taken over before the items are built and sorting comes last. The failed build
// therefore leaves A and B in declaration order, where the reversed comparison would give B and A.
// SetRoot repeats the failure with the new root, and a sound object then gives a full, sorted
// list.
TEST(PropertyList, ExceptionDuringUpdate_KeepsEarlierItemsUnsortedAndTheNewInstance) {
  TFaulty faulty;
  TButton root(nullptr);
  TReversedList list(nullptr);
  EXPECT_THROW(list.SetInstance(&faulty), Exception);
  EXPECT_EQ(list.Instance(), &faulty);
  EXPECT_EQ(NamesOf(list), (std::vector<String>{u"A", u"B"}));
  EXPECT_THROW(list.SetRoot(&root), Exception);
  EXPECT_EQ(list.Root(), &root);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Properties(0)->Root(), &root);
  TFont font;
  list.SetInstance(&font);
  EXPECT_EQ(NamesOf(list), (std::vector<String>{u"Style", u"Size", u"Name", u"Color"}));
}

} // namespace
