/*
 * Checks the text that WriteProperties and WriteRootForm make from a property list, and the
 * exceptions they raise. PairTree and SampleTree supply complete lists, while the last test builds
 * lists that lack an instance or a root. WriteProperties gives bare path lines; WriteRootForm puts
 * them inside an object block.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PropList/property_writer.h"
#include "platform/forms/form_writer.h"
#include "support/fixtures.h"
#include "support/string_printer.h"

namespace propertywritertest {

using namespace platform;
using namespace proplist;
using fixtures::PropertyAt;

// A TLinkPair named lnkPair and its property tree.
struct PairTree {
  PairTree() {
    Pair.SetName(u"lnkPair");
    // Both are needed: the instance supplies the properties, and writing without a root raises, as
    // the last test shows.
    List.SetRoot(&Pair);
    List.SetInstance(&Pair);
  }
  fixtures::TLinkPair Pair{nullptr};
  TPropertyList List{nullptr};
};

TEST(PropertyWriter, WriteProperties_NamesEveryListByItsPathAndCutsCyclesAsTheTree) {
  PairTree tree;
  EXPECT_EQ(WriteProperties(tree.List),
            u"First.Partner.Weight = 2\nFirst.Weight = 1\nSecond.Partner.Weight = 1\nSecond.Weight = 2\n");
  EXPECT_EQ(WriteProperties(*PropertyAt(tree.List, u"First").Properties()),
            u"First.Partner.Weight = 2\nFirst.Weight = 1\n");
  // The tree leaves First.Partner.Partner empty: First is being expanded above it.
  EXPECT_EQ(WriteProperties(*PropertyAt(tree.List, u"First.Partner").Properties()), u"First.Partner.Weight = 2\n");
}

TEST(PropertyWriter, WriteRootForm_IndentsTheRootsStatements) {
  PairTree tree;
  // Although the list of Second is passed, the whole root is written, First included.
  EXPECT_EQ(WriteRootForm(*PropertyAt(tree.List, u"Second").Properties()),
            u"object lnkPair: TLinkPair\n  First.Partner.Weight = 2\n  First.Weight = 1\n"
            u"  Second.Partner.Weight = 1\n  Second.Weight = 2\nend\n");
}

TEST(PropertyWriter, WriteProperties_RaisesNamingThePathBelowTheTopInstance) {
  fixtures::SampleTree tree;
  tree.Form.SetName(u"frmSample");
  tree.Form.FFont->FSize = 12;
  EXPECT_NE(WriteProperties(*tree.At(u"Font").Properties()).find(u"Font.Size = 12\n"), String::npos);
  tree.Form.FScale = std::numeric_limits<double>::infinity();
  try {
    WriteProperties(tree.List);
    FAIL();
  } catch (const EFormWriteError& e) {
    // The infinite Scale is what gets refused. The path starts with the form's name, hence SetName
    // above.
    EXPECT_EQ(e.Path(), u"frmSample.Scale");
  }
}

TEST(PropertyWriter, WriteProperties_WithoutInstanceIsEmptyAndWithoutRootRaises) {
  TPropertyList empty(nullptr);
  // This list has no root either, but the missing instance decides first.
  EXPECT_EQ(WriteProperties(empty), u"");
  fixtures::TLinkPair pair(nullptr);
  TPropertyList rootless(nullptr);
  rootless.SetInstance(&pair);
  EXPECT_THROW(WriteProperties(rootless), Exception);
  EXPECT_THROW(WriteRootForm(rootless), Exception);
}

} // namespace propertywritertest
