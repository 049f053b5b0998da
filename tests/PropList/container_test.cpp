// Containers held by value: a sequence or a map property expands into element items "[0]",
// "[1]" or "[key]", made when first reached, read and written through the element type's codec,
// resized through the property API, and given a text of element texts that reads back.
#include <gtest/gtest.h>

#include "PropList/property_list.h"
#include "container_fixtures.h"
#include "support/string_printer.h"

namespace {

using namespace platform;
using namespace proplist;
using containers::Inventory;

class Containers : public ::testing::Test {
protected:
  void SetUp() override { List.SetInstance(Instance.get()); }
  TProperty& At(StringView path) {
    TProperty* p = List.FindProperty(path);
    if (!p) throw Exception(u"no property " + String(path));
    return *p;
  }

  Inventory Record;
  std::unique_ptr<TRecordObject> Instance = InstanceOf(Record);
  TPropertyList List{nullptr};
};

// One row per container and element kind: the container's type and text, one element's
// text, and the container's text once that element is written.
struct TKindRow {
  const char16_t* Path;
  TTypeKind Kind;
  const char16_t* TypeName;
  int32_t Count;
  const char16_t* Text;
  const char16_t* Element;
  const char16_t* ElementText;
  const char16_t* Written;
  const char16_t* TextAfter;
};

void PrintTo(const TKindRow& row, std::ostream* os) { *os << ToUtf8(row.Path); }

class ContainerKinds : public Containers, public ::testing::WithParamInterface<TKindRow> {};

TEST_P(ContainerKinds, ElementItems_ReadAndWriteThroughTheElementCodec) {
  const TKindRow& row = GetParam();
  TProperty& container = At(row.Path);
  EXPECT_EQ(container.TypeKind(), row.Kind);
  EXPECT_EQ(container.TypeName(), row.TypeName);
  EXPECT_TRUE(container.IsContainer());
  ASSERT_EQ(container.Properties()->Count(), row.Count);
  EXPECT_EQ(container.GetAsString(), row.Text);
  TProperty& element = At(String(row.Path) + row.Element);
  EXPECT_EQ(element.Name(), row.Element);
  EXPECT_EQ(element.FullName(), String(row.Path) + row.Element);
  EXPECT_EQ(element.OwnerProperty(), &container);
  EXPECT_EQ(element.GetAsString(), row.ElementText);
  element.SetAsString(row.Written);
  EXPECT_EQ(container.GetAsString(), row.TextAfter);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, ContainerKinds,
    ::testing::Values(
        TKindRow{u"Weights", tkDynArray, u"vector<Single>", 3, u"[1.5, 2, 3]", u"[1]", u"2", u"4.25",
                 u"[1.5, 4.25, 3]"},
        TKindRow{u"Tags", tkDynArray, u"vector<UTF8String>", 2, u"[\"red\", \"big, heavy\"]", u"[1]", u"big, heavy",
                 u"sm\"all", u"[\"red\", \"sm\\\"all\"]"},
        TKindRow{u"Color", tkArray, u"array<Single, 4>", 4, u"[0, 0.5, 1, 1]", u"[3]", u"1", u"0.25",
                 u"[0, 0.5, 1, 0.25]"},
        TKindRow{u"Queue", tkDynArray, u"deque<Integer>", 2, u"[7, 8]", u"[0]", u"7", u"-1", u"[-1, 8]"},
        TKindRow{u"Slots", tkDynArray, u"vector<TSlot>", 2, u"[slFeet, slHead]", u"[1]", u"slHead", u"slBody",
                 u"[slFeet, slBody]"},
        TKindRow{u"Stats", tkDynArray, u"map<UTF8String, Integer>", 2, u"[\"health\": 3, \"mana\": 5]",
                 u"[mana]", u"5", u"6", u"[\"health\": 3, \"mana\": 6]"},
        TKindRow{u"Names", tkDynArray, u"unordered_map<Integer, string>", 2, u"[10: \"ten\", 9: \"nine\"]", u"[9]",
                 u"nine", u"neuf", u"[10: \"ten\", 9: \"neuf\"]"},
        TKindRow{u"Small", tkDynArray, u"SmallList<SmallInt>", 1, u"[4]", u"[0]", u"4", u"5", u"[5]"},
        TKindRow{u"Scores", tkDynArray, u"vector<Integer>", 2, u"[10, 20]", u"[1]", u"20", u"30", u"[10, 30]"}));

} // namespace
