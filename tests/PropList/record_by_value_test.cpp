// Records held by value expand into nested lists: as a field, or through a getter and a setter,
// where a write to one of their fields reads the record, changes it and writes it back.
#include <gtest/gtest.h>

#include "PropList/property_list.h"
#include "record_fixtures.h"
#include "support/string_printer.h"

namespace {

using namespace platform;
using namespace proplist;
using records::Marker;
using records::TEntity;
using records::Transform;

class RecordsByValue : public ::testing::Test {
protected:
  void SetUp() override { List.SetInstance(Instance.get()); }
  TProperty& At(StringView path) {
    TProperty* p = List.FindProperty(path);
    if (!p) throw Exception(u"no property " + String(path));
    return *p;
  }

  Transform Record;
  std::unique_ptr<TRecordObject> Instance = InstanceOf(Record);
  TPropertyList List{nullptr};
};

TEST_F(RecordsByValue, RecordProperty_ExpandsAndNamesItsTypeButTakesNoText) {
  TProperty& offset = At(u"Offset");
  EXPECT_EQ(offset.TypeKind(), tkRecord);
  EXPECT_EQ(offset.TypeName(), u"Vec3");
  EXPECT_EQ(offset.GetAsString(), u"(Vec3)");
  ASSERT_EQ(offset.Properties()->Count(), 3);
  EXPECT_EQ(offset.Properties()->Properties(1)->FullName(), u"Offset.Y");
  EXPECT_THROW(offset.SetAsString(u"1"), EPropertyException);
  EXPECT_EQ(At(u"Pose").Properties()->Count(), 2);
  EXPECT_EQ(At(u"Pose.Scale.Z").Level(), 2);
}

TEST_F(RecordsByValue, FieldOfAFieldRecord_IsWrittenInPlace) {
  At(u"Offset.X").SetAsString(u"2.5");
  EXPECT_EQ(Record.Offset.X, 2.5);
  Record.Offset.Z = 4;
  EXPECT_EQ(At(u"Offset.Z").GetAsString(), u"4");
}

TEST_F(RecordsByValue, FieldBehindASetter_IsWrittenBackThroughIt) {
  At(u"Origin.Y").SetAsString(u"3");
  EXPECT_EQ(Record.GetOrigin().Y, 3);
  EXPECT_EQ(Record.OriginWrites, 1);
  EXPECT_EQ(At(u"Origin.Y").GetAsString(), u"3");
}

TEST_F(RecordsByValue, RefusingSetter_LeavesTheRecordAsItWas) {
  At(u"Origin.X").SetAsString(u"4");
  EXPECT_THROW(At(u"Origin.X").SetAsString(u"-1"), EPropertyException);
  EXPECT_EQ(Record.OriginWrites, 2);
  EXPECT_EQ(Record.GetOrigin().X, 4);
  EXPECT_EQ(At(u"Origin.X").GetAsString(), u"4");
}

// Pose is read through GetPose; its Position and Scale are fields of that copy, written back
// through SetPose, which refuses a scale of 0.
TEST_F(RecordsByValue, TwoLevelsDeep_WritesBackThroughTheOuterSetter) {
  At(u"Pose.Position.Y").SetAsString(u"5");
  EXPECT_EQ(Record.GetPose().Position.Y, 5);
  EXPECT_EQ(Record.PoseWrites, 1);
  EXPECT_THROW(At(u"Pose.Scale.X").SetAsString(u"0"), EPropertyException);
  EXPECT_EQ(Record.PoseWrites, 2);
  EXPECT_EQ(Record.GetPose().Scale.X, 1);
  EXPECT_EQ(At(u"Pose.Scale.X").GetAsString(), u"1");
  EXPECT_EQ(Record.GetPose().Position.Y, 5);
}

TEST_F(RecordsByValue, GetterWithoutSetter_MakesItsFieldsReadOnly) {
  Marker marker;
  const auto instance = InstanceOf(marker);
  TPropertyList list(nullptr);
  list.SetInstance(instance.get());
  TProperty* y = list.FindProperty(u"At.Y");
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(y->GetAsString(), u"2");
  EXPECT_TRUE(y->IsReadOnly());
  EXPECT_TRUE(list.FindProperty(u"At")->HoldsRecord());
  EXPECT_FALSE(y->HoldsRecord());
  EXPECT_THROW(y->SetAsString(u"7"), EPropertyException);
  EXPECT_EQ(marker.FAt.Y, 2);
}

// An object's record property, through a getter and a setter, holding records behind getters
// and setters of their own: three write-backs, innermost first.
TEST(RecordsInAnObject, ThreeLevelsDeep_EveryOwnerSeesTheChange) {
  TEntity entity;
  TPropertyList list(nullptr);
  list.SetInstance(&entity);
  ASSERT_NE(list.FindProperty(u"Copy.Pose.Position.Z"), nullptr);
  list.FindProperty(u"Copy.Pose.Position.Z")->SetAsString(u"9");
  EXPECT_EQ(entity.FTransform.GetPose().Position.Z, 9);
  EXPECT_EQ(entity.FTransform.PoseWrites, 1);
  EXPECT_EQ(entity.CopyWrites, 1);
  list.FindProperty(u"Transform.Origin.X")->SetAsString(u"6");
  EXPECT_EQ(entity.FTransform.GetOrigin().X, 6);
  EXPECT_EQ(entity.CopyWrites, 1);
  EXPECT_EQ(list.FindProperty(u"Copy.Origin.X")->GetAsString(), u"6");
  EXPECT_THROW(list.FindProperty(u"Copy.Origin.X")->SetAsString(u"-3"), EPropertyException);
  EXPECT_EQ(entity.FTransform.GetOrigin().X, 6);
  EXPECT_EQ(entity.CopyWrites, 1);
}

} // namespace
