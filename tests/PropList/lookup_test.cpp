/*
 * Looks up properties by dotted path, name, position and pointer, with most of the weight on
 * malformed input. A path must match whole names with case, segment by segment, and a miss gives
 * null or -1 rather than an exception. The path rows run against a sample tree; the remaining
 * look-ups run against that tree's list and an empty list alike.
 */
#include <gtest/gtest.h>

#include <limits>

#include "support/fixtures.h"
#include "support/string_printer.h"

namespace {

using namespace platform;
using namespace proplist;
using namespace fixtures;

struct PathRow {
  String Path;
  const char16_t* Found; // the full name of the property found, or null for none
};

// Short and printable, as the row's test name: control characters become "?" and long
// paths are cut.
void PrintTo(const PathRow& row, std::ostream* os) {
  // A path of 1000 letters is shown as its first 24 and three dots.
  String shown = row.Path.size() > 24 ? row.Path.substr(0, 24) + u"..." : row.Path;
  for (char16_t& c : shown)
    if (c < u' ') c = u'?';
  *os << '"' << ToUtf8(shown) << '"';
}

class FindProperty : public ::testing::TestWithParam<PathRow> {
protected:
  // Built anew for each row, as the test framework makes a fresh fixture object per test.
  SampleTree Tree;
};

TEST_P(FindProperty, Path_FindsThePropertyOrNull) {
  const PathRow& row = GetParam();
  const TProperty* found = Tree.List.FindProperty(row.Path);
  if (!row.Found) {
    // The message is evaluated only when the check fails, and found is then not null, so the call
    // on it is valid.
    EXPECT_EQ(found, nullptr) << ToUtf8(found->FullName());
  } else {
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->FullName(), StringView(row.Found));
  }
}

// Empty segments are not skipped, so Font..Size finds nothing rather than Font.Size. The last row
// passes a length of 6 to keep the null character in the text: it must not match Width, as it
// would if the comparison stopped at the null.
INSTANTIATE_TEST_SUITE_P(SampleForm, FindProperty,
                         ::testing::Values(PathRow{u"Width", u"Width"}, PathRow{u"Font.Size", u"Font.Size"},
                                           PathRow{u"Font.Style.fsBold", u"Font.Style.fsBold"},
                                           PathRow{u"BorderIcons.biHelp", u"BorderIcons.biHelp"},
                                           PathRow{u"Data.Type", u"Data.Type"}, PathRow{u"", nullptr},
                                           PathRow{u".", nullptr}, PathRow{u"..", nullptr}, PathRow{u"Font.", nullptr},
                                           PathRow{u".Size", nullptr}, PathRow{u"Font..Size", nullptr},
                                           PathRow{u"Font.Size.", nullptr}, PathRow{u"Font.Size.X", nullptr},
                                           PathRow{u"Font.Style.fsBold.X", nullptr}, PathRow{u"font.size", nullptr},
                                           PathRow{u"Unknown", nullptr}, PathRow{u"Unknown.Size", nullptr},
                                           PathRow{u"TitleFont.Size", nullptr}, PathRow{u"Button.Caption", nullptr},
                                           PathRow{u"Extra.Value", nullptr}, PathRow{String(1000, u'W'), nullptr},
                                           PathRow{String(u"Width\0", 6), nullptr}));

TEST(Lookup, BadNamesAndIndexes_GiveNullOrMinusOne) {
  SampleTree tree;
  TPropertyList empty(nullptr);
  for (const TPropertyList* list : {&tree.List, &empty}) {
    // Font.Size exists as a path, but IndexOfName takes one name and does not split at dots; that
    // is left to FindProperty.
    for (StringView name : {StringView(u""), StringView(u"."), StringView(u"Font.Size"), StringView(u"width")})
      EXPECT_EQ(list->IndexOfName(name), -1) << ToUtf8(name);
    // Count is the first position past the end; for the empty list that is 0.
    for (int32_t index : {-1, list->Count(), std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()})
      EXPECT_EQ(list->Properties(index), nullptr) << index;
    EXPECT_EQ(list->IndexOf(nullptr), -1);
  }
  TFont font;
  // Made without an owning list, so it is a real property that no list holds.
  auto stranger = TProperty::Create(nullptr, nullptr, &font, nullptr, nullptr);
  EXPECT_EQ(tree.List.IndexOf(stranger.get()), -1);
}

} // namespace
