// The side-by-side, RTTR's half: rttr::type and rttr::property over the same 40 properties.
#include <benchmark/benchmark.h>

#include <rttr/type>
#include <string>
#include <vector>

#include "names.h"
#include "rttr_class.h"

namespace {

using compare::RttrCompared;

rttr::type Type() {
  // The static local is initialised on the first call, so later calls only copy the handle and the
  // search for the type stays out of nearly every iteration.
  static const rttr::type type = rttr::type::get<RttrCompared>();
  return type;
}

void FindRead(benchmark::State& state) {
  RttrCompared object;
  // Each pass searches by name, wraps the value in a variant and converts that to int; ReadInt
  // times the last two steps alone.
  for (auto _ : state) benchmark::DoNotOptimize(Type().get_property(compare::LateIntName).get_value(object).to_int());
}
BENCHMARK(FindRead)->Name("FindRead/RTTR");

void LookUp(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Type().get_property(compare::LateIntName));
}
BENCHMARK(LookUp)->Name("LookUp/RTTR");
// Registered twice so that both the tree lookup and the class lookup of the proptree half have an
// RTTR row; the work timed is the same.
BENCHMARK(LookUp)->Name("ClassLookUp/RTTR");

void LookUpFront(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Type().get_property(compare::FrontName));
}
BENCHMARK(LookUpFront)->Name("LookUpFront/RTTR");

void ReadInt(benchmark::State& state) {
  RttrCompared object;
  // Holding the property outside the loop separates the cost of access from that of the search,
  // which LookUp measures.
  const rttr::property property = Type().get_property(compare::LateIntName);
  for (auto _ : state) benchmark::DoNotOptimize(property.get_value(object).to_int());
}
BENCHMARK(ReadInt)->Name("ReadInt/RTTR");

void WriteInt(benchmark::State& state) {
  RttrCompared object;
  const rttr::property property = Type().get_property(compare::LateIntName);
  int value = 0;
  for (auto _ : state) property.set_value(object, ++value);
  // Reading the field after the loop gives the writes a visible use, so the compiler cannot drop
  // them as dead stores.
  benchmark::DoNotOptimize(object.Int08);
}
BENCHMARK(WriteInt)->Name("WriteInt/RTTR");

void EnumName(benchmark::State& state) {
  RttrCompared object;
  object.Enm08 = compare::RShade::Green;
  const rttr::property property = Type().get_property(compare::EnumName);
  // The variant holds the enumeration value and turns it into text itself, so no separate
  // enumerator is fetched as in the Qt half.
  for (auto _ : state) benchmark::DoNotOptimize(property.get_value(object).to_string());
}
BENCHMARK(EnumName)->Name("EnumName/RTTR");

void TextToDouble(benchmark::State& state) {
  RttrCompared object;
  const rttr::property property = Type().get_property(compare::DoubleName);
  const std::string text = compare::DoubleText;
  // The text is copied into a new variant on each pass and converted there, so the time covers
  // that copy, the parse of "3.25" to 3.25 and the write.
  for (auto _ : state) property.set_value(object, rttr::variant(text).to_double());
  benchmark::DoNotOptimize(object.Dbl08);
}
BENCHMARK(TextToDouble)->Name("TextToDouble/RTTR");

// Every property into a vector: the nearest RTTR comes to a tree of the object.
void BuildTree(benchmark::State& state) {
  for (auto _ : state) {
    const auto range = Type().get_properties();
    // The range only gives access to the properties; copying them into a vector yields a
    // collection the caller owns, as the Qt half builds. Both the range and the vector are made
    // anew on each pass, so allocation and release are timed too.
    std::vector<rttr::property> properties(range.begin(), range.end());
    benchmark::DoNotOptimize(properties.data());
  }
}
BENCHMARK(BuildTree)->Name("BuildTree/RTTR");

} // namespace
