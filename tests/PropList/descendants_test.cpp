#include <gtest/gtest.h>

#include <vector>

#include "support/fixtures.h"
#include "support/string_printer.h"

namespace {

using namespace platform;
using namespace proplist;
using namespace fixtures;

std::vector<String> NamesOf(const TPropertyList& list) {
  std::vector<String> names;
  for (int32_t i = 0; i < list.Count(); ++i) names.emplace_back(list.Properties(i)->Name());
  return names;
}

// Orders names backwards and leaves out events.
class TBackwardsList : public TPropertyList {
public:
  using TPropertyList::TPropertyList;
  int32_t Compare(TProperty* P1, TProperty* P2) override { return -CompareStr(P1->Name(), P2->Name()); }
  bool Filter(TProperty* P) override { return !P->Name().starts_with(u"On") && P->Name() != u"Name"; }
};

// A property class whose nested lists are of the list class L.
template <class L>
class TOwnListProperty : public TProperty {
public:
  using TProperty::TProperty;

protected:
  std::unique_ptr<TPropertyList> CreatePropertyList() override { return std::make_unique<L>(this); }
};

// A backwards list that makes its items as TOwnListProperty, so that the whole tree uses it.
class TBackwardsTreeList : public TBackwardsList {
public:
  using TBackwardsList::TBackwardsList;
  std::unique_ptr<TProperty> CreateProperty(PPropInfo APropInfo, TCustomPropData* APropData) override {
    ++Made;
    return TProperty::Create<TOwnListProperty<TBackwardsTreeList>>(this, Root(), Instance(), APropInfo, APropData);
  }
  int Made = 0;
};

TEST(Descendants, TopLevelCompare_OrdersEveryLevelButFilterOnlyTheTopLevel) {
  TSampleForm form(nullptr);
  TBackwardsList list(nullptr);
  list.SetInstance(&form);
  EXPECT_EQ(list.Properties(0)->Name(), u"Width");
  EXPECT_EQ(list.FindProperty(u"OnClick"), nullptr);
  EXPECT_EQ(list.FindProperty(u"Name"), nullptr);
  const TPropertyList& font = *list.FindProperty(u"Font")->Properties();
  EXPECT_EQ(NamesOf(font), (std::vector<String>{u"Style", u"Size", u"Name", u"Color"}));
  EXPECT_EQ(dynamic_cast<const TBackwardsList*>(&font), nullptr);
  // Set element items keep their element order.
  EXPECT_EQ(NamesOf(*list.FindProperty(u"BorderIcons")->Properties()),
            (std::vector<String>{u"biSystemMenu", u"biMinimize", u"biMaximize", u"biHelp"}));
}

TEST(Descendants, OverriddenFactories_BuildTheWholeTreeFromDescendantClasses) {
  TSampleForm form(nullptr);
  TButton button(nullptr);
  form.FButton = &button;
  TBackwardsTreeList list(nullptr);
  list.SetInstance(&form);
  EXPECT_EQ(list.FindProperty(u"OnClick"), nullptr);
  EXPECT_EQ(list.Made, list.Count() + 5); // the four events and Name were made, then left out
  TProperty* font = list.FindProperty(u"Font");
  ASSERT_NE(font, nullptr);
  EXPECT_NE(dynamic_cast<TOwnListProperty<TBackwardsTreeList>*>(font), nullptr);
  auto* nested = dynamic_cast<TBackwardsTreeList*>(font->Properties());
  ASSERT_NE(nested, nullptr);
  EXPECT_EQ(nested->Made, 4);
  EXPECT_EQ(nested->Count(), 3); // Name filtered out here too
  EXPECT_EQ(NamesOf(*nested), (std::vector<String>{u"Style", u"Size", u"Color"}));
  EXPECT_NE(dynamic_cast<TOwnListProperty<TBackwardsTreeList>*>(nested->Properties(0)), nullptr);
  EXPECT_NE(dynamic_cast<TBackwardsTreeList*>(list.FindProperty(u"BorderIcons")->Properties()), nullptr);
}

} // namespace
