/*
 * Tests the search for a likely intended name when a text matches none exactly. Each candidate is
 * passed to Consider, after which Name gives the closest one kept and Suggestion turns it into the
 * end of an error message. Both are empty when nothing is close enough.
 */
#include <gtest/gtest.h>

#include "platform/text/nearest_name.h"
#include "support/string_printer.h"

namespace platformtest {
namespace {

using namespace platform;

struct NearestRow {
  const char16_t* Text;
  const char16_t* Expected; // empty: no name is close
};

// Lets gtest show the text itself when a parameterized case fails.
std::ostream& operator<<(std::ostream& os, const NearestRow& row) { return os << ToUtf8(row.Text); }

class NearestName : public ::testing::TestWithParam<NearestRow> {};

TEST_P(NearestName, KeepsTheNearestCloseNameLetterCaseIgnored) {
  TNearestName nearest(GetParam().Text);
  for (const char16_t* name : {u"bsNone", u"bsSingle", u"bsSizeable", u"bsDialog", u"bsToolWindow", u"bsSizeToolWin"})
    nearest.Consider(name);
  EXPECT_EQ(nearest.Name(), String(GetParam().Expected));
  // For the text bsNon this gives "; did you mean bsNone?".
  EXPECT_EQ(nearest.Suggestion(), nearest.Name().empty() ? String() : u"; did you mean " + nearest.Name() + u"?");
}

INSTANTIATE_TEST_SUITE_P(Texts, NearestName,
                         ::testing::Values(NearestRow{u"bsSingel", u"bsSingle"},    // neighbours swapped
                                           NearestRow{u"BSDIALOGUE", u"bsDialog"},  // two letters more, another case
                                           NearestRow{u"bsNon", u"bsNone"},         // one letter less
                                           NearestRow{u"bsSizable", u"bsSizeable"}, // a letter left out
                                           NearestRow{u"bsSingle", u""},            // the same name is no suggestion
                                           NearestRow{u"bs", u""},                  // too far from every name
                                           NearestRow{u"xxxxxxxx", u""}, NearestRow{u"", u""}));

TEST(NearestNameLimits, HugeTextsAndEmptyNamesAreNeverCompared) {
  // The second candidate is short while the text is huge, so the text's own length must be enough
  // to rule out a comparison.
  TNearestName huge(String(100000, u'b'));
  huge.Consider(String(300, u'b'));
  huge.Consider(u"bbbb");
  EXPECT_TRUE(huge.Name().empty());
  TNearestName empty(u"a");
  // Only one letter separates the two, yet an empty name is not worth suggesting.
  empty.Consider(u"");
  EXPECT_TRUE(empty.Name().empty());
}

} // namespace
} // namespace platformtest
