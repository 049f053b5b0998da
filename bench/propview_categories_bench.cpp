// The inspector over an object of 10 000 published properties in 10 categories: building the
// tree and the grouped model, arranging the model alone, and one filter keystroke in the widget.

#include <array>
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QtGlobal>

#include "PropView/property_inspector.h"
#include "PropView/property_model.h"
#include "platform/rtti/registration.h"

namespace {

constexpr int32_t PropertyCount = 10000;

// A component with 10 000 indexed properties (whole numbers with a range, Booleans and
// colours in turn), each in one of 10 categories.
class TVast : public platform::TComponent {
  PLATFORM_CLASS(TVast, platform::TComponent)
public:
  using TComponent::TComponent;
  int32_t Number(int32_t Index) const { return FNumbers[static_cast<std::size_t>(Index)]; }
  void SetNumber(int32_t Index, int32_t Value) { FNumbers[static_cast<std::size_t>(Index)] = Value; }
  bool Flag(int32_t Index) const { return Index % 2 == 0; }
  void SetFlag(int32_t, bool) {}
  platform::TColor Shade(int32_t Index) const { return platform::TColor(Index * 0x010203); }
  void SetShade(int32_t, platform::TColor) {}

  std::array<int32_t, PropertyCount> FNumbers{};
};

// Registered by hand: the names are made in a loop, which a PLATFORM_PUBLISH block cannot do.
platform::TClass PlatformPublished(TVast*) {
  static const platform::TClass cls = [] {
    platform::TClassBuilder<TVast> builder(__FILE__);
    for (int32_t i = 0; i < PropertyCount; ++i) {
      const std::u16string name = u"P" + platform::FromUtf8(std::to_string(10000 + i)).substr(1);
      const std::u16string category = u"Group " + platform::FromUtf8(std::to_string(i % 10));
      switch (i % 3) {
      case 0:
        std::move(builder).Indexed<&TVast::Number, &TVast::SetNumber>(name, i).Range(-1000, 1000).Category(category);
        break;
      case 1:
        std::move(builder).Indexed<&TVast::Flag, &TVast::SetFlag>(name, i).Category(category);
        break;
      default:
        std::move(builder).Indexed<&TVast::Shade, &TVast::SetShade>(name, i).Category(category);
        break;
      }
    }
    return std::move(builder).Build();
  }();
  return cls;
}

// Asks what a view asks first: the headers and each header's row count.
int ArrangedRows(const propview::TPropertyModel& AModel) {
  int rows = 0;
  for (int header = 0; header < AModel.rowCount(); ++header) rows += AModel.rowCount(AModel.index(header, 0));
  return rows;
}

// The tree of 10 000 items and the grouped model over it.
void BM_TreeAndGroupedModel(benchmark::State& state) {
  TVast vast(nullptr);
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
  TVast vast(nullptr);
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
  TVast vast(nullptr);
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
  TVast vast(nullptr);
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

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
