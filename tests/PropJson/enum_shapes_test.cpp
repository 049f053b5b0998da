// Enumerations of any shape and flag sets in JSON: names and arrays of names, read back as
// the same values, through the value codecs the form description uses.
#include <gtest/gtest.h>

#include "PropJson/json_error.h"
#include "PropJson/json_reader.h"
#include "PropJson/json_writer.h"
#include "support/enum_shapes.h"
#include "support/string_printer.h"

namespace shapes {

// Holds one property for each enumeration shape under test. The initial values matter to the
// tests: the round trip sets each property to something else, and the refused reads must leave
// them standing.
class TJsonShapes : public platform::TComponent {
  PLATFORM_CLASS(TJsonShapes, platform::TComponent)
public:
  using TComponent::TComponent;
  Gaps16 FGaps = gA;
  Signed64 FSigned = Signed64::Small;
  Unsigned64 FUnsigned = Unsigned64::Zero;
  TLayer FLayers = lyNone;
  game::RenderFlags FFlags = game::RenderFlags::None;
};

PLATFORM_PUBLISH(TJsonShapes, .Property<&TJsonShapes::FGaps>(u"Gaps")
                                  .Property<&TJsonShapes::FSigned>(u"Signed")
                                  .Property<&TJsonShapes::FUnsigned>(u"Unsigned")
                                  .Property<&TJsonShapes::FLayers>(u"Layers")
                                  .Property<&TJsonShapes::FFlags>(u"Flags"))

} // namespace shapes

namespace {

using game::RenderFlags;
using shapes::TJsonShapes;

TEST(JsonEnumShapes, NamesAndFlagArraysReadBackAsTheSameValues) {
  TJsonShapes source(nullptr);
  source.SetName(u"Shapes");
  // None of these equals the initial value of its field, so a property the read passed over would
  // differ in the copy.
  source.FGaps = shapes::gC;
  source.FSigned = shapes::Signed64::Neg;
  source.FUnsigned = shapes::Unsigned64::Top;
  source.FLayers = shapes::lyFront;
  source.FFlags = RenderFlags::CastShadow | RenderFlags::Static | RenderFlags::Hidden;
  const std::string json = propjson::WriteJson(source);
  // Gaps, Signed and Unsigned are written as one name, while Layers and Flags are arrays even when
  // a single flag is set, as lyFront shows. These arrays stay on one line, unlike those of
  // container properties.
  for (const char* member : {"\"Gaps\": \"gC\"", "\"Signed\": \"Neg\"", "\"Unsigned\": \"Top\"",
                             "\"Layers\": [\"lyFront\"]", "\"Flags\": [\"CastShadow\", \"Static\", \"Hidden\"]"})
    EXPECT_NE(json.find(member), std::string::npos) << member << " in\n" << json;

  TJsonShapes copy(nullptr);
  propjson::ReadJson(copy, json);
  EXPECT_EQ(copy.FGaps, source.FGaps);
  EXPECT_EQ(copy.FSigned, source.FSigned);
  EXPECT_EQ(copy.FUnsigned, source.FUnsigned);
  EXPECT_EQ(copy.FLayers, source.FLayers);
  EXPECT_EQ(copy.FFlags, source.FFlags);
  // The same bytes again, which covers the component's name as well as the five values.
  EXPECT_EQ(propjson::WriteJson(copy), json);
}

TEST(JsonEnumShapes, AValueWithoutANameIsRefusedBothWays) {
  TJsonShapes source(nullptr);
  // Bit 5 is the value 32, for which the enumeration has no name. The writer throws rather than
  // fall back on a number, which would be a text the reader has no name for.
  source.FFlags = static_cast<RenderFlags>(uint64_t{1} << 5);
  EXPECT_THROW((void)propjson::WriteJson(source), propjson::EJsonError);
  TJsonShapes target(nullptr);
  // CastShadow is a good name ahead of the bad one. The flags must still be None afterwards, so a
  // set is taken whole or not at all.
  EXPECT_THROW(propjson::ReadJson(target, R"({"Flags": ["CastShadow", "Bit5"]})"), propjson::EJsonError);
  EXPECT_THROW(propjson::ReadJson(target, R"({"Gaps": "gZ"})"), propjson::EJsonError);
  EXPECT_EQ(target.FFlags, RenderFlags::None);
  // One target serves both refused reads, so this also shows that the first left nothing behind
  // for the second.
  EXPECT_EQ(target.FGaps, shapes::gA);
}

} // namespace
