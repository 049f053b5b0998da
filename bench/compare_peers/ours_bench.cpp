// The side-by-side, this library's half: the tree and the type-information service over the
// 40-property class.
#include <benchmark/benchmark.h>

#include "PropList/property_list.h"
#include "names.h"
#include "ours_class.h"
#include "support/allocation_counter.h"

namespace {

using namespace platform;
using namespace proplist;
using compare::TCompared;

const String LateInt = FromUtf8(compare::LateIntName);
const String Front = FromUtf8(compare::FrontName);

// Object is declared before List, so it is constructed first and destroyed last: the list never
// outlives the object it was given.
struct Tree {
  TCompared Object;
  TPropertyList List{nullptr};
  Tree() { List.SetInstance(&Object); }
  // The name must be a published one, because the result of FindProperty is dereferenced here.
  TProperty& At(const char* name) { return *List.FindProperty(FromUtf8(name)); }
};

void FindRead(benchmark::State& state) {
  Tree tree;
  for (auto _ : state) benchmark::DoNotOptimize(tree.List.FindProperty(LateInt)->GetAsInteger());
}
BENCHMARK(FindRead)->Name("FindRead/proptree");

void LookUp(benchmark::State& state) {
  Tree tree;
  for (auto _ : state) benchmark::DoNotOptimize(tree.List.FindProperty(LateInt));
}
BENCHMARK(LookUp)->Name("LookUp/proptree");

void LookUpFront(benchmark::State& state) {
  Tree tree;
  for (auto _ : state) benchmark::DoNotOptimize(tree.List.FindProperty(Front));
}
BENCHMARK(LookUpFront)->Name("LookUpFront/proptree");

// Asks the type-information service about the object directly, with no property tree built, where
// LookUp searches a finished list.
void ClassLookUp(benchmark::State& state) {
  TCompared object;
  for (auto _ : state) benchmark::DoNotOptimize(GetPropInfo(&object, LateInt));
}
BENCHMARK(ClassLookUp)->Name("ClassLookUp/proptree");

void ReadInt(benchmark::State& state) {
  Tree tree;
  const TProperty& property = tree.At(compare::LateIntName);
  for (auto _ : state) benchmark::DoNotOptimize(property.GetAsInteger());
}
BENCHMARK(ReadInt)->Name("ReadInt/proptree");

void WriteInt(benchmark::State& state) {
  Tree tree;
  TProperty& property = tree.At(compare::LateIntName);
  int32_t value = 0;
  for (auto _ : state) property.SetAsInteger(++value);
  benchmark::DoNotOptimize(tree.Object.FInt08);
}
BENCHMARK(WriteInt)->Name("WriteInt/proptree");

void EnumName(benchmark::State& state) {
  Tree tree;
  tree.Object.FEnm08 = compare::shGreen;
  const TProperty& property = tree.At(compare::EnumName);
  for (auto _ : state) benchmark::DoNotOptimize(property.GetStringValue());
}
BENCHMARK(EnumName)->Name("EnumName/proptree");

void TextToDouble(benchmark::State& state) {
  Tree tree;
  TProperty& property = tree.At(compare::DoubleName);
  const String text = FromUtf8(compare::DoubleText);
  for (auto _ : state) property.SetStringValue(text);
  benchmark::DoNotOptimize(tree.Object.FDbl08);
}
BENCHMARK(TextToDouble)->Name("TextToDouble/proptree");

// A record field through the tree, read and written, against an object property of the same
// type of the same object (the Record rows: bench/compare gives them as ratios to these).
struct SpotTree {
  compare::TSpotHost Object;
  TPropertyList List{nullptr};
  SpotTree() { List.SetInstance(&Object); }
};

void RecordFieldRead(benchmark::State& state) {
  SpotTree tree;
  const TProperty& property = *tree.List.FindProperty(u"Spot.X");
  for (auto _ : state) benchmark::DoNotOptimize(property.GetAsInteger());
}
BENCHMARK(RecordFieldRead)->Name("RecordFieldRead/proptree");

void ObjectFieldRead(benchmark::State& state) {
  SpotTree tree;
  const TProperty& property = *tree.List.FindProperty(u"Count");
  for (auto _ : state) benchmark::DoNotOptimize(property.GetAsInteger());
}
BENCHMARK(ObjectFieldRead)->Name("RecordFieldRead/object");

void RecordFieldWrite(benchmark::State& state) {
  SpotTree tree;
  TProperty& property = *tree.List.FindProperty(u"Spot.X");
  int32_t value = 0;
  for (auto _ : state) property.SetAsInteger(++value);
  benchmark::DoNotOptimize(tree.Object.FSpot.X);
}
BENCHMARK(RecordFieldWrite)->Name("RecordFieldWrite/proptree");

void ObjectFieldWrite(benchmark::State& state) {
  SpotTree tree;
  TProperty& property = *tree.List.FindProperty(u"Count");
  int32_t value = 0;
  for (auto _ : state) property.SetAsInteger(++value);
  benchmark::DoNotOptimize(tree.Object.FCount);
}
BENCHMARK(ObjectFieldWrite)->Name("RecordFieldWrite/object");

// The whole tree of the object: what a caller needs before it can show every property.
void BuildTree(benchmark::State& state) {
  TCompared object;
  // Read after the object is constructed, so the object's own allocations stay out of the count.
  const long before = fixtures::AllocationCount();
  for (auto _ : state) {
    // The list lives for one iteration, so its destruction is timed along with its construction.
    TPropertyList list(nullptr);
    list.SetInstance(&object);
    benchmark::DoNotOptimize(list.Count());
  }
  // The loop has ended, so iterations() is the full count: 5,000 allocations over 100 iterations
  // would report 50.
  state.counters["allocs/iter"] =
      static_cast<double>(fixtures::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BuildTree)->Name("BuildTree/proptree");

// The whole tree of an object whose sequence holds 1 000 000 elements against the same object's
// with an empty sequence (the Container row: bench/compare gives it as a ratio to the empty one).
void SequenceTree(benchmark::State& state, std::size_t elements) {
  compare::TSampleHost object;
  object.FSamples.assign(elements, 0.5f);
  for (auto _ : state) {
    TPropertyList list(nullptr);
    list.SetInstance(&object);
    benchmark::DoNotOptimize(list.FindProperty(u"Samples")->Properties()->Count());
  }
}
BENCHMARK_CAPTURE(SequenceTree, full, 1'000'000)->Name("ContainerTree/proptree");
BENCHMARK_CAPTURE(SequenceTree, empty, 0)->Name("ContainerTree/empty");

} // namespace

// Defines main, so only one source file of a program may contain it.
BENCHMARK_MAIN();
