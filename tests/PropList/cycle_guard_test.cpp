/*
 * Builds property trees over linked objects and checks where nested expansion stops. An object
 * that is already being expanded higher up on the same path gets an empty nested list, while the
 * same object reached by a separate path is expanded again. The tests wire the links before
 * SetInstance, because that call builds the tree which the dotted look-ups then read.
 */
#include <gtest/gtest.h>

#include <array>

#include "support/fixtures.h"
#include "support/string_printer.h"

namespace {

using namespace platform;
using namespace proplist;
using namespace fixtures;

TEST(CycleGuard, MutualReferences_StopAtTheObjectAlreadyOnThePath) {
  TLinkPair pair(nullptr);
  TPropertyList list(nullptr);
  list.SetInstance(&pair);

  const TProperty* partner = list.FindProperty(u"First.Partner");
  ASSERT_NE(partner, nullptr);
  EXPECT_EQ(partner->Properties()->Instance(), &pair.FSecondLink);
  EXPECT_EQ(list.FindProperty(u"First.Partner.Weight")->Instance(), &pair.FSecondLink);
  const TProperty* back = list.FindProperty(u"First.Partner.Partner");
  ASSERT_NE(back, nullptr);
  // The back reference is still listed as a property; only its nested list has no instance and no
  // items, so a path can end here but not go deeper.
  EXPECT_EQ(back->Properties()->Instance(), nullptr);
  EXPECT_EQ(back->Properties()->Count(), 0);
  EXPECT_EQ(list.FindProperty(u"First.Partner.Partner.Weight"), nullptr);

  EXPECT_EQ(list.FindProperty(u"Second.Partner.Weight")->Instance(), &pair.FFirstLink);
  EXPECT_EQ(list.FindProperty(u"Second.Partner.Partner")->Properties()->Count(), 0);
}

TEST(CycleGuard, SelfReference_LeavesTheNestedListEmpty) {
  TLinkPair pair(nullptr);
  pair.FFirstLink.FPartner = &pair.FFirstLink;
  TPropertyList list(nullptr);
  list.SetInstance(&pair);
  EXPECT_EQ(list.FindProperty(u"First.Partner")->Properties()->Count(), 0);
  EXPECT_NE(list.FindProperty(u"First.Weight"), nullptr);
}

TEST(CycleGuard, SameObjectOnTwoPaths_IsExpandedOnBoth) {
  TLinkPair pair(nullptr);
  // Cuts the way back to FFirstLink, so that the repeated object is the one thing under test.
  pair.FSecondLink.FPartner = nullptr;
  pair.FSecond = &pair.FSecondLink; // First.Partner and Second are one object, no cycle
  TPropertyList list(nullptr);
  list.SetInstance(&pair);
  EXPECT_EQ(list.FindProperty(u"First.Partner.Weight")->Instance(), &pair.FSecondLink);
  EXPECT_EQ(list.FindProperty(u"Second.Weight")->Instance(), &pair.FSecondLink);
}

TEST(CycleGuard, LongChainWithoutCycle_IsExpandedToTheEnd) {
  std::array<TLink, 12> chain;
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) chain[i].FPartner = &chain[i + 1];
  TLinkPair pair(nullptr);
  pair.FFirst = &chain[0];
  TPropertyList list(nullptr);
  list.SetInstance(&pair);
  String path = u"First";
  // First is chain[0] at level 0 and each of the 11 added segments goes one link and one level
  // deeper, reaching chain[11] at level 11; its Weight is then at level 12, the chain's size.
  for (std::size_t i = 1; i < chain.size(); ++i) path += u".Partner";
  const TProperty* last = list.FindProperty(path + u".Weight");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->Instance(), &chain.back());
  EXPECT_EQ(last->Level(), static_cast<int32_t>(chain.size()));
}

} // namespace
