// Cost of huge inputs against their size: each should grow linearly (the Complexity line of
// each benchmark names the fitted order). Numbers of N digits, a string property written with
// N units, a set text of N elements, a path of N dots and a form of N sibling components.
#include <benchmark/benchmark.h>

#include "platform/forms/form_reader.h"
#include "platform/objects/class_registry.h"
#include "platform/text/exception.h"
#include "platform/text/float_text.h"
#include "platform/text/numbers.h"
#include "support/kinds_host.h"

namespace {

using namespace platform;
using texttest::TTextWorld;

class TBenchForm : public TComponent {
  PLATFORM_CLASS(TBenchForm, TComponent)
public:
  TBenchForm() : TComponent(nullptr) {}
};

class TBenchPart : public TComponent {
  PLATFORM_CLASS(TBenchPart, TComponent)
public:
  using TComponent::TComponent;
  int32_t FValue = 0;
};

PLATFORM_PUBLISH(TBenchForm)
PLATFORM_PUBLISH(TBenchPart, .Property<&TBenchPart::FValue>(u"Value"))

void Linear(benchmark::internal::Benchmark* b, int64_t from, int64_t to) {
  // Sizes grow by a factor of 4 with both ends included: 1 << 10 to 1 << 20 gives six, from 1024
  // to 1048576. Passing oN fixes the fitted model to a straight line, so a faster growth shows as
  // a larger RMS error, not as another order.
  b->RangeMultiplier(4)->Range(from, to)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

void BM_StrToIntLeadingZeros(benchmark::State& state) {
  // The value stays 42 however many zeros come first, so the length grows without the number
  // overflowing.
  const String text = String(static_cast<std::size_t>(state.range(0)), u'0') + u"42";
  for (auto _ : state) benchmark::DoNotOptimize(StrToInt(text));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StrToIntLeadingZeros)->Apply([](auto* b) { Linear(b, 1 << 10, 1 << 20); });

void BM_StrToFloatDigits(benchmark::State& state) {
  const String text = u"0." + String(static_cast<std::size_t>(state.range(0)), u'3');
  for (auto _ : state) benchmark::DoNotOptimize(StrToFloat(text, ftDouble));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StrToFloatDigits)->Apply([](auto* b) { Linear(b, 1 << 10, 1 << 20); });

void BM_StringPropertyWrite(benchmark::State& state) {
  TTextWorld world;
  proplist::TProperty& caption = world.At(u"Caption");
  const String text(static_cast<std::size_t>(state.range(0)), u'x');
  for (auto _ : state) caption.SetStringValue(text);
  state.SetComplexityN(state.range(0));
  // The factor 2 is the size in bytes of one UTF-16 unit.
  state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_StringPropertyWrite)->Apply([](auto* b) { Linear(b, 1 << 12, 1 << 22); });

void BM_SetTextElements(benchmark::State& state) {
  TTextWorld world;
  proplist::TProperty& icons = world.At(u"BorderIcons");
  String text = u"[";
  for (int64_t i = 0; i < state.range(0); ++i) text += u"biHelp,";
  // Turns the last comma into the closing bracket: two elements go from "[biHelp,biHelp," to
  // "[biHelp,biHelp]". This needs at least one element, or it would overwrite the opening bracket;
  // the range starts at 256.
  text.back() = u']';
  for (auto _ : state) icons.SetStringValue(text);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SetTextElements)->Apply([](auto* b) { Linear(b, 1 << 8, 1 << 18); });

void BM_PathOfDots(benchmark::State& state) {
  TTextWorld world;
  String path = u"Padding";
  // Each step adds one dot and five characters, so N = 1024 makes a path of 7 + 5120 = 5127
  // characters.
  for (int64_t i = 0; i < state.range(0); ++i) path += u".Left";
  for (auto _ : state) benchmark::DoNotOptimize(world.List->FindProperty(path));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PathOfDots)->Apply([](auto* b) { Linear(b, 1 << 10, 1 << 20); });

void BM_FormSiblings(benchmark::State& state) {
  // The reader has only the class name in the text to make a part from, so the class must be
  // registered first. The form is constructed here and passed in.
  RegisterClass(TBenchPart::StaticClass());
  String text = u"object Form1: TBenchForm\n";
  for (int64_t i = 0; i < state.range(0); ++i)
    text += u"  object Part" + IntToStr(i) + u": TBenchPart\n    Value = 1\n  end\n";
  text += u"end\n";
  for (auto _ : state) {
    // A fresh form for each iteration keeps the names Part0, Part1 and so on from meeting those of
    // the last one; its destruction is timed too.
    TBenchForm form;
    ReadForm(form, text);
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
  UnregisterClass(TBenchPart::StaticClass());
}
BENCHMARK(BM_FormSiblings)->Apply([](auto* b) { Linear(b, 1 << 10, 1 << 14); });

} // namespace
