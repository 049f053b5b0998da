// The inspector over a vector of 1 000 000 floats: expanding its row (and painting the rows
// shown), and scrolling to its end. Element rows are made as they are shown, so both cost
// about what a short vector costs.

#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSortFilterProxyModel>
#include <QTreeView>

#include "PropView/property_inspector.h"
#include "PropView/property_model.h"
#include "platform/rtti/registration.h"

namespace {

class TSeries : public platform::TComponent {
  PLATFORM_CLASS(TSeries, platform::TComponent)
public:
  using TComponent::TComponent;
  std::vector<float> Samples;
};

PLATFORM_PUBLISH(TSeries, .Property<&TSeries::Samples>(u"Samples"))

// An inspector shown over a series of Count elements.
struct TShown {
  explicit TShown(int64_t count) {
    Series.SetName(u"series");
    Series.Samples.assign(static_cast<std::size_t>(count), 0.5f);
    Widget.resize(400, 600);
    Widget.SetObject(&Series, &Series);
    Widget.show();
    QApplication::processEvents();
  }
  ~TShown() { Widget.SetObject(nullptr, nullptr); }
  QModelIndex Samples() const {
    return Widget.FilterModel()->mapFromSource(Widget.Model()->IndexOfPath(QStringLiteral("Samples")));
  }

  TSeries Series{nullptr};
  propview::TPropertyInspector Widget;
};

void BM_ExpandElements(benchmark::State& state) {
  TShown shown(state.range(0));
  for (auto _ : state) {
    shown.Widget.View()->expand(shown.Samples());
    shown.Widget.View()->viewport()->repaint();
    state.PauseTiming();
    shown.Widget.View()->collapse(shown.Samples());
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ExpandElements)->Arg(100)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_ScrollToTheEnd(benchmark::State& state) {
  TShown shown(state.range(0));
  shown.Widget.View()->expand(shown.Samples());
  for (auto _ : state) {
    shown.Widget.View()->scrollToBottom();
    shown.Widget.View()->viewport()->repaint();
    state.PauseTiming();
    shown.Widget.View()->scrollToTop();
    shown.Widget.View()->viewport()->repaint();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ScrollToTheEnd)->Arg(100)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
