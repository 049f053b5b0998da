// JsonSchema: what WriteJson writes is valid against the schema of its class, checked by an
// independent validator (python3-jsonschema, tests/PropJson/validate_json.py), and a document
// that breaks one of the schema's rules is not.

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PropJson/json_schema.h"
#include "PropJson/json_writer.h"
#include "json_world.h"
#include "nlohmann/json.hpp"
#include "platform/objects/record.h"
#include "scene.h"
#include "store.h"
#include "support/enum_shapes.h"
#include "support/string_printer.h"

namespace shapes {

// Enumerations of every shape and a flag set, for their schema.
class TSchemaShapes : public platform::TPersistent {
  PLATFORM_CLASS(TSchemaShapes, platform::TPersistent)
public:
  Gaps16 FGaps = gC;
  Signed64 FSigned = Signed64::Neg;
  Unsigned64 FUnsigned = Unsigned64::Top;
  // Two flags at once, so the written value is more than a single name.
  game::RenderFlags FFlags = game::RenderFlags::CastShadow | game::RenderFlags::Hidden;
};

PLATFORM_PUBLISH(TSchemaShapes, .Property<&TSchemaShapes::FGaps>(u"Gaps")
                                    .Property<&TSchemaShapes::FSigned>(u"Signed")
                                    .Property<&TSchemaShapes::FUnsigned>(u"Unsigned")
                                    .Property<&TSchemaShapes::FFlags>(u"Flags"))

} // namespace shapes

namespace {

using namespace propjson;
using jsonscene::TScene;

// What the validator says of each document: "valid" or "invalid: ..." per line, or why it
// could not run.
std::vector<std::string> Validate(const std::string& schema, const std::vector<std::string>& documents) {
  // This is a prefix for file names, not a directory. The process id keeps test processes that run
  // at the same time from overwriting each other's files; calls within one process reuse the names
  // one after another.
  const std::string dir = ::testing::TempDir() + "json_schema_" + std::to_string(::getpid()) + "_";
  const auto save = [&](const std::string& name, const std::string& text) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the validator is started. Binary mode keeps the bytes as WriteJson made them.
    std::ofstream(dir + name, std::ios::binary) << text;
    return dir + name;
  };
  // The validator macro has to expand to a string literal, since it is joined with the literals on
  // both sides. The schema goes first, then the documents.
  std::string command = "python3 " PROPTREE_JSON_VALIDATOR " " + save("schema.json", schema);
  // The order of the arguments matters: ExpectValid takes line i of the output as the verdict on
  // document i.
  for (std::size_t i = 0; i < documents.size(); ++i)
    command += " " + save("document" + std::to_string(i) + ".json", documents[i]);
  std::vector<std::string> files{dir + "schema.json"};
  for (std::size_t i = 0; i < documents.size(); ++i) files.push_back(dir + "document" + std::to_string(i) + ".json");
  std::vector<std::string> lines;
  FILE* pipe = ::popen(command.c_str(), "r");
  // The reason comes back as the only line. It is not "valid", so a caller that expects one
  // document still fails on the text.
  if (!pipe) return {"could not run " + command};
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) {
    std::string line = buffer;
    // fgets keeps the newline, which would spoil the comparison with "valid"; the last line may
    // come without one.
    if (!line.empty() && line.back() == '\n') line.pop_back();
    lines.push_back(line);
  }
  ::pclose(pipe);
  // The files go only after pclose, which waits for the validator to end, so it never loses a file
  // it has yet to read.
  for (const std::string& file : files) std::filesystem::remove(file);
  return lines;
}

void ExpectValid(const std::string& schema, const std::vector<std::string>& documents) {
  const std::vector<std::string> result = Validate(schema, documents);
  // The count is asserted before the loop indexes the result, because a validator that could not
  // run may give fewer lines than documents. ASSERT_EQ returns from this helper only; the calling
  // test goes on.
  ASSERT_EQ(result.size(), documents.size()) << (result.empty() ? std::string() : result.front()) << "\n" << schema;
  for (std::size_t i = 0; i < documents.size(); ++i) EXPECT_EQ(result[i], "valid") << documents[i];
}

