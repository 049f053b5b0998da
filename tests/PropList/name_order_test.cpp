#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/fixtures.h"
#include "support/string_printer.h"

namespace {

using namespace platform;
using namespace proplist;
using namespace fixtures;

// Position of the first item with exactly that name, by a plain scan: what IndexOfName must
// answer however it searches.
int32_t ScanFor(const TPropertyList& list, StringView name) {
  for (int32_t i = 0; i < list.Count(); ++i)
    if (list.Properties(i)->Name() == name) return i;
  return -1;
}

// Checks IndexOfName against the scan for every item's name and for near misses, in list
// and every nested list.
void ExpectIndexOfNameAgreesWithScan(const TPropertyList& list, const String& path) {
  for (int32_t i = 0; i < list.Count(); ++i) {
    const String name(list.Properties(i)->Name());
    for (const String& probe : {name, name + u"x", name.substr(0, name.size() / 2), String(u"~") + name, String()})
      EXPECT_EQ(list.IndexOfName(probe), ScanFor(list, probe)) << ToUtf8(path) << " / " << ToUtf8(probe);
    ExpectIndexOfNameAgreesWithScan(*list.Properties(i)->Properties(), path + u"." + name);
  }
}

// Orders names backwards: the items then stand against name order.
class TBackwardsList : public TPropertyList {
public:
  using TPropertyList::TPropertyList;
  int32_t Compare(TProperty* P1, TProperty* P2) override { return -CompareStr(P1->Name(), P2->Name()); }
};

TEST(NameOrder, IndexOfName_AgreesWithAScanInEveryListOfTheTree) {
  TSampleForm form(nullptr);
  TPropertyList plain(nullptr);
  plain.SetInstance(&form);
  TBackwardsList backwards(nullptr);
  backwards.SetInstance(&form);
  ExpectIndexOfNameAgreesWithScan(plain, u"plain");
  ExpectIndexOfNameAgreesWithScan(backwards, u"backwards");
  EXPECT_EQ(backwards.IndexOfName(u"Width"), 0);
  EXPECT_EQ(backwards.FindProperty(u"Font.Style.fsItalic")->FullName(), u"Font.Style.fsItalic");
}

// Assign gives an item another name: look-ups follow the new names at once, and of two items
// of one name the one at the lower position is found.
TEST(NameOrder, Assign_RenamesForLookups) {
  for (bool backwards : {false, true}) {
    TSampleForm form(nullptr);
    std::unique_ptr<TPropertyList> list =
        backwards ? std::make_unique<TBackwardsList>(nullptr) : std::make_unique<TPropertyList>(nullptr);
    list->SetInstance(&form);
    ASSERT_EQ(list->IndexOfName(u"Ratio"), ScanFor(*list, u"Ratio")); // the order is learnt before the rename
    TProperty* ratio = list->FindProperty(u"Ratio");
    TProperty* width = list->FindProperty(u"Width");
    const int32_t ratioAt = list->IndexOf(ratio);
    const int32_t widthAt = list->IndexOf(width);
    ratio->Assign(width);
    EXPECT_EQ(list->IndexOfName(u"Ratio"), -1) << backwards;
    EXPECT_EQ(list->IndexOfName(u"Width"), std::min(ratioAt, widthAt)) << backwards;
    ExpectIndexOfNameAgreesWithScan(*list, u"renamed");
  }
}

// A set property assigned from another set property renames its element items.
TEST(NameOrder, AssignOfASetProperty_RenamesItsElementItems) {
  SampleTree tree;
  TProperty& icons = tree.At(u"BorderIcons");
  ASSERT_NE(icons.Properties()->FindProperty(u"biHelp"), nullptr);
  TProperty& style = tree.At(u"Font.Style");
  icons.Assign(&style);
  EXPECT_EQ(icons.Properties()->FindProperty(u"biHelp"), nullptr);
  EXPECT_EQ(icons.Properties()->IndexOfName(u"fsItalic"), 1);
  EXPECT_EQ(icons.Properties()->IndexOfName(u"fsBold"), 0);
}

} // namespace
