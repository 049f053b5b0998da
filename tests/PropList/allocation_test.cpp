/*
 * Proves that reading names and looking up paths allocates nothing, by taking the allocation count
 * on both sides of a measured stretch. Strings are prepared before the stretch and the checks
 * follow it, because both may allocate.
 */
#include <gtest/gtest.h>

#include "support/allocation_counter.h"
#include "support/fixtures.h"
#include "support/string_printer.h"

namespace {

using namespace platform;
using namespace proplist;
using namespace fixtures;

TEST(Allocation, NamesIndexOfNameAndFindPropertyOfAnExistingPath_AllocateNothing) {
  SampleTree tree;
  const TPropertyList& list = tree.List;
  const TProperty& icons = tree.At(u"BorderIcons");
  const String last(list.Properties(list.Count() - 1)->Name());
  const String path = u"Font.Style.fsItalic";

  const long before = AllocationCount();
  // Adding up the lengths gives the reads a result that is checked later.
  std::size_t letters = 0;
  for (int32_t i = 0; i < list.Count(); ++i)
    letters += list.Properties(i)->Name().size() + list.Properties(i)->TypeName().size();
  for (int32_t i = 0; i < icons.Properties()->Count(); ++i) letters += icons.Properties()->Properties(i)->Name().size();
  const int32_t index = list.IndexOfName(last);
  const TProperty* found = list.FindProperty(path);
  // Fails only at the last name, so the miss walks as deep as the hit.
  const TProperty* missing = list.FindProperty(u"Font.Style.fsNothing");
  const long after = AllocationCount();

  EXPECT_EQ(after - before, 0);
  EXPECT_GT(letters, 0u);
  EXPECT_EQ(index, list.Count() - 1);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Name(), u"fsItalic");
  EXPECT_EQ(missing, nullptr);
}

} // namespace
