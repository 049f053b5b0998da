// Trees built per second by one thread and by two at once, each thread building the tree of
// an object of its own (the 40-property class of the side-by-side). items_per_second counts
// the trees of all threads in wall-clock time, so on two free cores two threads should come
// near twice the figure of one.
#include <benchmark/benchmark.h>

#include "PropList/property_list.h"
#include "bench/compare_peers/ours_class.h"

namespace {

using namespace proplist;

void BuildTrees(benchmark::State& state) {
  compare::TCompared object;
  for (auto _ : state) {
    TPropertyList list(nullptr);
    list.SetInstance(&object);
    benchmark::DoNotOptimize(list.Count());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BuildTrees)->Threads(1)->Threads(2)->UseRealTime();

// The same with a text read and written through each tree, as a loader or a validator would.
void BuildReadWrite(benchmark::State& state) {
  compare::TCompared object;
  const platform::String name = u"Dbl03";
  for (auto _ : state) {
    TPropertyList list(nullptr);
    list.SetInstance(&object);
    TProperty* property = list.FindProperty(name);
    property->SetStringValue(property->GetStringValue());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BuildReadWrite)->Threads(1)->Threads(2)->UseRealTime();

// The text read and write alone, through a tree each thread built once: how the conversions
// themselves scale.
void ReadWrite(benchmark::State& state) {
  compare::TCompared object;
  TPropertyList list(nullptr);
  list.SetInstance(&object);
  TProperty* property = list.FindProperty(u"Dbl03");
  for (auto _ : state) property->SetStringValue(property->GetStringValue());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ReadWrite)->Threads(1)->Threads(2)->UseRealTime();

// A look-up alone in a tree each thread built once.
void LookUp(benchmark::State& state) {
  compare::TCompared object;
  TPropertyList list(nullptr);
  list.SetInstance(&object);
  const platform::String name = u"Dbl03";
  for (auto _ : state) benchmark::DoNotOptimize(list.FindProperty(name));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(LookUp)->Threads(1)->Threads(2)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
