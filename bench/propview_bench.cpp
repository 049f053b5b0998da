// The inspector's model over an object of 1 000 published properties: building the tree and
// the model, and reading every row's data once as a view paints it.

#include <array>
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QtGlobal>

#include "PropView/property_model.h"
#include "platform/rtti/registration.h"

namespace {

constexpr int32_t PropertyCount = 1000;

// A component with 1 000 indexed properties: whole numbers, Booleans and colours in turn.
class TWide : public platform::TComponent {
  PLATFORM_CLASS(TWide, platform::TComponent)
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
platform::TClass PlatformPublished(TWide*) {
  static const platform::TClass cls = [] {
    platform::TClassBuilder<TWide> builder(__FILE__);
    for (int32_t i = 0; i < PropertyCount; ++i) {
      const std::u16string name = u"P" + platform::FromUtf8(std::to_string(1000 + i)).substr(1);
      switch (i % 3) {
      case 0:
        std::move(builder).Indexed<&TWide::Number, &TWide::SetNumber>(name, i).Default(0);
        break;
      case 1:
        std::move(builder).Indexed<&TWide::Flag, &TWide::SetFlag>(name, i);
        break;
      default:
        std::move(builder).Indexed<&TWide::Shade, &TWide::SetShade>(name, i);
        break;
      }
    }
    return std::move(builder).Build();
  }();
  return cls;
}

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
  TWide wide(nullptr);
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
  TWide wide(nullptr);
  proplist::TPropertyList list(nullptr);
  list.SetInstance(&wide);
  propview::TPropertyModel model;
  model.SetPropertyList(&list);
  for (auto _ : state) benchmark::DoNotOptimize(ReadEveryRow(model));
  state.counters["rows"] = PropertyCount;
}
BENCHMARK(BM_ModelReadEveryRow)->Unit(benchmark::kMicrosecond);

void BM_ModelBuildAndReadOnce(benchmark::State& state) {
  TWide wide(nullptr);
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

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
