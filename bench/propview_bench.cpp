// The inspector's model over an object of 1 000 published properties: building the tree and
// the model, and reading every row's data once as a view paints it.

#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "PropView/property_model.h"
#include "indexed_component.h"

namespace {
constexpr int32_t PropertyCount = 1000;
static_assert(PropertyCount <= bench::IndexedCapacity);
} // namespace

namespace bench {

platform::TClass PlatformPublished(TIndexed*) {
  static const platform::TClass cls = PublishIndexed(
      __FILE__, PropertyCount, [](auto&& entry, int32_t) { std::move(entry).Default(0); }, [](auto&&, int32_t) {});
  return cls;
}

} // namespace bench

namespace {

using bench::TIndexed;

// Reads what a view reads of every row: both columns' text, check state, font, colour swatch,
// text colour and flags.
int64_t ReadEveryRow(const propview::TPropertyModel& AModel) {
  int64_t size = 0;
  for (int row = 0; row < AModel.rowCount(); ++row) {
    const QModelIndex name = AModel.index(row, 0);
    const QModelIndex value = name.siblingAtColumn(1);
    size += name.data().toString().size() + value.data().toString().size();
    for (const int role :
         {int(Qt::CheckStateRole), int(Qt::FontRole), int(Qt::DecorationRole), int(Qt::ForegroundRole)})
      size += value.data(role).isValid();
    size += static_cast<int>(value.flags());
  }
  return size;
}

void BM_ModelBuild(benchmark::State& state) {
  TIndexed wide(nullptr);
  for (auto _ : state) {
    proplist::TPropertyList list(nullptr);
    list.SetInstance(&wide);
    propview::TPropertyModel model;
    model.SetPropertyList(&list);
    benchmark::DoNotOptimize(model.rowCount());
  }
  state.counters["rows"] = PropertyCount;
}
BENCHMARK(BM_ModelBuild)->Unit(benchmark::kMicrosecond);

void BM_ModelReadEveryRow(benchmark::State& state) {
  TIndexed wide(nullptr);
  proplist::TPropertyList list(nullptr);
  list.SetInstance(&wide);
  propview::TPropertyModel model;
  model.SetPropertyList(&list);
  for (auto _ : state) benchmark::DoNotOptimize(ReadEveryRow(model));
  state.counters["rows"] = PropertyCount;
}
BENCHMARK(BM_ModelReadEveryRow)->Unit(benchmark::kMicrosecond);

void BM_ModelBuildAndReadOnce(benchmark::State& state) {
  TIndexed wide(nullptr);
  for (auto _ : state) {
    proplist::TPropertyList list(nullptr);
    list.SetInstance(&wide);
    propview::TPropertyModel model;
    model.SetPropertyList(&list);
    benchmark::DoNotOptimize(ReadEveryRow(model));
  }
  state.counters["rows"] = PropertyCount;
}
BENCHMARK(BM_ModelBuildAndReadOnce)->Unit(benchmark::kMicrosecond);

} // namespace
