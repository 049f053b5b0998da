// Speed and memory of the form reader: sibling components per second (naming each one and
// freeing them all), and the peak memory a large description costs per byte of its text.
#include <benchmark/benchmark.h>

#include "platform/forms/form_reader.h"
#include "platform/objects/class_registry.h"
#include "platform/rtti/registration.h"
#include "platform/text/numbers.h"
#include "support/allocation_counter.h"

namespace formreaderbench {

using namespace platform;

enum TLetter : uint8_t { a, b };
PLATFORM_ENUM(TLetter, a, b)
PLATFORM_SET(TLetters, TLetter)

class TBenchItem : public TComponent {
  PLATFORM_CLASS(TBenchItem, TComponent)
public:
  using TComponent::TComponent;
};

class TBenchForm : public TComponent {
  PLATFORM_CLASS(TBenchForm, TComponent)
public:
  TBenchForm() : TComponent(nullptr) {}
  TLetters FLetters;
};

PLATFORM_PUBLISH(TBenchItem)
PLATFORM_PUBLISH(TBenchForm, .Property<&TBenchForm::FLetters>(u"Letters"))

void Register() {
  static const bool done = [] {
    RegisterClass(TBenchItem::StaticClass());
    return true;
  }();
  (void)done;
}

// Reads N sibling components into a form and frees the form: both were quadratic in N when
// names were found and components removed by linear search.
void BM_ReadSiblingComponents(benchmark::State& state) {
  Register();
  const auto count = static_cast<int32_t>(state.range(0));
  String text = u"object f: TBenchForm\n";
  for (int32_t i = 0; i < count; ++i) text += u" object c" + IntToStr(i) + u": TBenchItem\n end\n";
  text += u"end\n";
  for (auto _ : state) {
    TBenchForm form;
    ReadForm(form, text);
    benchmark::DoNotOptimize(form.ComponentCount());
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["components/s"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReadSiblingComponents)->Arg(16000)->Arg(64000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The most memory the reader holds at once while reading a description of about 10 MB
// (10 * 2^20 characters), per character of the description; the text itself is not counted.
void PeakMemory(benchmark::State& state, const String& text) {
  for (auto _ : state) {
    TBenchForm form;
    fixtures::ResetHeldBytes();
    try {
      ReadForm(form, text);
    } catch (const EFormError&) {
    }
    const auto peak = static_cast<double>(fixtures::PeakHeldBytes());
    state.counters["peak_bytes"] = peak;
    state.counters["bytes_per_input_byte"] = peak / static_cast<double>(text.size());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

constexpr std::size_t TenMegabytes = 10u << 20;

// One-character tokens: a set of 5 million one-letter elements spread over lines.
String OneCharacterTokens() {
  String text = u"object f: TBenchForm\n Letters = [a";
  while (text.size() < TenMegabytes) text += u",b\n";
  return text + u"]\nend\n";
}

// Only line ends: the form's block holds 10 million empty lines.
String EmptyLines() { return u"object f: TBenchForm\n" + String(TenMegabytes, u'\n') + u"end\n"; }

// One-character tokens that end in a fault on the first line: nothing after it is read.
String FaultOnLineOne() { return u"object f: TNoSuchForm\n" + String(TenMegabytes, u'=') + u"\nend\n"; }

void BM_PeakMemory_OneCharacterTokens(benchmark::State& state) { PeakMemory(state, OneCharacterTokens()); }
void BM_PeakMemory_EmptyLines(benchmark::State& state) { PeakMemory(state, EmptyLines()); }
void BM_PeakMemory_FaultOnLineOne(benchmark::State& state) { PeakMemory(state, FaultOnLineOne()); }
BENCHMARK(BM_PeakMemory_OneCharacterTokens)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PeakMemory_EmptyLines)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PeakMemory_FaultOnLineOne)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace formreaderbench
