// The cost of listing the choices of the integer properties with the longest lists, on the
// host with a property of every kind.
#include <benchmark/benchmark.h>

#include "support/kinds_host.h"

namespace {

using namespace platform;

void ListChoices(benchmark::State& state, StringView name) {
  texttest::TTextWorld world;
  const proplist::TProperty* property = world.List->FindProperty(name);
  if (!property) {
    state.SkipWithError("property not found");
    return;
  }
  TStringList values;
  for (auto _ : state) {
    property->ValuesList(&values);
    benchmark::DoNotOptimize(values.Count());
  }
  state.counters["choices"] = values.Count();
}

void BM_ValuesList_ShortCut(benchmark::State& state) { ListChoices(state, u"ShortCut"); }
void BM_ValuesList_Color(benchmark::State& state) { ListChoices(state, u"Color"); }

BENCHMARK(BM_ValuesList_ShortCut);
BENCHMARK(BM_ValuesList_Color);

} // namespace
