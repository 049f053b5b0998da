// Hostile texts written to every property of the fixtures: each is either applied as a
// valid value or refused with EPropertyException, and a refused text changes nothing.
#include <gtest/gtest.h>

#include "PropList/custom_host.h"
#include "support/kinds_host.h"
#include "support/string_printer.h"

namespace texttest {
namespace {

using namespace platform;
using proplist::EPropertyException;
using proplist::TProperty;

String LowerAscii(String text) {
  for (char16_t& c : text)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return text;
}

// The fixed hostile texts, then the property's current text in other letter cases.
std::vector<String> HostileTexts(const String& Current) {
  // The list includes numbers just past the 32-bit limits, exponents beyond the range of a double,
  // lone surrogate halves, unbalanced brackets and runs of 10000 units.
  std::vector<String> texts = {
      u"",
      u" ",
      u"   ",
      u"\t",
      u"\n",
      String(10000, u'x'),
      String(10000, u'9'),
      String(10000, u','),
      String(1, char16_t(0xD800)),
      String(1, char16_t(0xDFFF)),
      u"a" + String(1, char16_t(0xDC00)) + u"b",
      u"2147483648",
      u"-2147483649",
      u"99999999999999999999",
      u"1e999",
      u"-1e999",
      u"1e-999",
      u"NaN",
      u"inf",
      u"0x10",
      u"-0",
      u"[",
      u"[,]",
      u"]",
      u",",
      u"[]]",
      u"[[",
  };
  texts.push_back(AnsiUpperCase(Current));
  texts.push_back(LowerAscii(Current));
  return texts;
}

// Every property's text, in tree order.
template <class World>
std::vector<String> Snapshot(const World& world) {
  std::vector<String> texts;
  for (const TProperty* p : AllProperties(*world.List)) texts.push_back(p->GetStringValue());
  return texts;
}

// The paths are copied out as strings because the properties end with the local world.
template <class World>
std::vector<String> AllPaths() {
  World world;
  std::vector<String> paths;
  for (const TProperty* p : AllProperties(*world.List)) paths.push_back(p->FullName().str());
  return paths;
}

// Tries each text on a newly built world, so a value accepted in one round cannot influence the
// next. Only EPropertyException counts as a refusal; another standard exception is a failure.
template <class World>
void Sweep() {
  const std::vector<String> paths = AllPaths<World>();
  // An empty list would let the loops pass without testing anything.
  ASSERT_FALSE(paths.empty());
  for (const String& path : paths) {
    // The temporary world lasts until the end of this statement, long enough for the text to be
    // read and copied.
    const std::vector<String> texts = HostileTexts(World().At(path).GetStringValue());
    for (const String& text : texts) {
      SCOPED_TRACE(ToUtf8(path) + " <- \"" + ToUtf8(text.substr(0, 40)) + "\" (" + std::to_string(text.size()) +
                   " units)");
      World world;
      TProperty& p = world.At(path);
      const std::vector<String> before = Snapshot(world);
      bool refused = false;
      try {
        p.SetStringValue(text);
      } catch (const EPropertyException&) {
        refused = true;
      } catch (const std::exception& e) {
        ADD_FAILURE() << "escaped as another exception: " << e.what();
        continue;
      }
      std::vector<String> after;
      // This runs for accepted texts too: whatever was stored must have a text again. A failure
      // here ends the whole sweep, as ASSERT returns from the function.
      ASSERT_NO_THROW(after = Snapshot(world)) << "the value written cannot be read back";
      if (refused) {
        EXPECT_EQ(after, before) << "a refused text changed the tree";
      }
    }
  }
}

TEST(BadInputSweep, EveryPropertyOfTheHostAppliesOrRefusesEachText) { Sweep<TTextWorld>(); }

TEST(BadInputSweep, CustomPropertiesApplyOrRefuseEachText) {
  // The registration is made before the sweep and lives until after it, because the worlds are
  // built inside the sweep.
  TCustomRegistration registration;
  Sweep<TCustomWorld>();
}

} // namespace
} // namespace texttest
