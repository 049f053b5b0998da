// The side-by-side, Qt's half: QMetaObject and QMetaProperty over the same 40 properties.
#include <benchmark/benchmark.h>

#include <QMetaEnum>
#include <QMetaProperty>
#include <vector>

#include "names.h"
#include "qt_class.h"

namespace {

using compare::QtCompared;

const QMetaObject& Meta() { return QtCompared::staticMetaObject; }
// Looks the name up, then fetches the property by index. An unknown name gives index -1 and an
// invalid QMetaProperty, whose read returns an empty QVariant, so the name must match the class
// exactly for a timing to mean anything.
QMetaProperty PropertyOf(const char* name) { return Meta().property(Meta().indexOfProperty(name)); }

void FindRead(benchmark::State& state) {
  QtCompared object;
  // The lookup stays inside the loop, so each pass pays for the name search, the read into a
  // QVariant and the conversion to int.
  for (auto _ : state)
    benchmark::DoNotOptimize(Meta().property(Meta().indexOfProperty(compare::LateIntName)).read(&object).toInt());
}
BENCHMARK(FindRead)->Name("FindRead/Qt");

void LookUp(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Meta().indexOfProperty(compare::LateIntName));
}
BENCHMARK(LookUp)->Name("LookUp/Qt");
// The same function runs under a second name because the proptree half times two lookups, one in
// the tree and one in the class's type information, and each needs a row to stand against.
BENCHMARK(LookUp)->Name("ClassLookUp/Qt");

void LookUpFront(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Meta().indexOfProperty(compare::FrontName));
}
BENCHMARK(LookUpFront)->Name("LookUpFront/Qt");

void ReadInt(benchmark::State& state) {
  QtCompared object;
  // Fetched before the loop, which leaves the search by name out of the time.
  const QMetaProperty property = PropertyOf(compare::LateIntName);
  for (auto _ : state) benchmark::DoNotOptimize(property.read(&object).toInt());
}
BENCHMARK(ReadInt)->Name("ReadInt/Qt");

void WriteInt(benchmark::State& state) {
  QtCompared object;
  const QMetaProperty property = PropertyOf(compare::LateIntName);
  int value = 0;
  // The value grows before each write, so successive writes store different numbers: 1, 2, 3.
  for (auto _ : state) property.write(&object, ++value);
  benchmark::DoNotOptimize(object.mInt08);
}
BENCHMARK(WriteInt)->Name("WriteInt/Qt");

void EnumName(benchmark::State& state) {
  QtCompared object;
  object.mEnm08 = QtCompared::Green;
  const QMetaProperty property = PropertyOf(compare::EnumName);
  // The enumerator is fetched once; the loop reads the value, maps it to its key and builds a
  // QString, so that it ends in a string object as a text read does.
  const QMetaEnum enumerator = property.enumerator();
  for (auto _ : state)
    benchmark::DoNotOptimize(QString::fromLatin1(enumerator.valueToKey(property.read(&object).toInt())));
}
BENCHMARK(EnumName)->Name("EnumName/Qt");

void TextToDouble(benchmark::State& state) {
  QtCompared object;
  const QMetaProperty property = PropertyOf(compare::DoubleName);
  const QString text = QString::fromLatin1(compare::DoubleText);
  // Parsing is part of the timed work: "3.25" becomes 3.25 on each pass before it is written.
  for (auto _ : state) property.write(&object, text.toDouble());
  benchmark::DoNotOptimize(object.mDbl08);
}
BENCHMARK(TextToDouble)->Name("TextToDouble/Qt");

// Every property into a vector: the nearest Qt comes to a tree of the object.
void BuildTree(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<QMetaProperty> properties;
    // Starting at propertyOffset leaves out properties inherited from base classes. The vector is
    // built without a reserve, so its growth counts in the time.
    for (int i = Meta().propertyOffset(); i < Meta().propertyCount(); ++i) properties.push_back(Meta().property(i));
    benchmark::DoNotOptimize(properties.data());
  }
}
BENCHMARK(BuildTree)->Name("BuildTree/Qt");

} // namespace
