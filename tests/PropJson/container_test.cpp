// Containers in JSON: sequences as arrays, maps as objects keyed by their key texts, every
// element written whatever it holds; reading replaces a container whole, through its setter
// when it has one, and a failure anywhere leaves every container as it was.

#include <gtest/gtest.h>

#include "PropJson/json_error.h"
#include "PropJson/json_reader.h"
#include "PropJson/json_schema.h"
#include "PropJson/json_writer.h"
#include "nlohmann/json.hpp"
#include "store.h"
#include "support/string_printer.h"

namespace {

using namespace propjson;
using jsoncontainers::TStore;

// Compares every container but Tags, whose elements are pointers and are checked by their own
// test.
void ExpectSame(const TStore& a, const TStore& b) {
  EXPECT_EQ(a.Weights, b.Weights);
  EXPECT_EQ(a.Fixed, b.Fixed);
  // The loop indexes both vectors by the size of the first, so unequal sizes must end the
  // comparison here. The assertion leaves only this function; the calling test goes on.
  ASSERT_EQ(a.Items.size(), b.Items.size());
  for (std::size_t i = 0; i < a.Items.size(); ++i) {
    EXPECT_EQ(a.Items[i].Name, b.Items[i].Name);
    EXPECT_EQ(a.Items[i].Weight, b.Items[i].Weight);
  }
  EXPECT_EQ(a.Grid, b.Grid);
  EXPECT_EQ(a.Stats, b.Stats);
  EXPECT_EQ(a.FScores, b.FScores);
}

TEST(JsonContainers, SequencesAreArraysAndMapsObjects) {
  // The expected texts below are the values a new store holds, which makes them depend on its
  // defaults.
  const TStore store;
  const std::string json = WriteJson(store, {.ChangedOnly = true});
  // ChangedOnly leaves out a property without a value, but not an element: the 0 in Weights, the 0
  // under health and the empty second row of Grid are all written. Dropping them would shift the
  // later elements or lose a key.
  for (const char* member :
       {"\"Weights\": [\n    1.5,\n    0,\n    3\n  ]", "\"Stats\": {\n    \"health\": 0,\n    \"mana\": 5\n  }",
        "\"Grid\": [\n    [\n      1,\n      2\n    ],\n    []\n  ]",
        "\"Items\": [\n    {\n      \"Name\": \"rope\",\n      \"Weight\": 1\n    }\n  ]"})
    EXPECT_NE(json.find(member), std::string::npos) << member << " in\n" << json;
  TStore empty;
  empty.Weights.clear();
  EXPECT_NE(WriteJson(empty).find("\"Weights\": []"), std::string::npos);
  EXPECT_EQ(WriteJson(empty, {.ChangedOnly = true}).find("Weights"), std::string::npos)
      << "with ChangedOnly an empty container is left out, as an empty value is";
}

TEST(JsonContainers, TheSchemaGivesArraysItemsAndMapsValues) {
  const nlohmann::json schema = nlohmann::json::parse(JsonSchema(platform::ClassOf<TStore>()));
  const nlohmann::json& store = schema["$defs"]["TStore"]["properties"];
  // Compared as a whole object, so the schema of Weights may hold no keys besides these two.
  EXPECT_EQ(store["Weights"], (nlohmann::json{{"type", "array"}, {"items", {{"type", "number"}}}}));
  // Equal bounds state the exact length, the same rule by which the reader refuses a Fixed of two
  // elements.
  EXPECT_EQ(store["Fixed"]["minItems"], 3);
  EXPECT_EQ(store["Fixed"]["maxItems"], 3);
  EXPECT_EQ(store["Items"]["items"]["$ref"], "#/$defs/Item");
  EXPECT_EQ(store["Grid"]["items"]["type"], "array");
  EXPECT_EQ(store["Stats"]["additionalProperties"]["type"], "integer");
}

class JsonContainerRoundTrip : public ::testing::TestWithParam<bool> {};

TEST_P(JsonContainerRoundTrip, ReadsBackWholeAndWritesTheSameBytes) {
  const TJsonOptions options{.ChangedOnly = GetParam()};
  TStore source;
  // A new store has three weights and this one two, so elements kept from the fresh store would
  // show. The values are picked for their edges: zeros, an empty row, an empty name, an empty map
  // key, and a name with quotes and a comma. No container as a whole is empty, since ChangedOnly
  // would leave it out.
  source.Weights = {0, -2.5f};
  source.Fixed = {7, 0, -1};
  source.Items = {{"a", 0}, {"b, \"c\"", 2}, {"", 0.5}};
  source.Grid = {{}, {3}, {4, 5, 6}};
  source.Stats = {{"z", 1}, {"a b", 0}, {"", 2}};
  source.FScores = {0, 3};
  const std::string json = WriteJson(source, options);
  TStore fresh;
  ReadJson(fresh, json, options);
  ExpectSame(fresh, source);
  EXPECT_EQ(WriteJson(fresh, options), json);
}

INSTANTIATE_TEST_SUITE_P(Values, JsonContainerRoundTrip, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ChangedOnly" : "Every"; });

// An element that points to an object is read into that object, which a failure puts back too.
TEST(JsonContainers, ObjectsElementsPointToAreWrittenIntoAndPutBack) {
  jsoncontainers::TTag first;
  jsoncontainers::TTag second;
  TStore store;
  // The store holds the addresses of these local tags, so reads through it can be checked on the
  // tags themselves.
  store.Tags = {&first, &second};
  ReadJson(store, R"({"Tags": [{"Size": 4}, {"Size": 5}]})");
  EXPECT_EQ(first.Size, 4);
  EXPECT_EQ(second.Size, 5);
  // The 7 is a good value and the fault lies in the element after it. Finding 4 again shows that
  // restoring reaches into the objects and does not stop at the list of pointers.
  EXPECT_THROW(ReadJson(store, R"({"Tags": [{"Size": 7}, {"Size": "big"}]})"), EJsonError);
  EXPECT_EQ(first.Size, 4);
  // The same two addresses in the same order: the elements were not replaced by other objects.
  EXPECT_EQ(store.Tags, (std::vector<jsoncontainers::TTag*>{&first, &second}));
  // An element that points to nothing is null, which leaves an element as it is; no object
  // is made for one that points to nothing.
  store.Tags = {nullptr, &first};
  const std::string json = WriteJson(store);
  EXPECT_NE(json.find("\"Tags\": [\n    null,\n    {\n      \"Size\": 4\n    }\n  ]"), std::string::npos) << json;
  jsoncontainers::TTag other;
  TStore into;
  // Elements are matched by position. The null in first place leaves second at 5, and the object
  // in second place, written from first, gives other its 4.
  into.Tags = {&second, &other};
  ReadJson(into, json);
  EXPECT_EQ(second.Size, 5);
  EXPECT_EQ(other.Size, 4);
  TStore fresh;
  try {
    // A new store has no tags, so neither element has an object to be read into. The null at 0
    // passes, as it asks for none; the object at 1 is refused, which is why the pointer is
    // /Tags/1.
    ReadJson(fresh, json);
    ADD_FAILURE() << "an element without an object took one";
  } catch (const EJsonError& e) {
    EXPECT_EQ(e.Pointer(), u"/Tags/1");
  }
  // The list must be empty again, not left with the null that was accepted.
  EXPECT_TRUE(fresh.Tags.empty());
}

struct TContainerFault {
  const char* Json;
  const char* Pointer;
  const char* Reason;
};

class JsonContainerFaults : public ::testing::TestWithParam<TContainerFault> {};

// Each document changes containers before its fault; none of the changes stays.
TEST_P(JsonContainerFaults, NamesThePointerAndLeavesEveryContainerAsItWas) {
  TStore store;
  // A second new store serves as the picture of the first, as both start from the same defaults.
  const TStore before;
  try {
    ReadJson(store, GetParam().Json);
    ADD_FAILURE() << "read: " << GetParam().Json;
  } catch (const EJsonError& e) {
    EXPECT_EQ(platform::ToUtf8(e.Pointer()), GetParam().Pointer);
    EXPECT_NE(platform::ToUtf8(e.Message()).find(GetParam().Reason), std::string::npos)
        << platform::ToUtf8(e.Message());
  }
  ExpectSame(store, before);
}

// Pointers go down to the element at fault, counted from 0: /Grid/1/1 is the second number of the
// second row. The exception is Scores, where the refusal concerns the container as a whole and the
// pointer stops at it. A repeated map key is refused at that key, even though a map could simply
// have kept one of the two values.
INSTANTIATE_TEST_SUITE_P(
    Errors, JsonContainerFaults,
    ::testing::Values(
        TContainerFault{R"({"Weights": [1], "Stats": [1, 2]})", "/Stats", "expected an object, found an array"},
        TContainerFault{R"({"Stats": {"x": 1}, "Weights": {"0": 1}})", "/Weights", "expected an array"},
        TContainerFault{R"({"Weights": [], "Fixed": [1, 2]})", "/Fixed", "expected 3 elements, found 2"},
        TContainerFault{R"({"Grid": [[1], [2, "x"]]})", "/Grid/1/1", "cannot take"},
        TContainerFault{R"({"Items": [{"Name": "a"}, {"Weight": "heavy"}]})", "/Items/1/Weight", "cannot take"},
        TContainerFault{R"({"Items": [{"Size": 1}]})", "/Items/0/Size", "Item has no property 'Size'"},
        TContainerFault{R"({"Weights": [2], "Scores": [1, -1]})", "/Scores", "A score is never negative"},
        TContainerFault{R"({"Stats": {"a": 1, "a": 2}})", "/Stats/a", "a"}));

} // namespace
