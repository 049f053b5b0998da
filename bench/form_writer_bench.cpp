// The cost of writing form descriptions: the demo window, and forms of N components with 20
// stored properties each. bytes_per_second is the output's UTF-16 bytes; it stays level as N
// grows when writing is linear in the output size.
#include <benchmark/benchmark.h>

#include <QtGlobal>

#include "Main/main_form.h"
#include "PropIntf/property_interface.h"
#include "platform/forms/form_writer.h"
#include "platform/objects/class_registry.h"
#include "platform/rtti/registration.h"
#include "platform/text/numbers.h"
#include "platform/ui/application.h"

namespace {

using namespace platform;

enum TBenchKind : uint8_t { bkPlain, bkBold, bkFramed };
PLATFORM_ENUM(TBenchKind, bkPlain, bkBold, bkFramed)
PLATFORM_SET(TBenchKinds, TBenchKind)
PLATFORM_EVENT(TBenchEvent, void(TObject* Sender))

class TBenchMargins : public TPersistent {
  PLATFORM_CLASS(TBenchMargins, TPersistent)
public:
  int32_t FLeft = 0;
  int32_t FTop = 0;
};

// A component with 20 stored properties, each set away from its default by Fill.
class TBenchPart : public TComponent {
  PLATFORM_CLASS(TBenchPart, TComponent)
public:
  using TComponent::TComponent;
  // Derives each value from the part's index i, so the same index gives the same values in every
  // run. The moduli keep values in a small range: for i = 30, FHeight is 20 + 2 = 22, FKind is
  // bkPlain, FLetter is 'E' and FCursor is -8.
  void Fill(int32_t i, TComponent* buddy, const TMethod& handler) {
    SetTag(i);
    FLeft = i;
    FTop = i * 2;
    FWidth = 100 + i;
    FHeight = 20 + i % 7;
    FCaption = u"Part number " + IntToStr(i);
    FHint = u"A \"hint\" with \u00e9 for " + IntToStr(i);
    // With i from 0 up the divisor is at least 3. A third has no exact binary form, while FRatio
    // below is a multiple of 0.25 from 0 to 2 and is exact.
    FScale = 1.0 / (i + 3);
    FRatio = 0.25f * static_cast<float>(i % 9);
    // The shift binds tighter than the bitwise or, so this is 2^40 + i for an i below 2^40, beyond
    // the range of 32 bits; i = 5 gives 1099511627781.
    FBig = int64_t{1} << 40 | i;
    // The modulus has to match the number of enumerators in TBenchKind.
    FKind = static_cast<TBenchKind>(i % 3);
    // The values 0 to 7 are the eight masks that a set of three elements can have.
    FKinds = TBenchKinds::FromBits(static_cast<uint32_t>(i % 8));
    FVisible = i % 2 == 0;
    FColor = TColor(0x102030 + i);
    FCursor = TCursor(-(i % 22));
    FLetter = static_cast<char16_t>(u'A' + i % 26);
    FBuddy = buddy;
    FOnClick = TBenchEvent(handler);
    // The added 1 keeps both margins off 0, the default published for them: i = 7 gives FLeft 3
    // and FTop 2.
    FOwnMargins.FLeft = i % 5 + 1;
    FOwnMargins.FTop = i % 3 + 1;
  }

  int32_t FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  String FCaption, FHint;
  double FScale = 0;
  float FRatio = 0;
  int64_t FBig = 0;
  TBenchKind FKind = bkPlain;
  TBenchKinds FKinds;
  bool FVisible = true;
  TColor FColor{};
  TCursor FCursor{};
  char16_t FLetter = 0;
  TComponent* FBuddy = nullptr;
  TBenchEvent FOnClick;
  TBenchMargins FOwnMargins;
  // Points into the same object, so there is nothing to free; a memberwise copy would still point
  // at the margins of the original.
  TBenchMargins* FMargins = &FOwnMargins;
};

// The root that BM_WriteForm fills with parts. Clicked does nothing: it is there so that the
// parts' events have a published method to refer to.
class TBenchForm : public TComponent {
  PLATFORM_CLASS(TBenchForm, TComponent)
public:
  TBenchForm() : TComponent(nullptr) {}
  void Clicked(TObject*) {}
};

// Default(0) repeats the value the fields start with, so change the two together.
PLATFORM_PUBLISH(TBenchMargins,
  .Property<&TBenchMargins::FLeft>(u"Left").Default(0)
  .Property<&TBenchMargins::FTop>(u"Top").Default(0))
PLATFORM_PUBLISH(TBenchPart,
  .Property<&TBenchPart::FLeft>(u"Left").Default(0)
  .Property<&TBenchPart::FTop>(u"Top").Default(0)
  .Property<&TBenchPart::FWidth>(u"Width").Default(0)
  .Property<&TBenchPart::FHeight>(u"Height").Default(0)
  .Property<&TBenchPart::FCaption>(u"Caption")
  .Property<&TBenchPart::FHint>(u"Hint")
  .Property<&TBenchPart::FScale>(u"Scale")
  .Property<&TBenchPart::FRatio>(u"Ratio")
  .Property<&TBenchPart::FBig>(u"Big")
  .Property<&TBenchPart::FKind>(u"Kind")
  .Property<&TBenchPart::FKinds>(u"Kinds")
  .Property<&TBenchPart::FVisible>(u"Visible")
  .Property<&TBenchPart::FColor>(u"Color")
  .Property<&TBenchPart::FCursor>(u"Cursor")
  .Property<&TBenchPart::FLetter>(u"Letter")
  .Property<&TBenchPart::FBuddy>(u"Buddy")
  .Property<&TBenchPart::FOnClick>(u"OnClick")
  .Property<&TBenchPart::FMargins>(u"Margins"))
PLATFORM_PUBLISH(TBenchForm, .Method<&TBenchForm::Clicked>(u"Clicked"))

// Tag and the 19 properties above (Margins counts as its two statements, Letter and Tag as
// theirs): 20 statements per component.
void BM_WriteForm(benchmark::State& state) {
  // The library may call this function several times for one argument while it settles the
  // iteration count, so the registration is undone at the end of each call.
  RegisterClass(TBenchPart::StaticClass());
  TBenchForm form;
  form.SetName(u"frmBench");
  // Pairs the method's address with the object it is called on. The address is looked up by name,
  // so the string must match the one published for TBenchForm.
  const TMethod handler{form.MethodAddress(u"Clicked"), &form};
  // Each part's buddy is the one made before it, and the first part's is the form: prt0 refers to
  // frmBench, prt1 to prt0.
  TComponent* previous = &form;
  for (int64_t i = 0; i < state.range(0); ++i) {
    auto* part = NewComponent<TBenchPart>(&form);
    part->SetName(u"prt" + IntToStr(i));
    part->Fill(static_cast<int32_t>(i), previous, handler);
    previous = part;
  }
  std::size_t size = 0;
  for (auto _ : state) {
    const String text = WriteForm(form);
    // The form doesn't change inside the loop, so the last length stands for every iteration.
    size = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  // The size counts UTF-16 units, hence the factor of two bytes: 10 iterations of 1000 units make
  // 20000 bytes.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size * sizeof(char16_t)));
  state.counters["chars"] = static_cast<double>(size);
  UnregisterClass(TBenchPart::StaticClass());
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
