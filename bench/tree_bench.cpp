// The property tree's speed: building the tree of a fixture of about 50 properties, finding
// the last item by name, and finding a three-segment path. Each benchmark also reports its
// allocations per iteration (allocation_counter.cpp counts them): the look-ups report 0.
#include <benchmark/benchmark.h>

#include "support/allocation_counter.h"
#include "support/fixtures.h"

namespace {

using namespace platform;
using namespace proplist;
using namespace fixtures;

// Counts the items of a tree.
int32_t TreeSize(const TPropertyList& list) {
  int32_t size = list.Count();
  for (int32_t i = 0; i < list.Count(); ++i) size += TreeSize(*list.Properties(i)->Properties());
  return size;
}

// Reports the allocations made per iteration since Start.
class AllocationCounter {
public:
  explicit AllocationCounter(benchmark::State& state) : FState(state), FStart(AllocationCount()) {}
  ~AllocationCounter() {
    const long made = AllocationCount() - FStart;
    FState.counters["allocs/iter"] = static_cast<double>(made) / static_cast<double>(FState.iterations());
  }

private:
  benchmark::State& FState;
  long FStart;
};

void BM_BuildTree(benchmark::State& state) {
  TSampleForm form(nullptr);
  int32_t items = 0;
  {
    TPropertyList warm(nullptr);
    warm.SetInstance(&form);
    items = TreeSize(warm);
  }
  {
    AllocationCounter counter(state);
    for (auto _ : state) {
      TPropertyList list(nullptr);
      list.SetRoot(&form);
      list.SetInstance(&form);
      benchmark::DoNotOptimize(list.Count());
    }
  }
  state.counters["items"] = items;
}
BENCHMARK(BM_BuildTree);

void BM_IndexOfNameLast(benchmark::State& state) {
  SampleTree tree;
  const String last(tree.List.Properties(tree.List.Count() - 1)->Name());
  AllocationCounter counter(state);
  for (auto _ : state) benchmark::DoNotOptimize(tree.List.IndexOfName(last));
}
BENCHMARK(BM_IndexOfNameLast);

void BM_FindPropertyThreeSegments(benchmark::State& state) {
  SampleTree tree;
  const String path = u"Font.Style.fsItalic";
  AllocationCounter counter(state);
  for (auto _ : state) benchmark::DoNotOptimize(tree.List.FindProperty(path));
}
BENCHMARK(BM_FindPropertyThreeSegments);

void BM_NamesOfEveryTopLevelItem(benchmark::State& state) {
  SampleTree tree;
  AllocationCounter counter(state);
  for (auto _ : state) {
    std::size_t letters = 0;
    for (int32_t i = 0; i < tree.List.Count(); ++i) letters += tree.List.Properties(i)->Name().size();
    benchmark::DoNotOptimize(letters);
  }
}
BENCHMARK(BM_NamesOfEveryTopLevelItem);

void BM_SetElementItemName(benchmark::State& state) {
  SampleTree tree;
  const TProperty& help = tree.At(u"BorderIcons.biHelp");
  AllocationCounter counter(state);
  for (auto _ : state) benchmark::DoNotOptimize(help.Name().data());
}
BENCHMARK(BM_SetElementItemName);

} // namespace

BENCHMARK_MAIN();
