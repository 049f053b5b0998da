// Records: classes and structs published from outside, with no base class and nothing in
// their bodies, inspected through a TRecordObject.
#include <gtest/gtest.h>

#include <type_traits>

#include "PropList/custom_properties.h"
#include "PropList/property_list.h"
#include "platform/text/float_text.h"
#include "record_fixtures.h"
#include "support/string_printer.h"

namespace {

using namespace platform;
using namespace proplist;
using records::Pose;
using records::TEntity;
using records::Vec3;

// Copying and moving stay the struct's own.
static_assert(std::is_trivially_copyable_v<Vec3> && std::is_aggregate_v<Vec3>);

// The lookup by lowercase y finds the field while Name keeps the published spelling Y. Type
// information is compared by address, so the type and its class record have to lead to the same
// object in both directions.
TEST(Records, TypeInfo_IsARecordTypeFoundFromAnotherFile) {
  const PTypeInfo info = TypeInfo<Vec3>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Kind, tkRecord);
  EXPECT_EQ(info->Name, u"Vec3");
  EXPECT_EQ(info->Data.ClassType, ClassOf<Vec3>());
  EXPECT_EQ(ClassOf<Vec3>()->ClassInfo(), info);
  EXPECT_EQ(ClassOf<Vec3>()->ClassParent(), nullptr);
  EXPECT_EQ(GetTypeData(info)->PropCount, 3);
  const PPropInfo y = GetPropInfo(info, u"y");
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(y->Name, u"Y");
  EXPECT_EQ(y->PropType, TypeInfo<double>());
}

TEST(Records, Tree_ListsTheFieldsAndReadsAndWritesThemAsText) {
  Vec3 v{1.5, -2, 0.25};
  // The record object refers to v and copies nothing, and the list takes only a raw pointer to it.
  // Declared in this order, the list goes first, then the record object, then v.
  const auto instance = InstanceOf(v);
  EXPECT_EQ(instance->ClassName(), u"Vec3");
  TPropertyList list(nullptr);
  list.SetInstance(instance.get());
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Properties(0)->Name(), u"X");
  EXPECT_EQ(list.Properties(2)->FullName(), u"Z");
  EXPECT_EQ(list.Properties(1)->TypeName(), TypeInfo<double>()->Name.view());

  TProperty* y = list.FindProperty(u"Y");
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(y->GetAsString(), u"-2");
  y->SetAsString(u"7.5");
  EXPECT_EQ(v.Y, 7.5);
  EXPECT_THROW(y->SetAsString(u"abc"), EPropertyException);
  // The refused text left the 7.5 of the write before it in place.
  EXPECT_EQ(v.Y, 7.5);
  v.X = 3; // the record is read at each use
  EXPECT_EQ(list.FindProperty(u"X")->GetAsString(), u"3");
  EXPECT_EQ(list.FindProperty(u"W"), nullptr);
}

TEST(Records, Service_ReachesTheRecordOnlyThroughItsOwnRecordObject) {
  Vec3 v{1, 2, 3};
  Pose pose;
  const auto instance = InstanceOf(v);
  const auto other = InstanceOf(pose);
  const PPropInfo x = GetPropInfo(instance.get(), u"X");
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(GetFloatProp(instance.get(), x), 1);
  SetFloatProp(instance.get(), x, 4);
  EXPECT_EQ(v.X, 4);
  EXPECT_EQ(GetPropValue(instance.get(), u"Z"), Variant::FromDouble(3.0));

  TEntity entity;
  // x describes a field of Vec3. The service has to compare classes before it uses x, so both a
  // component and a record object over a Pose are refused.
  EXPECT_THROW((void)GetFloatProp(&entity, x), EPropertyError);
  EXPECT_THROW((void)GetFloatProp(other.get(), x), EPropertyError);
  EXPECT_EQ(RecordAs<Vec3>(instance.get()), &v);
  EXPECT_EQ(RecordAs<Vec3>(other.get()), nullptr);
  EXPECT_EQ(RecordAs<Vec3>(&entity), nullptr);
  EXPECT_EQ(RecordAs<Vec3>(nullptr), nullptr);
}

// The length of the vector's X and Y, kept as text by a custom property of the record class.
String ReadLength(TObject* instance, TProperty*) {
  const Vec3* v = RecordAs<Vec3>(instance);
  // The value is the plain sum, so X = 1 and Y = 2 read as 3. An instance that holds no Vec3 reads
  // as none.
  return v ? FloatToStr(v->X + v->Y) : String(u"none");
}
void WriteLength(TObject* instance, TProperty*, const String& value) {
  // Y stays and X takes the rest: writing 10 with Y = 2 gives X = 8. For any other instance
  // nothing is parsed or written.
  if (Vec3* v = RecordAs<Vec3>(instance)) v->X = StrToFloat(value) - v->Y;
}

TEST(Records, CustomProperty_OfARecordClassReadsAndWritesItsRecord) {
  struct Unregister {
    // Declared first, this runs last, and also when an ASSERT leaves early. A leftover
    // registration would give Tree_ListsTheFieldsAndReadsAndWritesThemAsText a fourth property
    // where it expects three.
    ~Unregister() { UnregisterCustomProperties(); }
  } unregister;
  (void)RegisterCustomProperty(ClassOf<Vec3>(), u"Length", TypeInfo<String>(), false, &ReadLength, &WriteLength);
  Vec3 v{1, 2, 0};
  const auto instance = InstanceOf(v);
  TPropertyList list(nullptr);
  list.SetInstance(instance.get());
  EXPECT_EQ(list.Count(), 4);
  TProperty* length = list.FindProperty(u"Length");
  ASSERT_NE(length, nullptr);
  EXPECT_TRUE(length->Custom());
  EXPECT_EQ(length->GetAsString(), u"3");
  length->SetAsString(u"10");
  EXPECT_EQ(v.X, 8);
}

} // namespace