TEST(JsonSchema, WhatWriteJsonWritesIsValid) {
  const auto changed = jsontest::ChangedWorld();
  texttest::TTextWorld fresh;
  TScene scene;
  scene.FOrigin = {1, 2, 3};
  scene.FMaterial.Blend = jsonscene::bmMultiply;
  // A changed host and a new one, each in both modes, so the schema has to accept documents that
  // lack members as well as full ones.
  ExpectValid(JsonSchema(texttest::TTextHost::StaticClass()),
              {WriteJson(*changed->Host), WriteJson(*changed->Host, {.ChangedOnly = true}), WriteJson(*fresh.Host),
               WriteJson(*fresh.Host, {.ChangedOnly = true})});
  ExpectValid(JsonSchema(platform::ClassOf<TScene>()),
              {WriteJson(scene), WriteJson(scene, {.ChangedOnly = true}), WriteJson(TScene{})});
  jsoncontainers::TTag tag;
  jsoncontainers::TStore store;
  // An empty map key and a negative number are allowed; the refusal of negatives belongs to
  // Scores, not to Stats.
  store.Stats[""] = -1;
  // A null element beside a real object: the schema for elements of Tags must take both.
  store.Tags = {nullptr, &tag};
  // The last document is written by hand and names just two properties, which shows that none of
  // the others is required and that a map may be empty.
  ExpectValid(JsonSchema(platform::ClassOf<jsoncontainers::TStore>()),
              {WriteJson(store), WriteJson(store, {.ChangedOnly = true}), R"({"Fixed": [1, 2, 3], "Stats": {}})"});
  // Only the number of lines is checked here, one for each document, not what they say.
  EXPECT_EQ(Validate(JsonSchema(platform::ClassOf<jsoncontainers::TStore>()),
                     {R"({"Fixed": [1, 2]})", R"({"Stats": {"a": "b"}})", R"({"Items": [{"Size": 1}]})"})
                .size(),
            3u);
  // A record can be the root of a schema too. Its value is written through InstanceOf, with no
  // object around it.
  jsonscene::Vec3 v{0.5, -1, 1e300};
  ExpectValid(JsonSchema(platform::TypeInfo<jsonscene::Vec3>()), {WriteJson(*platform::InstanceOf(v))});
}

TEST(JsonSchema, EnumerationsOfEveryShapeAndFlagSetsAreValid) {
  shapes::TSchemaShapes object;
  const std::string schema = JsonSchema(platform::ClassOf<shapes::TSchemaShapes>());
  const nlohmann::json properties = nlohmann::json::parse(schema)["$defs"]["TSchemaShapes"]["properties"];
  for (const char* name : {"Gaps", "Signed", "Unsigned", "Flags"}) EXPECT_TRUE(properties.contains(name)) << schema;
  ExpectValid(schema, {WriteJson(object)});
  // One document for each kind of error: an unknown element inside the flag array is reported at
  // its index, /Flags/0, and an unknown enumeration name at the property itself.
  const std::vector<std::string> broken = Validate(schema, {R"({"Flags": ["Visible"]})", R"({"Signed": "Huge"})"});
  // Whole lines are compared, so this depends on the validator's wording and on the order of the
  // names in the schema. The other tests of broken documents compare only the start of the line.
  EXPECT_EQ(broken, (std::vector<std::string>{"invalid: /Flags/0: 'Visible' is not one of ['CastShadow', "
                                              "'EditorOnly', 'Static', 'Hidden']",
                                              "invalid: /Signed: 'Huge' is not one of ['Neg', 'Small', 'Big']"}));
}

