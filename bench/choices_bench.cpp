// The cost of listing the choices of the integer properties with the longest lists.
#include <benchmark/benchmark.h>

#include "PropList/property.h"
#include "PropList/property_list.h"
#include "platform/rtti/registration.h"

namespace {

using namespace platform;

class TChoicesBenchHost : public TComponent {
  PLATFORM_CLASS(TChoicesBenchHost, TComponent)
public:
  using TComponent::TComponent;
  TShortCut FShortCut{};
  TColor FColor{};
};

PLATFORM_PUBLISH(TChoicesBenchHost,
  .Property<&TChoicesBenchHost::FShortCut>(u"ShortCut")
  .Property<&TChoicesBenchHost::FColor>(u"Color"))

void ListChoices(benchmark::State& state, StringView name) {
  TChoicesBenchHost host(nullptr);
  proplist::TPropertyList list(nullptr);
  list.SetRoot(&host);
  list.SetInstance(&host);
  const proplist::TProperty* property = list.FindProperty(name);
  if (!property) {
    state.SkipWithError("property not found");
    return;
  }
  TStringList values;
  for (auto _ : state) {
    property->ValuesList(&values);
    benchmark::DoNotOptimize(values.Count());
  }
  state.counters["choices"] = values.Count();
}

void BM_ValuesList_ShortCut(benchmark::State& state) { ListChoices(state, u"ShortCut"); }
void BM_ValuesList_Color(benchmark::State& state) { ListChoices(state, u"Color"); }

BENCHMARK(BM_ValuesList_ShortCut);
BENCHMARK(BM_ValuesList_Color);

} // namespace
