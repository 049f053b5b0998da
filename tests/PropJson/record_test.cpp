// Records held by value as nested JSON objects: a field written in place, a record behind a
// getter read, changed and written back through its setter, a read-only record left out, and
// a refusal deep inside a record that leaves the whole scene as it was.

#include <gtest/gtest.h>

#include "PropJson/json_error.h"
#include "PropJson/json_reader.h"
#include "PropJson/json_writer.h"
#include "scene.h"
#include "support/string_printer.h"

namespace {

using namespace propjson;
using jsonscene::TScene;
using platform::ToUtf8;

// Writes the fields directly instead of calling SetMaterial, so MaterialWrites stays 0. Layer and
// two of the three Tint members keep their initial values, which lets a test see whether a partly
// changed record is written whole.
void Change(TScene& scene) {
  scene.FOrigin = {1.5, -2, 0.1};
  scene.FMaterial.Name = u"steel";
  scene.FMaterial.Blend = jsonscene::bmAdd;
  scene.FMaterial.Tint.Z = 0.25;
}

TEST(JsonRecords, WritesRecordsAsNestedObjects) {
  TScene scene;
  Change(scene);
  // Changed-only mode decides on a record as a whole: Material differs in three places, yet Layer
  // 0 and Tint.X 1 are written with it. Icons, Level and Weight still hold their initial values
  // and appear as well. Members come sorted by name, not in the order of publication.
  EXPECT_EQ(WriteJson(scene, {.ChangedOnly = true}), R"({
  "Icons": ["biSystemMenu"],
  "Level": 3,
  "Material": {
    "Blend": "bmAdd",
    "Layer": 0,
    "Name": "steel",
    "Tint": {
      "X": 1,
      "Y": 1,
      "Z": 0.25
    }
  },
  "Origin": {
    "X": 1.5,
    "Y": -2,
    "Z": 0.1
  },
  "Weight": 1
}
)");
}

class JsonRecordRoundTrip : public ::testing::TestWithParam<bool> {};

TEST_P(JsonRecordRoundTrip, ReadsBackThroughTheSetterAndWritesTheSameBytes) {
  const TJsonOptions options{.ChangedOnly = GetParam()};
  TScene source;
  Change(source);
  const std::string json = WriteJson(source, options);
  EXPECT_EQ(json.find("Anchor"), std::string::npos) << "a read-only record is not written";
  TScene fresh;
  ReadJson(fresh, json, options);
  // Only SetMaterial raises this counter and a new scene starts at 0, so a count above 0 proves
  // that the reader went through the setter.
  EXPECT_GT(fresh.MaterialWrites, 0);
  EXPECT_EQ(fresh.FMaterial.Name, u"steel");
  EXPECT_EQ(fresh.FMaterial.Blend, jsonscene::bmAdd);
  EXPECT_EQ(fresh.FMaterial.Tint.Z, 0.25);
  // 0.1 has no exact binary form; exact equality holds only if the text has enough digits to give
  // back the same double.
  EXPECT_EQ(fresh.FOrigin.Z, 0.1);
  EXPECT_EQ(WriteJson(fresh, options), json);
}

INSTANTIATE_TEST_SUITE_P(Values, JsonRecordRoundTrip, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ChangedOnly" : "Every"; });

struct TRecordFault {
  const char* Json;
  const char* Pointer;
  const char* Reason;
};

class JsonRecordFaults : public ::testing::TestWithParam<TRecordFault> {};

// Each document sets values before the fault; none of them stays.
TEST_P(JsonRecordFaults, NamesThePointerAndLeavesTheSceneAsItWas) {
  TScene scene;
  Change(scene);
  const std::string before = WriteJson(scene);
  const int32_t writes = scene.MaterialWrites;
  // Success takes the ADD_FAILURE path, so a document that is wrongly accepted fails the test even
  // if it changes nothing.
  try {
    ReadJson(scene, GetParam().Json);
    ADD_FAILURE() << "read: " << GetParam().Json;
  } catch (const EJsonError& e) {
    EXPECT_EQ(ToUtf8(e.Pointer()), GetParam().Pointer);
    EXPECT_NE(ToUtf8(e.Message()).find(GetParam().Reason), std::string::npos) << ToUtf8(e.Message());
  }
  EXPECT_EQ(WriteJson(scene), before);
  EXPECT_EQ(scene.FMaterial.Name, u"steel");
  // Not an equality: SetMaterial counts calls that it refuses too, and undoing earlier changes may
  // call it again.
  EXPECT_GE(scene.MaterialWrites, writes);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, JsonRecordFaults,
    ::testing::Values(
        TRecordFault{R"({"Origin": {"X": 9}, "Material": {"Tint": {"Y": 4}, "Name": "lead"}})", "/Material/Name",
                     "Lead is no material"},
        TRecordFault{R"({"Material": {"Layer": 4, "Tint": {"X": 3}}, "Material2": 1})", "/Material2", "no property"},
        TRecordFault{R"({"Material": {"Layer": 11}})", "/Material/Layer", "0 to 10"},
        TRecordFault{R"({"Origin": {"X": 2}, "Anchor": {"X": 1}})", "/Anchor", "read-only"},
        TRecordFault{R"({"Origin": [1, 2, 3]})", "/Origin", "expected an object, found an array"},
        TRecordFault{R"({"Material": {"Tint": {"W": 1}}})", "/Material/Tint/W", "Vec3 has no property 'W'"}));

} // namespace