// Every variant form is valid, the typed ones included.
TEST(JsonSchema, EveryVariantFormIsValid) {
  std::vector<std::string> documents;
  // FromCurrency takes ten-thousandths, so 5 is 0.0005; the date 46372.5 is noon on 2026-12-16.
  // FromText is given varOleStr to get a string type other than its default.
  for (const platform::Variant& v :
       {platform::Variant(), platform::Variant::Null(), platform::Variant::FromSingle(1.5f),
        platform::Variant::FromCurrency(5), platform::Variant::FromDate(46372.5), platform::Variant::FromByte(1),
        platform::Variant::FromText(u"x", platform::varOleStr), platform::Variant::FromBoolean(false)}) {
    // A new world for each variant keeps the documents independent, while collecting them lets one
    // run of the validator check them all.
    texttest::TTextWorld world;
    world.Host->FValue = v;
    documents.push_back(WriteJson(*world.Host));
  }
  ExpectValid(JsonSchema(texttest::TTextHost::StaticClass()), documents);
}

TEST(JsonSchema, NamesTypesBoundsRangesAndDescriptions) {
  const nlohmann::json schema = nlohmann::json::parse(JsonSchema(platform::ClassOf<TScene>()));
  EXPECT_EQ(schema["$schema"], "https://json-schema.org/draft/2020-12/schema");
  EXPECT_EQ(schema["$ref"], "#/$defs/TScene");
  // The schema is const, and operator[] of a const nlohmann::json does not add a missing key but
  // requires it to exist. A renamed definition therefore breaks these lookups instead of yielding
  // null.
  const nlohmann::json& scene = schema["$defs"]["TScene"]["properties"];
  // The whole object is compared, so an extra keyword fails too. Level declares no range: 0 and
  // 255 are the bounds of uint8_t.
  EXPECT_EQ(scene["Level"], (nlohmann::json{{"type", "integer"}, {"minimum", 0}, {"maximum", 255}}));
  // Here the bounds come from Range(0, 100) in the publication, since a double brings none of its
  // own.
  EXPECT_EQ(scene["Weight"], (nlohmann::json{{"type", "number"}, {"minimum", 0}, {"maximum", 100}}));
  // Origin carries a reference and a description side by side; draft 2020-12 allows other keywords
  // next to $ref.
  EXPECT_EQ(scene["Origin"]["$ref"], "#/$defs/Vec3");
  EXPECT_EQ(scene["Origin"]["description"], "Where the scene starts.");
  // The enumeration lists each element the set can hold, although the scene's set contains only
  // biSystemMenu.
  EXPECT_EQ(scene["Icons"]["items"]["enum"], (nlohmann::json{"biSystemMenu", "biMinimize", "biMaximize", "biHelp"}));
  EXPECT_FALSE(scene.contains("Anchor")) << "a read-only record is not written";
  const nlohmann::json& material = schema["$defs"]["Material"]["properties"];
  EXPECT_EQ(material["Blend"]["enum"], (nlohmann::json{"bmOpaque", "bmAdd", "bmMultiply"}));
  EXPECT_EQ(material["Layer"]["maximum"], 10);
  EXPECT_EQ(material["Layer"]["description"], "Drawn above lower layers.");
  EXPECT_TRUE(schema["$defs"].contains("Vec3"));
}

TEST(JsonSchema, RefusesWhatIsNoClassNorRecord) {
  // An int32_t has type information but no properties to describe; the next line passes a null
  // class, which must throw as well and not be followed.
  EXPECT_THROW((void)JsonSchema(platform::TypeInfo<int32_t>()), platform::Exception);
  EXPECT_THROW((void)JsonSchema(static_cast<platform::TClass>(nullptr)), platform::Exception);
}

