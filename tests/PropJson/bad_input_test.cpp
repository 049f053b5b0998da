// Bad JSON: a syntax error names its line and column, a refused value its JSON pointer and the
// reason, and after any failure the host keeps every value it had, those set before included.

#include <gtest/gtest.h>

#include "PropJson/json_error.h"
#include "PropJson/json_reader.h"
#include "json_world.h"
#include "support/string_printer.h"

namespace {

using namespace propjson;
using jsontest::ChangedWorld;
using jsontest::Texts;
using platform::ToUtf8;

// What a failed read leaves: the message, and every value as before.
EJsonError ReadFails(const std::string& json, const TJsonOptions& options = {}) {
  // Each call builds its own changed world, so one failed case cannot colour the next. The texts
  // are taken before the read and cover the properties the JSON does not name as well.
  const auto world = ChangedWorld();
  const auto before = Texts(*world);
  try {
    ReadJson(*world->Host, json, options);
  } catch (const EJsonError& e) {
    EXPECT_EQ(Texts(*world), before) << "half-applied by " << json;
    // The long double is also compared as a number, against the value ChangedWorld gives it, so a
    // restored value that agreed only in its text would still show.
    EXPECT_EQ(world->Host->FExtended, 1.0L / 3);
    return e;
  }
  ADD_FAILURE() << "read: " << json;
  // ADD_FAILURE does not end the function, and a fatal assertion cannot be used where a value is
  // returned. This empty error lets the caller's checks go on after the failure is recorded.
  return EJsonError(u"", u"");
}

// Line and column both count from 1, so even an empty text fails at 1, 1.
struct TSyntaxCase {
  const char* Json;
  int32_t Line;
  int32_t Column;
};

class JsonSyntax : public ::testing::TestWithParam<TSyntaxCase> {};

TEST_P(JsonSyntax, NamesLineAndColumn) {
  const EJsonError e = ReadFails(GetParam().Json);
  EXPECT_EQ(e.Line(), GetParam().Line) << ToUtf8(e.Message());
  EXPECT_EQ(e.Column(), GetParam().Column) << ToUtf8(e.Message());
  EXPECT_TRUE(e.Pointer().empty());
}

// The column is that of the character that cannot stand there. In `  "Tiny" 2}` the key fills
// columns 3 to 8, a space follows, and the 2 found in place of a colon is at 10. The open string
// `"Caption": "open` ends at column 16, so its line break is at 17. In `{"Int": 01}` the 0 at
// column 9 is a whole number, which leaves the 1 at 10 over.
INSTANTIATE_TEST_SUITE_P(Errors, JsonSyntax,
                         ::testing::Values(TSyntaxCase{"", 1, 1}, TSyntaxCase{"{\"Int\": 1,\n  \"Tiny\" 2}", 2, 10},
                                           TSyntaxCase{"{\"Int\": 1}\n\n   x", 3, 4},
                                           TSyntaxCase{"{\"Int\": 1,\n\"Caption\": \"open\n", 2, 17},
                                           TSyntaxCase{"{\"Int\": 01}", 1, 10}));

TEST(JsonSyntax, DeepNestingIsRefusedAtItsBracket) {
  // The brackets are balanced, so only the depth can be the reason for refusal.
  const std::string deep = "{\"Padding\":" + std::string(300, '[') + std::string(300, ']') + "}";
  const EJsonError e = ReadFails(deep);
  EXPECT_EQ(e.Line(), 1);
  // `{"Padding":` takes 11 columns, so the first bracket is at 12 and the refused one, the 256th,
  // at 267. The brace and 255 brackets before it make 256 open levels that are accepted.
  EXPECT_EQ(e.Column(), 12 + 255);
}

struct TRefusalCase {
  const char* Json;
  const char16_t* Pointer;
  // Looked up with find, so an empty reason matches any message and leaves only the pointer to be
  // checked, as in the 1e39 case.
  const char16_t* Reason; // a part of the message
};

class JsonRefusal : public ::testing::TestWithParam<TRefusalCase> {};

TEST_P(JsonRefusal, NamesPointerAndReason) {
  const EJsonError e = ReadFails(GetParam().Json);
  EXPECT_EQ(e.Pointer(), GetParam().Pointer) << ToUtf8(e.Message());
  EXPECT_NE(e.Message().find(GetParam().Reason), platform::String::npos) << ToUtf8(e.Message());
  EXPECT_EQ(e.Line(), 0);
}

// Several cases put good values before the bad one, such as Int, Caption and Left ahead of Side,
// so that ReadFails sees whether they are put back. The pointer is empty for the document itself,
// and it escapes a key's own slash as ~1 and tilde as ~0. A bad element of a set is reported at
// the set, /Padding/Edges, without an index. 9223372036854775808 is one above the largest 64-bit
// signed integer, and 1e39 is beyond a float's range.
INSTANTIATE_TEST_SUITE_P(
    Errors, JsonRefusal,
    ::testing::Values(TRefusalCase{R"([1])", u"", u"expected an object, found an array"},
                      TRefusalCase{R"({"Int": 1, "Caption": "x", "Padding": {"Left": 9, "Side": 3}})", u"/Padding/Side",
                                   u"expected a value of TAlign"},
                      TRefusalCase{R"({"Int": 1, "Padding": {"Side": "alTop", "Edges": "biHelp"}})", u"/Padding/Edges",
                                   u"expected a set"},
                      TRefusalCase{R"({"Padding": {"Edges": ["biHelp", 2]}})", u"/Padding/Edges", u"found an array"},
                      TRefusalCase{R"({"Caption": "x", "Nope": 1})", u"/Nope", u"has no property 'Nope'"},
                      TRefusalCase{R"({"a/b~c": 1})", u"/a~1b~0c", u"has no property"},
                      TRefusalCase{R"({"Int": 1, "Int": 2})", u"/Int", u"named twice"},
                      TRefusalCase{R"({"Byte": 256})", u"/Byte", u"expected an integer from 0 to 255"},
                      TRefusalCase{R"({"Big": 9223372036854775808})", u"/Big", u"expected an integer from"},
                      TRefusalCase{R"({"Int": 1.5})", u"/Int", u"expected an integer"},
                      TRefusalCase{R"({"Flag": "yes"})", u"/Flag", u"cannot take"},
                      TRefusalCase{R"({"Caption": 5})", u"/Caption", u"expected a quoted string"},
                      TRefusalCase{R"({"Single": 1e39})", u"/Single", u""},
                      TRefusalCase{R"({"Padding": 1})", u"/Padding", u"expected an object, found a number"},
                      TRefusalCase{R"({"Link": "Nobody"})", u"/Link", u"'Nobody' is not the name of a component"},
                      TRefusalCase{R"({"Button": "Counter1"})", u"/Button", u"is a TCounterComponent, not a TButton"},
                      TRefusalCase{R"({"Link": {}})", u"/Link", u"expected a component name or null, found an object"},
                      TRefusalCase{R"({"OnClick": "Missing"})", u"/OnClick", u"is not the name of a published method"},
                      TRefusalCase{R"({"OnClick": 1})", u"/OnClick", u"expected a method name or null"},
                      TRefusalCase{R"({"Counter": null})", u"/Counter", u"no JSON form"}));

TEST(JsonRefusal, SkippingUnknownKeysStillRefusesBadValues) {
  const EJsonError e = ReadFails(R"({"Other": 1, "Int": "x"})", {.SkipUnknownKeys = true});
  EXPECT_EQ(e.Pointer(), u"/Int");
}

} // namespace
