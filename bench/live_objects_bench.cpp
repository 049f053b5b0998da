// The cost of making and freeing an object, and of building the tree of the 40-property
// class, with 0, 20 000 and 1 000 000 other objects alive (all made in a row, as an editor's
// would be): the table of live objects must not make either grow with the population.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "PropList/property_list.h"
#include "bench/compare_peers/ours_class.h"

namespace {

using namespace platform;
using namespace proplist;

// Keeps Count objects alive for the length of one benchmark.
class Population {
public:
  explicit Population(int64_t count) {
    FObjects.reserve(static_cast<std::size_t>(count));
    for (int64_t i = 0; i < count; ++i) FObjects.push_back(std::make_unique<TPersistent>());
  }

private:
  std::vector<std::unique_ptr<TPersistent>> FObjects;
};

void MakeAndFree(benchmark::State& state) {
  const Population alive(state.range(0));
  for (auto _ : state) {
    auto object = std::make_unique<TPersistent>();
    benchmark::DoNotOptimize(object.get());
  }
}
BENCHMARK(MakeAndFree)->Arg(0)->Arg(20000)->Arg(1000000)->ArgName("alive");

void BuildTree(benchmark::State& state) {
  const Population alive(state.range(0));
  compare::TCompared object;
  for (auto _ : state) {
    TPropertyList list(nullptr);
    list.SetInstance(&object);
    benchmark::DoNotOptimize(list.Count());
  }
}
BENCHMARK(BuildTree)->Arg(0)->Arg(20000)->Arg(1000000)->ArgName("alive");

} // namespace

BENCHMARK_MAIN();
