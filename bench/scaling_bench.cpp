// How the look-ups, the tree build and registration grow with the number of properties of a
// class: 10, 100, 1 000 and 10 000 integer properties named P00000, P00001, ... (the last name
// is the one looked up). Each benchmark reports its time per property as well.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "PropList/property_list.h"
#include "platform/rtti/registration.h"
#include "support/allocation_counter.h"

namespace {

using namespace platform;
using namespace proplist;

String WideName(int i) {
  char text[16];
  std::snprintf(text, sizeof text, "P%05d", i);
  return FromUtf8(text);
}

// A class of N integer properties, all read and written through one field. A class template
// declares its place in the object model by hand: PLATFORM_CLASS declares a friend that is no
// template, and its block is a loop.
template <int N>
class TWide : public TPersistent {
public:
  using inherited = TPersistent;
  using ThisClass = TWide;
  static constexpr StringView StaticClassName = u"TWide";
  static constexpr bool StaticHasTypeInfo = true;
  static TClass StaticClass();
  TClass ClassType() const noexcept override { return &platform::detail::ClassRecord<TWide>(); }

  int32_t FValue = 0;
};

} // namespace

template <int N>
TClass TWide<N>::StaticClass() {
  static const TClass cls = [] {
    TClassBuilder<TWide> builder(__FILE__);
    for (int i = 0; i < N; ++i) (void)std::move(builder).template Property<&TWide::FValue>(WideName(i));
    return std::move(builder).Build();
  }();
  return cls;
}

namespace {

void PerProperty(benchmark::State& state, int n) {
  state.counters["per property"] =
      benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <int N>
void BM_FindLast(benchmark::State& state) {
  TWide<N> object;
  TPropertyList list(nullptr);
  list.SetInstance(&object);
  const String last = WideName(N - 1);
  for (auto _ : state) benchmark::DoNotOptimize(list.FindProperty(last));
}
BENCHMARK(BM_FindLast<10>);
BENCHMARK(BM_FindLast<100>);
BENCHMARK(BM_FindLast<1000>);
BENCHMARK(BM_FindLast<10000>);

template <int N>
void BM_GetPropInfoLast(benchmark::State& state) {
  TWide<N> object;
  const String last = WideName(N - 1);
  for (auto _ : state) benchmark::DoNotOptimize(GetPropInfo(&object, last));
}
BENCHMARK(BM_GetPropInfoLast<10>);
BENCHMARK(BM_GetPropInfoLast<100>);
BENCHMARK(BM_GetPropInfoLast<1000>);
BENCHMARK(BM_GetPropInfoLast<10000>);

template <int N>
void BM_BuildTree(benchmark::State& state) {
  TWide<N> object;
  const long before = fixtures::AllocationCount();
  for (auto _ : state) {
    TPropertyList list(nullptr);
    list.SetInstance(&object);
    benchmark::DoNotOptimize(list.Count());
  }
  state.counters["allocs/iter"] =
      static_cast<double>(fixtures::AllocationCount() - before) / static_cast<double>(state.iterations());
  PerProperty(state, N);
}
BENCHMARK(BM_BuildTree<10>);
BENCHMARK(BM_BuildTree<100>);
BENCHMARK(BM_BuildTree<1000>);
BENCHMARK(BM_BuildTree<10000>);

// What registration on first use does with the class's members: a fresh class record
// publishes a copy of them (the copy is part of the cost, as the builder's is at first use).
template <int N>
void BM_Register(benchmark::State& state) {
  TClassInfo::Members members;
  for (PPropInfo p : TWide<N>::StaticClass()->Properties()) members.Props.push_back(*p);
  for (auto _ : state) {
    TClassInfo record(u"TWideCopy", TPersistent::StaticClass(), true,
                      []() -> TClass { return TPersistent::StaticClass(); });
    record.Publish(members);
    benchmark::DoNotOptimize(record.Properties().size());
  }
  PerProperty(state, N);
}
BENCHMARK(BM_Register<10>);
BENCHMARK(BM_Register<100>);
BENCHMARK(BM_Register<1000>);
BENCHMARK(BM_Register<10000>)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
