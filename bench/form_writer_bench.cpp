// The cost of writing form descriptions: the demo window, and forms of N components with 20
// stored properties each. bytes_per_second is the output's UTF-16 bytes; it stays level as N
// grows when writing is linear in the output size.
#include <benchmark/benchmark.h>

#include <QtGlobal>

#include "Main/main_form.h"
#include "PropIntf/property_interface.h"
#include "component_model.h"
#include "platform/forms/form_writer.h"
#include "platform/ui/application.h"

namespace {

using namespace platform;

using benchmodel::TBenchForm;

// Tag and the 19 properties of the model (bench/component_model.h; Margins counts as its two statements, Letter and Tag
// as theirs): 20 statements per component.
void BM_WriteForm(benchmark::State& state) {
  TBenchForm form;
  benchmodel::BuildBenchForm(form, state.range(0));
  std::size_t size = 0;
  for (auto _ : state) {
    const String text = WriteForm(form);
    size = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size * sizeof(char16_t)));
  state.counters["chars"] = static_cast<double>(size);
}
BENCHMARK(BM_WriteForm)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_WriteDemoWindow(benchmark::State& state) {
  demo::TfrmMain* form = nullptr;
  // The window is made before the loop and deleted after it, so only the writing is timed.
  platform::ui::Application.CreateForm(form);
  std::size_t size = 0;
  for (auto _ : state) {
    const String text = WriteForm(*form);
    size = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size * sizeof(char16_t)));
  state.counters["chars"] = static_cast<double>(size);
  delete form;
}
BENCHMARK(BM_WriteDemoWindow)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
  // Qt reads this variable when its application object is constructed, so it is set before
  // anything else. A value already in the environment wins; otherwise no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  propintf::RegisterComponents();
  platform::ui::Application.Initialize();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Comes after the benchmarks, when the demo window has already been deleted.
  platform::ui::Application.Finalize();
  return 0;
}
