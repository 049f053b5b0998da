// Containers in the property tree: building the tree of an object holding a vector of 0 and of
// 1 000 000 floats (element items are made on demand, so both cost the same), reading an
// element by its path, once its item exists and when the look-up makes it, and writing and
// reading a form description of 10 000 to 1 000 000 elements (time per element stays level).
#include <benchmark/benchmark.h>

#include <vector>

#include "PropList/property_list.h"
#include "platform/forms/form_reader.h"
#include "platform/forms/form_writer.h"
#include "platform/rtti/registration.h"
#include "support/allocation_counter.h"

namespace {

using namespace platform;
using namespace proplist;

class TSampler : public TComponent {
  PLATFORM_CLASS(TSampler, TComponent)
public:
  TSampler() : TComponent(nullptr) {}
  std::vector<float> Samples;
  int32_t Rate = 0;
};

PLATFORM_PUBLISH(TSampler, .Property<&TSampler::Samples>(u"Samples").Property<&TSampler::Rate>(u"Rate"))

void BM_TreeBuild(benchmark::State& state) {
  TSampler sampler;
  sampler.Samples.assign(static_cast<std::size_t>(state.range(0)), 0.5f);
  const long start = fixtures::AllocationCount();
  for (auto _ : state) {
    TPropertyList list(nullptr);
    list.SetInstance(&sampler);
    benchmark::DoNotOptimize(list.FindProperty(u"Samples")->Properties()->Count());
  }
  state.counters["allocs/iter"] =
      static_cast<double>(fixtures::AllocationCount() - start) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TreeBuild)->Arg(0)->Arg(1'000'000);

void BM_ElementReadByPath(benchmark::State& state) {
  TSampler sampler;
  sampler.Samples.assign(1'000'000, 0.5f);
  TPropertyList list(nullptr);
  list.SetInstance(&sampler);
  for (auto _ : state) benchmark::DoNotOptimize(list.FindProperty(u"Samples[999999]")->GetAsFloat());
}
BENCHMARK(BM_ElementReadByPath);

// Each look-up reaches an element not reached before, so it makes the element's item.
void BM_ElementFirstReach(benchmark::State& state) {
  TSampler sampler;
  sampler.Samples.assign(1'000'000, 0.5f);
  TPropertyList list(nullptr);
  list.SetInstance(&sampler);
  TPropertyList& samples = *list.FindProperty(u"Samples")->Properties();
  int32_t next = 0;
  for (auto _ : state) {
    if (next == samples.Count()) {
      state.PauseTiming();
      list.Update();
      next = 0;
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(samples.Properties(next++)->GetAsFloat());
  }
}
BENCHMARK(BM_ElementFirstReach);

void BM_WriteForm(benchmark::State& state) {
  TSampler sampler;
  sampler.SetName(u"sampler");
  sampler.Samples.assign(static_cast<std::size_t>(state.range(0)), 0.25f);
  for (auto _ : state) benchmark::DoNotOptimize(WriteForm(sampler));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteForm)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_ReadForm(benchmark::State& state) {
  TSampler sampler;
  sampler.SetName(u"sampler");
  sampler.Samples.assign(static_cast<std::size_t>(state.range(0)), 0.25f);
  const String text = WriteForm(sampler);
  for (auto _ : state) {
    TSampler copy;
    ReadForm(copy, text);
    benchmark::DoNotOptimize(copy.Samples.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadForm)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
