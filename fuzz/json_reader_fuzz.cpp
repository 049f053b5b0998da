// Fuzz target: ReadJson over the host with a property of every kind and records and
// containers besides (json_host.h). The input is the JSON text as bytes.
// Oracles: the only exception is EJsonError, a syntax error with a line and column inside the
// text, any other with its pointer; after a failure the host writes the very JSON it wrote
// before; after success what WriteJson writes of every value reads into a new host that writes
// the same bytes (the round trip), and what it writes of changed values only does so after one
// trip (a new host may hold its own value where the kind's empty value was left out).

#include <algorithm>
#include <string>

#include "PropJson/json_error.h"
#include "PropJson/json_reader.h"
#include "PropJson/json_writer.h"
#include "fuzz_input.h"
#include "json_host.h"

namespace {

using namespace propjson;
using fuzzing::Check;
using fuzzing::Fail;
using platform::FromUtf8;

// What the host writes, read into a new host; that host's JSON.
std::string ReadIntoNewHost(const std::string& json, const TJsonOptions& options) {
  const std::unique_ptr<texttest::TTextWorld> fresh = jsonfuzz::NewWorld();
  try {
    ReadJson(*fresh->Host, json, options);
  } catch (const EJsonError& e) {
    Fail("what WriteJson wrote did not read back", e.Message() + u"\n" + FromUtf8(json));
  }
  return WriteJson(*fresh->Host, options);
}

// Every value reads back as itself. Changed values only leave out a kind's empty value (a
// float's 0), as a form description does, and a new host may hold another value there: its
// text is the same after one more trip.
void RoundTrip(const texttest::TTextHost& host, const TJsonOptions& options) {
  const std::string json = WriteJson(host, options);
  const std::string again = ReadIntoNewHost(json, options);
  if (!options.ChangedOnly) return Check(again == json, "the round trip wrote other bytes", FromUtf8(json));
  Check(ReadIntoNewHost(again, options) == again, "the second round trip wrote other bytes", FromUtf8(again));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::unique_ptr<texttest::TTextWorld> world = jsonfuzz::NewWorld();
  const std::string before = WriteJson(*world->Host);
  try {
    ReadJson(*world->Host, text);
  } catch (const EJsonError& e) {
    if (e.Line() > 0) {
      Check(e.Column() > 0 && e.Pointer().empty(), "a syntax error without its column", e.Message());
      Check(static_cast<std::size_t>(e.Line()) <=
                static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1,
            "a syntax error past the last line", e.Message());
    }
    Check(WriteJson(*world->Host) == before, "a failed read changed the host", e.Message());
    return 0;
  } catch (const std::exception& e) {
    Fail("ReadJson raised something other than EJsonError", FromUtf8(e.what()));
  }
  try {
    RoundTrip(*world->Host, {});
    RoundTrip(*world->Host, {.ChangedOnly = true});
  } catch (const EJsonError& e) {
    Fail("a value that ReadJson set has no JSON form", e.Message());
  }
  return 0;
}
