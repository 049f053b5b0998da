// WriteJson refuses a value that has no JSON form reading back as itself, naming its pointer.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "PropJson/json_error.h"
#include "PropJson/json_writer.h"
#include "json_world.h"
#include "support/string_printer.h"

namespace {

using namespace propjson;
using platform::ToUtf8;

// One row of the table: Spoil puts a single unwritable value into a fresh world, and Pointer is
// what the raised error must report. Name becomes part of the generated test's name, so it must be
// unique among the rows.
struct TWriteRefusal {
  const char* Name;
  std::function<void(texttest::TTextWorld&)> Spoil;
  const char16_t* Pointer;
};

class JsonWriteRefusal : public ::testing::TestWithParam<TWriteRefusal> {};

TEST_P(JsonWriteRefusal, NamesThePointer) {
  texttest::TTextWorld world;
  GetParam().Spoil(world);
  // Both settings write the same spoiled world, so the refusal may not depend on ChangedOnly.
  // ADD_FAILURE does not end the test, so a write that succeeds with false still leaves true to be
  // tried.
  for (const bool changedOnly : {false, true}) {
    try {
      (void)WriteJson(*world.Host, {.ChangedOnly = changedOnly});
      ADD_FAILURE() << "written";
    } catch (const EJsonError& e) {
      EXPECT_EQ(e.Pointer(), GetParam().Pointer) << ToUtf8(e.Message());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, JsonWriteRefusal,
    ::testing::Values(
        TWriteRefusal{"NaN", [](auto& w) { w.Host->FPaddingObject.FLeft = std::nan(""); }, u"/Padding/Left"},
        TWriteRefusal{"Infinity", [](auto& w) { w.Host->FSingle = std::numeric_limits<float>::infinity(); },
                      u"/Single"},
        TWriteRefusal{"UnnamedEnumeration", [](auto& w) { w.Host->FAlign = static_cast<texttest::TAlign>(9); },
                      u"/Align"},
        TWriteRefusal{"ForeignComponent",
                      [](auto& w) {
                        // Static because FLink keeps the address and WriteJson runs after this
                        // lambda has returned.
                        static texttest::TCounterComponent stranger(nullptr);
                        w.Host->FLink = &stranger;
                      },
                      u"/Link"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