struct TBrokenCase {
  const char* Name;
  const char* Json;
  const char* Where;   // what the validator names
  bool OfHost = false; // against the every-kind host's schema, else the scene's
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case's name in place
// of the raw bytes of the struct.
void PrintTo(const TBrokenCase& c, std::ostream* os) { *os << c.Name; }

class JsonSchemaBroken : public ::testing::TestWithParam<TBrokenCase> {};

TEST_P(JsonSchemaBroken, FailsValidation) {
  const platform::TClass cls = GetParam().OfHost ? texttest::TTextHost::StaticClass() : platform::ClassOf<TScene>();
  const std::vector<std::string> result = Validate(JsonSchema(cls), {GetParam().Json});
  ASSERT_EQ(result.size(), 1u) << (result.empty() ? std::string() : result.front());
  // rfind with position 0 can match only at the start, so this is a prefix test: the pointer must
  // fit and the validator's explanation after it is free. An empty Where accepts any "invalid: "
  // line.
  EXPECT_EQ(result[0].rfind("invalid: " + std::string(GetParam().Where), 0), 0u) << result[0];
}

// The pointer names the value that breaks the rule. An unknown element is reported at /Icons/0 but
// a repeated one at /Icons, because uniqueness is a rule of the array. An unknown key is likewise
// reported at the object that holds it, /Origin and not /Origin/W. Level 256 is one past uint8_t,
// and Layer 11 one past its declared range.
INSTANTIATE_TEST_SUITE_P(
    Documents, JsonSchemaBroken,
    ::testing::Values(TBrokenCase{"PastTheTypesBound", R"({"Level": 256})", "/Level"},
                      TBrokenCase{"PastTheDeclaredRange", R"({"Material": {"Layer": 11}})", "/Material/Layer"},
                      TBrokenCase{"OutsideAFloatRange", R"({"Weight": -0.5})", "/Weight"},
                      TBrokenCase{"AFractionForAnInteger", R"({"Level": 1.5})", "/Level"},
                      TBrokenCase{"AnUnknownEnumerationName", R"({"Material": {"Blend": "bmScreen"}})",
                                  "/Material/Blend"},
                      TBrokenCase{"AnUnknownSetElement", R"({"Icons": ["biClose"]})", "/Icons/0"},
                      TBrokenCase{"ASetElementTwice", R"({"Icons": ["biHelp", "biHelp"]})", "/Icons"},
                      TBrokenCase{"AnUnknownKey", R"({"Origin": {"W": 1}})", "/Origin"},
                      TBrokenCase{"AStringForANumber", R"({"Origin": {"X": "1"}})", "/Origin/X"},
                      TBrokenCase{"ANumberForARecord", R"({"Material": 3})", "/Material"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The every-kind host's own rules: dates, variants, characters, 64-bit bounds, references.
INSTANTIATE_TEST_SUITE_P(
    Host, JsonSchemaBroken,
    ::testing::Values(TBrokenCase{"ADateTimeWithABlank", R"({"Stamp": "2026-12-16 08:30:00"})", "/Stamp", true},
                      TBrokenCase{"ADateWithATime", R"({"Day": "2026-12-16T08:30:00"})", "/Day", true},
                      TBrokenCase{"ATimeWithADate", R"({"Clock": "2026-12-16"})", "/Clock", true},
                      TBrokenCase{"AnUnknownVariantType", R"({"Value": {"type": "Quaternion", "value": 1}})", "/Value",
                                  true},
                      TBrokenCase{"AVariantArray", R"({"Value": [1]})", "/Value", true},
                      TBrokenCase{"TwoCharacters", R"({"Wide": "ab"})", "/Wide", true},
                      TBrokenCase{"PastInt64", R"({"Big": 9223372036854775808})", "/Big", true},
                      TBrokenCase{"ANumberForAComponent", R"({"Link": 5})", "/Link", true},
                      TBrokenCase{"ABooleanForAnEvent", R"({"OnClick": true})", "/OnClick", true},
                      TBrokenCase{"AStringForABoolean", R"({"Flag": "true"})", "/Flag", true},
                      TBrokenCase{"AnInterface", R"({"Counter": "Counter1"})", "", true}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
