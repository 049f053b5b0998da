// Speed of the text form: reading every property of the host, and parsing an integer, an
// enumeration and a set.
#include <benchmark/benchmark.h>

#include "support/kinds_host.h"

namespace {

using namespace platform;
using texttest::TTextWorld;

void BM_GetAsStringOfEveryProperty(benchmark::State& state) {
  TTextWorld world;
  // Collected before the loop, so the walk is not timed. The pointers lead into the tree of world,
  // which must outlive them.
  const auto properties = texttest::AllProperties(*world.List);
  for (auto _ : state)
    for (const proplist::TProperty* p : properties) benchmark::DoNotOptimize(p->GetAsString());
  // One item is one property read, not one pass over them all.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(properties.size()));
  state.counters["properties"] = static_cast<double>(properties.size());
}
BENCHMARK(BM_GetAsStringOfEveryProperty);

void SetStringValue(benchmark::State& state, const char16_t* path, const char16_t* text) {
  TTextWorld world;
  proplist::TProperty& p = world.At(path);
  const String value = text;
  // Writes the same text each time, so from the second iteration on the property already holds the
  // value.
  for (auto _ : state) p.SetStringValue(value);
  state.SetItemsProcessed(state.iterations());
}
// The second argument becomes part of the reported name, as in SetStringValue/Integer.
BENCHMARK_CAPTURE(SetStringValue, Integer, u"Int", u"-123456");
BENCHMARK_CAPTURE(SetStringValue, Enumeration, u"Align", u"alClient");
BENCHMARK_CAPTURE(SetStringValue, Set, u"BorderIcons", u"[biSystemMenu,biMinimize,biHelp]");

} // namespace
