// A record's field read and written through the property tree, against the same field of a
// TObject sub-object: Vec3 held by value in a field and behind a getter and a setter, and
// TVec3Object held by pointer. Each pair is named "<operation>/<holder>"; the record rows
// should cost at most 1.2 times the object row of their operation.
#include <benchmark/benchmark.h>

#include "PropList/property_list.h"
#include "platform/rtti/registration.h"

namespace recordbench {

struct Vec3 {
  double X = 0;
  double Y = 0;
  double Z = 0;
};
PLATFORM_PUBLISH(Vec3, .Property<&Vec3::X>(u"X").Property<&Vec3::Y>(u"Y").Property<&Vec3::Z>(u"Z"))

class TVec3Object : public platform::TPersistent {
  PLATFORM_CLASS(TVec3Object, platform::TPersistent)
public:
  double FX = 0;
  double FY = 0;
  double FZ = 0;
};
PLATFORM_PUBLISH(TVec3Object,
                 .Property<&TVec3Object::FX>(u"X").Property<&TVec3Object::FY>(u"Y").Property<&TVec3Object::FZ>(u"Z"))

class TBody : public platform::TPersistent {
  PLATFORM_CLASS(TBody, platform::TPersistent)
public:
  Vec3 Position;
  const Vec3& GetVelocity() const { return FVelocity; }
  void SetVelocity(const Vec3& value) { FVelocity = value; }
  TVec3Object* GetObject() const { return FObject.get(); }

private:
  Vec3 FVelocity;
  std::unique_ptr<TVec3Object> FObject = std::make_unique<TVec3Object>();
};
PLATFORM_PUBLISH(TBody,
                 .Property<&TBody::Position>(u"Position")
                 .Property<&TBody::GetVelocity, &TBody::SetVelocity>(u"Velocity")
                 .Property<&TBody::GetObject>(u"Object"))

} // namespace recordbench

namespace {

using namespace platform;
using namespace proplist;

// The tree over a body, and the item of Y below the property named Holder.
struct BodyTree {
  explicit BodyTree(StringView holder) {
    List.SetInstance(&Body);
    Item = List.FindProperty(String(holder) + u".Y");
    if (!Item) throw Exception(u"no item " + String(holder) + u".Y");
  }
  recordbench::TBody Body;
  TPropertyList List{nullptr};
  TProperty* Item = nullptr;
};

void BM_ReadField(benchmark::State& state, StringView holder) {
  BodyTree tree(holder);
  tree.Item->SetAsFloat(2.5);
  for (auto _ : state) benchmark::DoNotOptimize(tree.Item->GetAsFloat());
}

void BM_WriteField(benchmark::State& state, StringView holder) {
  BodyTree tree(holder);
  long double value = 0;
  for (auto _ : state) {
    tree.Item->SetAsFloat(value);
    value += 1;
  }
  benchmark::DoNotOptimize(tree.Body.Position.Y);
}

BENCHMARK_CAPTURE(BM_ReadField, Object, u"Object");
BENCHMARK_CAPTURE(BM_ReadField, RecordField, u"Position");
BENCHMARK_CAPTURE(BM_ReadField, RecordGetter, u"Velocity");
BENCHMARK_CAPTURE(BM_WriteField, Object, u"Object");
BENCHMARK_CAPTURE(BM_WriteField, RecordField, u"Position");
BENCHMARK_CAPTURE(BM_WriteField, RecordGetter, u"Velocity");

} // namespace

BENCHMARK_MAIN();
