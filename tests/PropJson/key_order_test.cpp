// A JSON text written by hand, in any key order and with JSON's own spellings, reads.

#include <gtest/gtest.h>

#include "PropJson/json_reader.h"
#include "json_world.h"
#include "support/string_printer.h"

namespace {

using namespace propjson;
using texttest::TTextWorld;

TEST(JsonByHand, ReadsInAnyKeyOrder) {
  TTextWorld world;
  ReadJson(*world.Host, R"({
    "Padding": {"Edges": ["biHelp", "biMinimize"], "Side": "alClient", "Left": 2e3},
    "Caption": "\u00e9t\u00e9 \ud83d\ude00",
    "Big": 9223372036854775807,
    "Align": "alBottom",
    "Flag": true,
    "Single": 0.30000001192092896,
    "Button": null,
    "Link": "Form1",
    "OnCloseQuery": "CloseQuery",
    "Color": 255,
    "Cursor": "crHandPoint",
    "Int": -7
  })");
  const texttest::TTextHost& h = *world.Host;
  EXPECT_EQ(h.FPaddingObject.FEdges, (texttest::TBorderIcons{texttest::biMinimize, texttest::biHelp}));
  EXPECT_EQ(h.FPaddingObject.FSide, texttest::alClient);
  EXPECT_EQ(h.FPaddingObject.FLeft, 2000.0);
  EXPECT_EQ(h.FCaption, u"\u00e9t\u00e9 \U0001F600");
  EXPECT_EQ(h.FBig, INT64_MAX);
  EXPECT_EQ(h.FAlign, texttest::alBottom);
  EXPECT_TRUE(h.FFlag);
  // The JSON number is the float nearest to 0.3 spelled out with a double's digits; narrowing
  // gives exactly 0.3f.
  EXPECT_EQ(h.FSingle, 0.3f);
  EXPECT_EQ(h.FButton, nullptr);
  EXPECT_EQ(h.FLink, world.Host.get());
  EXPECT_EQ(world.At(u"OnCloseQuery").GetStringValue(), u"CloseQuery");
  // Given as the number 255 yet read back as a name: a colour may be written either way.
  EXPECT_EQ(world.At(u"Color").GetStringValue(), u"clRed");
  EXPECT_EQ(world.At(u"Cursor").GetStringValue(), u"crHandPoint");
  EXPECT_EQ(h.FInt, -7);
}

TEST(JsonByHand, UnknownKeysAreSkippedWhenAsked) {
  TTextWorld world;
  // The option holds at both levels: Later is passed over with all that is nested in it, and so is
  // Depth inside the known Padding.
  ReadJson(*world.Host, R"({"Int": 9, "Later": [1, {"x": null}], "Padding": {"Depth": 3}})", {.SkipUnknownKeys = true});
  EXPECT_EQ(world.Host->FInt, 9);
}

} // namespace
