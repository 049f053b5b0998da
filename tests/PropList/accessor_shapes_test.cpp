// Accessors of every usual shape: getters const or not, by value or by const reference;
// setters by value or const reference returning anything; functions and lambdas for a type one
// cannot change; fields and accessors inherited from a base that publishes nothing.
#include <gtest/gtest.h>

#include "PropList/property_list.h"
#include "platform/rtti/registration.h"
#include "support/string_printer.h"

// A type of a library that cannot be changed: published through functions and lambdas.
namespace lib {
struct Point {
  int32_t X = 0;
  int32_t Y = 0;
};
} // namespace lib

namespace shapes {

using platform::String;

// A base that publishes nothing of its own.
struct Base {
  int32_t Id = 7;
  int32_t GetRank() const { return Id * 10; }
};

class Shapes : public Base {
public:
  int32_t GetCount() { return FCount; } // not const
  bool SetCount(int32_t value) {        // returns whether it took the value
    if (value < 0) return false;
    FCount = value;
    return true;
  }
  const String& GetName() const { return FName; }
  Shapes& SetName(const String& value) { // returns the record
    FName = value;
    return *this;
  }
  int32_t Item(int32_t index) const noexcept { return FItems[index]; }
  int32_t SetItem(int32_t index, int32_t value) { return FItems[index] = value; }

  int32_t FCount = 1;
  String FName = u"first";
  int32_t FItems[2] = {10, 20};
};

PLATFORM_PUBLISH(Shapes,
                 .Property<&Shapes::GetCount, &Shapes::SetCount>(u"Count")
                 .Property<&Shapes::GetName, &Shapes::SetName>(u"Name")
                 .Indexed<&Shapes::Item, &Shapes::SetItem>(u"Second", 1)
                 .Property<&Base::Id>(u"Id")
                 .Property<&Base::GetRank>(u"Rank"))

// An object whose property is read and written by lambdas.
class TGauge : public platform::TPersistent {
  PLATFORM_CLASS(TGauge, platform::TPersistent)
public:
  int32_t FLevel = 3;
};

PLATFORM_PUBLISH(TGauge, .Property<[](const TGauge& g) { return g.FLevel; },
                                   [](TGauge& g, int32_t v) { g.FLevel = v; }>(u"Level"))

} // namespace shapes

namespace lib {

inline int32_t PointX(const Point& p) { return p.X; }
inline void SetPointX(Point& p, int32_t value) { p.X = value; }

PLATFORM_PUBLISH(Point, .Property<&PointX, &SetPointX>(u"X")
                            .Property<[](const Point& p) { return p.Y; }, [](Point& p, int32_t v) { p.Y = v; }>(u"Y"))

} // namespace lib

namespace {

using namespace platform;
using namespace proplist;

struct ShapeRow {
  const char16_t* Path;
  const char16_t* Before;
  const char16_t* Written;
  const char16_t* After; // null: the write is refused
};

class AccessorShapes : public ::testing::TestWithParam<ShapeRow> {};

TEST_P(AccessorShapes, ReadsWritesAndReadsBack) {
  const ShapeRow& row = GetParam();
  shapes::Shapes record;
  const auto instance = InstanceOf(record);
  TPropertyList list(nullptr);
  list.SetInstance(instance.get());
  TProperty* p = list.FindProperty(row.Path);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetAsString(), row.Before);
  if (row.After) {
    p->SetAsString(row.Written);
    EXPECT_EQ(p->GetAsString(), row.After);
  } else {
    EXPECT_THROW(p->SetAsString(row.Written), EPropertyException);
    EXPECT_EQ(p->GetAsString(), row.Before);
  }
}

INSTANTIATE_TEST_SUITE_P(Records, AccessorShapes,
                         ::testing::Values(ShapeRow{u"Count", u"1", u"5", u"5"},  // non-const getter, bool setter
                                           ShapeRow{u"Count", u"1", u"-5", u"1"}, // the setter's false is ignored
                                           ShapeRow{u"Name", u"first", u"second",
                                                    u"second"},                       // const reference both ways
                                           ShapeRow{u"Second", u"20", u"21", u"21"},  // indexed, noexcept, returning
                                           ShapeRow{u"Id", u"7", u"8", u"8"},         // a base's field
                                           ShapeRow{u"Rank", u"70", u"1", nullptr})); // a base's getter, read-only

TEST(AccessorShapesOfFunctions, FunctionsAndLambdasReachATypeOneCannotChange) {
  lib::Point point{1, 2};
  const auto instance = InstanceOf(point);
  TPropertyList list(nullptr);
  list.SetInstance(instance.get());
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.FindProperty(u"X")->GetAsString(), u"1");
  EXPECT_EQ(list.FindProperty(u"Y")->GetAsString(), u"2");
  list.FindProperty(u"X")->SetAsString(u"3");
  list.FindProperty(u"Y")->SetAsString(u"4");
  EXPECT_EQ(point.X, 3);
  EXPECT_EQ(point.Y, 4);
  EXPECT_EQ(list.FindProperty(u"X")->GetProc()->Kind, akStaticMethod);
}

TEST(AccessorShapesOfFunctions, LambdasServeAnObjectToo) {
  shapes::TGauge gauge;
  TPropertyList list(nullptr);
  list.SetInstance(&gauge);
  TProperty* level = list.FindProperty(u"Level");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->GetAsInteger(), 3);
  level->SetAsInteger(9);
  EXPECT_EQ(gauge.FLevel, 9);
}

} // namespace
