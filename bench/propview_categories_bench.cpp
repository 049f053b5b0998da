// The inspector over an object of 10 000 published properties in 10 categories: building the
// tree and the grouped model, arranging the model alone, and one filter keystroke in the widget.

#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "PropView/property_inspector.h"
#include "PropView/property_model.h"
#include "indexed_component.h"

namespace {
constexpr int32_t PropertyCount = 10000;
static_assert(PropertyCount <= bench::IndexedCapacity);

// The category of the I-th property: "Group 0" to "Group 9" in turn.
std::u16string GroupOf(int32_t I) { return u"Group " + platform::FromUtf8(std::to_string(I % 10)); }
} // namespace

namespace bench {

platform::TClass PlatformPublished(TIndexed*) {
  static const platform::TClass cls = PublishIndexed(
      __FILE__, PropertyCount,
      [](auto&& entry, int32_t i) { std::move(entry).Range(-1000, 1000).Category(GroupOf(i)); },
      [](auto&& entry, int32_t i) { std::move(entry).Category(GroupOf(i)); });
  return cls;
}

} // namespace bench

namespace {

using bench::TIndexed;

// Asks what a view asks first: the headers and each header's row count.
int ArrangedRows(const propview::TPropertyModel& AModel) {
  int rows = 0;
  for (int header = 0; header < AModel.rowCount(); ++header) rows += AModel.rowCount(AModel.index(header, 0));
  return rows;
}

// The tree of 10 000 items and the grouped model over it.
void BM_TreeAndGroupedModel(benchmark::State& state) {
  TIndexed vast(nullptr);
  for (auto _ : state) {
    proplist::TPropertyList list(nullptr);
    list.SetInstance(&vast);
    propview::TPropertyModel model;
    model.SetGrouped(true);
    model.SetPropertyList(&list);
    benchmark::DoNotOptimize(ArrangedRows(model));
  }
  state.counters["rows"] = PropertyCount;
}
BENCHMARK(BM_TreeAndGroupedModel)->Unit(benchmark::kMillisecond);

// The grouped model alone, over a tree built once: its arrangement into categories.
void BM_GroupedModel(benchmark::State& state) {
  TIndexed vast(nullptr);
  proplist::TPropertyList list(nullptr);
  list.SetInstance(&vast);
  for (auto _ : state) {
    propview::TPropertyModel model;
    model.SetGrouped(true);
    model.SetPropertyList(&list);
    benchmark::DoNotOptimize(ArrangedRows(model));
  }
  state.counters["rows"] = PropertyCount;
}
BENCHMARK(BM_GroupedModel)->Unit(benchmark::kMillisecond);

// One keystroke in the filter box of the inspector showing the object grouped: the text goes
// from "P12" to "P123" and back, each a keystroke (the filter, then the tree opened).
void BM_FilterKeystroke(benchmark::State& state) {
  TIndexed vast(nullptr);
  propview::TPropertyInspector inspector;
  inspector.resize(400, 600);
  inspector.SetObject(&vast, &vast);
  bool longer = false;
  for (auto _ : state) {
    longer = !longer;
    inspector.SetFilterText(longer ? QStringLiteral("P123") : QStringLiteral("P12"));
    benchmark::DoNotOptimize(inspector.FilterText());
  }
  state.counters["rows"] = PropertyCount;
}
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMillisecond);

// The first keystroke into an empty filter, over all 10 000 rows, and clearing it again.
void BM_FilterFirstKeystrokeAndClear(benchmark::State& state) {
  TIndexed vast(nullptr);
  propview::TPropertyInspector inspector;
  inspector.resize(400, 600);
  inspector.SetObject(&vast, &vast);
  bool typed = false;
  for (auto _ : state) {
    typed = !typed;
    inspector.SetFilterText(typed ? QStringLiteral("P") : QString());
    benchmark::DoNotOptimize(inspector.FilterText());
  }
  state.counters["rows"] = PropertyCount;
}
BENCHMARK(BM_FilterFirstKeystrokeAndClear)->Unit(benchmark::kMillisecond);

} // namespace
