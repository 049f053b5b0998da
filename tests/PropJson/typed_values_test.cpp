// Dates and times as ISO text and variants with their type: each value writes its JSON form
// and reads back as exactly itself, type code and bits alike; a text of the wrong form is
// refused at its pointer.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "PropJson/json_error.h"
#include "PropJson/json_reader.h"
#include "PropJson/json_writer.h"
#include "json_world.h"
#include "platform/values/variant_conversions.h"
#include "support/string_printer.h"

namespace {

using namespace propjson;
using platform::Variant;
using texttest::TTextHost;
using texttest::TTextWorld;

struct TTypedCase {
  const char* Name;
  // Applied to a new host, so whatever it does not touch stays at its default.
  std::function<void(TTextHost&)> Set;
  const char* Member; // as WriteJson writes it
};

void PrintTo(const TTypedCase& c, std::ostream* os) { *os << c.Name; }

// Compares the bytes, because == calls -0.0 and 0.0 equal and a NaN unequal to itself.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class JsonTypedValue : public ::testing::TestWithParam<TTypedCase> {};

TEST_P(JsonTypedValue, WritesItsFormAndReadsBackExactly) {
  TTextWorld source;
  GetParam().Set(*source.Host);
  const std::string json = WriteJson(*source.Host, {.ChangedOnly = true});
  EXPECT_NE(json.find(GetParam().Member), std::string::npos) << json;
  TTextWorld fresh;
  ReadJson(*fresh.Host, json);
  const TTextHost& a = *source.Host;
  const TTextHost& b = *fresh.Host;
  // All three are compared in each case, so a value that ends up in the wrong property is noticed
  // even when the case sets only one.
  EXPECT_TRUE(SameBits(a.FStamp.Value, b.FStamp.Value)) << b.FStamp.Value;
  EXPECT_TRUE(SameBits(a.FDay.Value, b.FDay.Value)) << b.FDay.Value;
  EXPECT_TRUE(SameBits(a.FClock.Value, b.FClock.Value)) << b.FClock.Value;
  // The type is checked beside the value. An integer 5 would be read as an Integer, so the Int64 5
  // is written with its type, while the lowest Int64 fits no Integer and goes out bare. A Double 2
  // is written as 2.0 for the same reason: the point keeps it from being an integer.
  EXPECT_EQ(b.FValue.VType(), a.FValue.VType());
  EXPECT_TRUE(b.FValue == a.FValue) << platform::ToUtf8(platform::VarToWStr(b.FValue));
  EXPECT_EQ(WriteJson(*fresh.Host, {.ChangedOnly = true}), json);
}

// Dates count in days, and a day has 24 * 60 * 60 * 1000 = 86400000 milliseconds.
constexpr double OneMs = 1.0 / 86400000;

// Day 46372 is 2026-12-16, and 8.5 / 24 of a day is 08:30. Before day zero the fraction still
// counts forward: -1.25 is day -1, 1899-12-29, plus a quarter of a day, 06:00. 46372.1 is only
// close to 02:24, so its fragment has no closing quote and leaves room for further digits. A value
// its text form could not hold, such as a date with a fraction or a time of 1.5 days, is written
// as a number. Currency -123456789 counts ten-thousandths, hence -12345.6789.
INSTANTIATE_TEST_SUITE_P(
    Values, JsonTypedValue,
    ::testing::Values(
        TTypedCase{"DateTime", [](TTextHost& h) { h.FStamp.Value = 46372 + 8.5 / 24; },
                   R"("Stamp": "2026-12-16T08:30:00")"},
        TTypedCase{"Midnight", [](TTextHost& h) { h.FStamp.Value = 46372; }, R"("Stamp": "2026-12-16T00:00:00")"},
        TTypedCase{"Milliseconds", [](TTextHost& h) { h.FStamp.Value = 46372 + 0.5 + OneMs; },
                   R"("Stamp": "2026-12-16T12:00:00.001")"},
        TTypedCase{"AnyFraction", [](TTextHost& h) { h.FStamp.Value = 46372.1; }, R"("Stamp": "2026-12-16T02:24:00)"},
        TTypedCase{"BeforeDayZero", [](TTextHost& h) { h.FStamp.Value = -1.25; }, R"("Stamp": "1899-12-29T06:00:00")"},
        TTypedCase{"Date", [](TTextHost& h) { h.FDay.Value = 46372; }, R"("Day": "2026-12-16")"},
        TTypedCase{"DateWithAFractionIsANumber", [](TTextHost& h) { h.FDay.Value = 46372.5; }, R"("Day": 46372.5)"},
        TTypedCase{"Time", [](TTextHost& h) { h.FClock.Value = 0.75; }, R"("Clock": "18:00:00")"},
        TTypedCase{"TimePastADayIsANumber", [](TTextHost& h) { h.FClock.Value = 1.5; }, R"("Clock": 1.5)"},
        TTypedCase{"Integer", [](TTextHost& h) { h.FValue = Variant::FromInteger(-7); }, R"("Value": -7)"},
        TTypedCase{"Int64", [](TTextHost& h) { h.FValue = Variant::FromInt64(INT64_MIN); },
                   R"("Value": -9223372036854775808)"},
        TTypedCase{"SmallInt64", [](TTextHost& h) { h.FValue = Variant::FromInt64(5); },
                   R"("Value": {"type": "Int64", "value": 5})"},
        TTypedCase{"UInt64", [](TTextHost& h) { h.FValue = Variant::FromUInt64(UINT64_MAX); },
                   R"("Value": 18446744073709551615)"},
        TTypedCase{"Byte", [](TTextHost& h) { h.FValue = Variant::FromByte(200); },
                   R"("Value": {"type": "Byte", "value": 200})"},
        TTypedCase{"Double", [](TTextHost& h) { h.FValue = Variant::FromDouble(2); }, R"("Value": 2.0)"},
        TTypedCase{"Single", [](TTextHost& h) { h.FValue = Variant::FromSingle(1.1f); },
                   R"("Value": {"type": "Single", "value": 1.1})"},
        TTypedCase{"Currency", [](TTextHost& h) { h.FValue = Variant::FromCurrency(-123456789); },
                   R"("Value": {"type": "Currency", "value": -12345.6789})"},
        TTypedCase{"VariantDate", [](TTextHost& h) { h.FValue = Variant::FromDate(46372.25); },
                   R"("Value": {"type": "Date", "value": "2026-12-16T06:00:00"})"},
        TTypedCase{"Text", [](TTextHost& h) { h.FValue = Variant::FromText(u"5"); }, R"("Value": "5")"},
        TTypedCase{"OleStr", [](TTextHost& h) { h.FValue = Variant::FromText(u"x", platform::varOleStr); },
                   R"("Value": {"type": "OleStr", "value": "x"})"},
        TTypedCase{"Boolean", [](TTextHost& h) { h.FValue = Variant::FromBoolean(true); }, R"("Value": true)"},
        TTypedCase{"Null", [](TTextHost& h) { h.FValue = Variant::Null(); }, R"("Value": {"type": "Null"})"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(JsonTypedValue, EveryValueModeWritesEmptyAsNullAndDayZeroAsItsDate) {
  TTextWorld world;
  // An empty variant and a Null one are different values: the empty one is written as plain null,
  // the other as an object with the type "Null".
  world.Host->FValue = Variant();
  const std::string json = WriteJson(*world.Host);
  EXPECT_NE(json.find(R"("Value": null)"), std::string::npos) << json;
  // The stamp was never set and holds 0, which is midnight at the start of day zero, 1899-12-30.
  EXPECT_NE(json.find(R"("Stamp": "1899-12-30T00:00:00")"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("Clock": "00:00:00")"), std::string::npos) << json;
}

struct TRefusedCase {
  const char* Json;
  const char* Pointer;
  const char* Reason;
};

class JsonTypedRefusal : public ::testing::TestWithParam<TRefusedCase> {};

TEST_P(JsonTypedRefusal, NamesThePointerAndKeepsTheValues) {
  // Starts from changed values, so a reader that reset the host to its defaults after an error
  // would not pass for one that restored it.
  const auto world = jsontest::ChangedWorld();
  const std::string before = WriteJson(*world->Host);
  try {
    ReadJson(*world->Host, GetParam().Json);
    ADD_FAILURE() << "read: " << GetParam().Json;
  } catch (const EJsonError& e) {
    EXPECT_EQ(platform::ToUtf8(e.Pointer()), GetParam().Pointer);
    EXPECT_NE(platform::ToUtf8(e.Message()).find(GetParam().Reason), std::string::npos)
        << platform::ToUtf8(e.Message());
  }
  // The first case sets Int to 1 before Stamp is refused, so this comparison also requires that
  // the earlier write is undone.
  EXPECT_EQ(WriteJson(*world->Host), before);
}

// Errors inside a typed variant are reported at /Value, not at a member below it. 2026-02-30 has
// the right form but is no day of the calendar, and a trailing Z is refused because the form has
// no time zone. A Byte ends at 255, so 300 overflows, and 1e39 lies beyond the largest Single,
// about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Errors, JsonTypedRefusal,
    ::testing::Values(
        TRefusedCase{R"({"Int": 1, "Stamp": "2026-12-16 08:30:00"})", "/Stamp", "not an ISO date and time"},
        TRefusedCase{R"({"Stamp": "2026-12-16T08:30:00Z"})", "/Stamp", "not an ISO date and time"},
        TRefusedCase{R"({"Stamp": "2026-02-30T00:00:00"})", "/Stamp", "not an ISO date and time"},
        TRefusedCase{R"({"Day": "2026-12-16T08:30:00"})", "/Day", "not an ISO date"},
        TRefusedCase{R"({"Clock": "25:00:00"})", "/Clock", "not an ISO time"},
        TRefusedCase{R"({"Value": {"type": "Quaternion", "value": 1}})", "/Value", "not a variant type name"},
        TRefusedCase{R"({"Value": {"type": "Byte", "value": 300}})", "/Value", "Overflow"},
        TRefusedCase{R"({"Value": {"type": "Single", "value": "1.5"}})", "/Value", "takes a number"},
        TRefusedCase{R"({"Value": {"type": "Integer"}})", "/Value", "takes a \"value\""},
        TRefusedCase{R"({"Value": {"type": "Null", "value": 0}})", "/Value", "takes no value"},
        TRefusedCase{R"({"Value": {"type": "Integer", "value": 1, "unit": "m"}})", "/Value", "no member 'unit'"},
        TRefusedCase{R"({"Value": [1, 2]})", "/Value", "a variant is a number"},
        TRefusedCase{R"({"Value": {"type": "Single", "value": 1e39}})", "/Value", "out of the floating point range"},
        TRefusedCase{R"({"Value": {"type": "Currency", "value": 1e30}})", "/Value", "into type (Currency)"},
        TRefusedCase{R"({"Value": {"type": "Date", "value": -0.5}})", "/Value", "into type (Date)"},
        TRefusedCase{R"({"Stamp": 1e300})", "/Stamp", "not a valid date and time"}));

} // namespace
