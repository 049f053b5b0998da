// What WriteJson writes of the every-kind host reads back into a new host with every value
// equal, and writes the same bytes again: for every value and for changed values only.

#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "PropJson/json_reader.h"
#include "PropJson/json_writer.h"
#include "json_world.h"
#include "support/string_printer.h"

namespace {

using namespace propjson;
using jsontest::ChangedWorld;
using jsontest::Texts;
using texttest::TTextWorld;

// The parameter is the ChangedOnly option, so each TEST_P of this suite runs once for all values
// and once for changed ones.
class JsonRoundTrip : public ::testing::TestWithParam<bool> {};

TEST_P(JsonRoundTrip, EveryValueReadsBackAndWritesTheSameBytes) {
  const TJsonOptions options{.ChangedOnly = GetParam()};
  const auto source = ChangedWorld();
  const std::string json = WriteJson(*source->Host, options);
  TTextWorld fresh;
  ReadJson(*fresh.Host, json, options);
  EXPECT_EQ(Texts(fresh), Texts(*source)) << json;
  EXPECT_EQ(fresh.Host->FExtended, source->Host->FExtended);
  EXPECT_EQ(fresh.Host->FPaddingObject.FLeft, source->Host->FPaddingObject.FLeft);
  EXPECT_EQ(fresh.Host->FStamp, source->Host->FStamp);
  // The type code is compared apart from the text, since two variants can print alike and differ
  // in type.
  EXPECT_EQ(fresh.Host->FValue.VType(), source->Host->FValue.VType());
  // Writing again covers each member that has a JSON form, including those without a check of
  // their own above.
  EXPECT_EQ(WriteJson(*fresh.Host, options), json);
}

// The unchanged host is the edge case here: its document, however little it holds in changed-only
// mode, must not disturb another new host.
TEST_P(JsonRoundTrip, ANewHostReadsBackAsItself) {
  const TJsonOptions options{.ChangedOnly = GetParam()};
  TTextWorld source;
  const std::string json = WriteJson(*source.Host, options);
  TTextWorld fresh;
  ReadJson(*fresh.Host, json, options);
  EXPECT_EQ(Texts(fresh), Texts(source));
  EXPECT_EQ(WriteJson(*fresh.Host, options), json);
}

INSTANTIATE_TEST_SUITE_P(Values, JsonRoundTrip, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ChangedOnly" : "Every"; });

// The shapes each kind takes, in a document a person can check.
TEST(JsonShapes, EachKindHasItsJsonForm) {
  const auto world = ChangedWorld();
  // These two assignments put a null reference and an empty string into the document, for the
  // fragments "Button": null and "Short": "" below.
  world->Host->FButton = nullptr;
  world->Host->FShort = u"";
  const std::string json = WriteJson(*world->Host);
  // Numbers are matched digit by digit. The lowest Int64 must not pass through a double, which
  // would lose its last digits, and the Single prints as 1.1, not as the longer decimal it has
  // once widened to double.
  for (const char* member :
       {"\"Big\": -9223372036854775808", "\"Cardinal\": 4294967295", "\"Flag\": true", "\"Align\": \"alClient\"",
        "\"BorderIcons\": []", "\"Edges\": [\"biSystemMenu\", \"biMaximize\"]", "\"Double\": 0.1", "\"Single\": 1.1",
        "\"Left\": -2.5e-300", "\"Link\": \"Counter1\"", "\"Button\": null", "\"OnClick\": \"Clicked\"",
        "\"OnCloseQuery\": null", "\"Short\": \"\"", "\"Color\": \"clBlue\""})
    EXPECT_NE(json.find(member), std::string::npos) << member << " in\n" << json;
  // The closing quote belongs to the search: the value "Counter1" of Link is in the document and
  // must not count as a match.
  EXPECT_EQ(json.find("\"Counter\""), std::string::npos) << "an interface has no JSON form";
}

TEST(JsonShapes, ChangedOnlyLeavesDefaultsOut) {
  TTextWorld world;
  // The zero is expected in the output below, so changed-only mode cannot simply leave out zeros.
  world.Host->FInt = 0;
  const std::string json = WriteJson(*world.Host, {.ChangedOnly = true});
  EXPECT_EQ(json.find("\"OnClick\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"Button\": \"Button1\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"Int\": 0"), std::string::npos) << json;
}

} // namespace

// Texts go out as UTF-8 with JSON's escapes, which nlohmann/json reads as the same text; a
// lone surrogate, which UTF-8 cannot carry, becomes U+FFFD.
TEST(JsonShapes, TextsAreEscapedUtf8) {
  struct TCase {
    platform::String Text;
    const char* Json;
  };
  for (const TCase& c : {TCase{u"a\"b\\c/d", R"("a\"b\\c/d")"},
                         TCase{u"\b\f\n\r\t\x01\x1f\x7f", "\"\\b\\f\\n\\r\\t\\u0001\\u001f\x7f\""},
                         TCase{u"\u00e9\u4e2d\U0001F600", "\"\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\""},
                         TCase{platform::String(1, char16_t(0xD800)) + u"x", "\"\xEF\xBF\xBDx\""}}) {
    TTextWorld world;
    world.Host->FCaption = c.Text;
    const std::string json = WriteJson(*world.Host);
    // The trailing comma pins the end of the value, so extra characters after it would fail; it
    // also means that Caption must not be the last member.
    const std::string member = std::string("\"Caption\": ") + c.Json + ",";
    EXPECT_NE(json.find(member), std::string::npos) << member << " in\n" << json;
    EXPECT_EQ(nlohmann::json::parse(json)["Caption"].get<std::string>(), platform::ToUtf8(c.Text));
    TTextWorld fresh;
    ReadJson(*fresh.Host, json);
    // The expected text takes the trip through UTF-8 as well, because 0xD800 comes back as U+FFFD;
    // the other texts survive that trip unchanged.
    EXPECT_EQ(fresh.Host->FCaption, platform::FromUtf8(platform::ToUtf8(c.Text)));
  }
}

// A float holding -0 keeps its sign through JSON, in both modes: its default is +0.
TEST_P(JsonRoundTrip, NegativeZerosKeepTheirSign) {
  const TJsonOptions options{.ChangedOnly = GetParam()};
  TTextWorld source;
  // -0.0 == 0.0 is true, so a writer that compared with == in changed-only mode would take these
  // for defaults and leave them out, and the new host would keep +0.
  source.Host->FDouble = -0.0;
  source.Host->FSingle = -0.0f;
  source.Host->FExtended = -0.0L;
  const std::string json = WriteJson(*source.Host, options);
  TTextWorld fresh;
  ReadJson(*fresh.Host, json, options);
  // signbit tells the two zeros apart, where EXPECT_EQ would accept either.
  EXPECT_TRUE(std::signbit(fresh.Host->FDouble)) << json;
  EXPECT_TRUE(std::signbit(fresh.Host->FSingle)) << json;
  EXPECT_TRUE(std::signbit(fresh.Host->FExtended)) << json;
}
