// Records held by value in form descriptions: the writer writes their fields as dotted
// statements where they differ from what a new component holds, the reader sets them in place
// or through the setters on the way up, and a round trip gives the same bytes.
#include <gtest/gtest.h>

#include <string>

#include "PropList/property_list.h"
#include "PropList/property_writer.h"
#include "platform/forms/form_reader.h"
#include "platform/forms/form_writer.h"
#include "platform/objects/class_registry.h"
#include "platform/rtti/registration.h"
#include "record_fixtures.h"
#include "support/string_printer.h"

namespace recordforms {

// A record that names a component: its reference is set once the whole description is read.
struct Aim {
  platform::TComponent* Target = nullptr;
  int32_t Weight = 0;
};
PLATFORM_RECORD(Aim)

// A component holding records: in a field, behind a getter and a setter, read-only behind a
// getter alone, and one whose new value is not the record's own default.
class TRig : public platform::TComponent {
  PLATFORM_CLASS(TRig, platform::TComponent)
public:
  explicit TRig(TComponent* owner) : TComponent(owner) { FTransform.Offset.Y = 5; }
  records::Transform FTransform;
  records::Transform GetCopy() const { return FCopy; }
  void SetCopy(const records::Transform& value) {
    FCopy = value;
    ++CopyWrites;
  }
  Aim GetAim() const { return FAim; }
  void SetAim(Aim value) { FAim = value; }
  records::Marker FMarker;
  int32_t CopyWrites = 0;
  records::Transform FCopy;
  Aim FAim;
};

PLATFORM_PUBLISH(Aim, .Property<&Aim::Target>(u"Target").Property<&Aim::Weight>(u"Weight"))
PLATFORM_PUBLISH(TRig,
                 .Property<&TRig::FTransform>(u"Transform")
                 .Property<&TRig::GetCopy, &TRig::SetCopy>(u"Copy")
                 .Property<&TRig::GetAim, &TRig::SetAim>(u"Aim")
                 .Property<&TRig::FMarker>(u"Marker"))

// A range whose setter refuses a low end above the high end.
struct Range {
  double Low = 0;
  double High = 1;
};
class TClampHost : public platform::TComponent {
  PLATFORM_CLASS(TClampHost, platform::TComponent)
public:
  using TComponent::TComponent;
  Range GetClamp() const { return FClamp; }
  void SetClamp(const Range& value) {
    if (value.Low > value.High) throw platform::Exception(u"The low end lies above the high end");
    FClamp = value;
    ++ClampWrites;
  }
  int32_t ClampWrites = 0;

private:
  Range FClamp;
};
PLATFORM_PUBLISH(Range, .Property<&Range::Low>(u"Low").Property<&Range::High>(u"High"))
PLATFORM_PUBLISH(TClampHost, .Property<&TClampHost::GetClamp, &TClampHost::SetClamp>(u"Clamp"))

// A root that cannot be made by name (no owner constructor): its records are compared with
// default-constructed ones.
class TPinnedRig : public platform::TComponent {
  PLATFORM_CLASS(TPinnedRig, platform::TComponent)
public:
  TPinnedRig() : TComponent(nullptr) {}
  records::Pose FPose;
};
PLATFORM_PUBLISH(TPinnedRig, .Property<&TPinnedRig::FPose>(u"Pose"))

PLATFORM_DEFINE_ENUM(TAlign, uint8_t, alNone, alLeft, alClient)
PLATFORM_SET(TAligns, TAlign)

// A record whose new values are not the kinds' defaults (0, the empty text, the declared
// default): a field set back to the default differs from a new record's and must be written.
struct Settings {
  int32_t Count = 7;
  platform::String Label = u"x";
  std::string Path = "a";
  double Gain = 1;
  TAlign Align = alClient;
  TAligns Sides{alLeft};
  char16_t Key = u'K';
};

class TSettingsHost : public platform::TComponent {
  PLATFORM_CLASS(TSettingsHost, platform::TComponent)
public:
  using TComponent::TComponent;
  Settings FSettings;
};

PLATFORM_PUBLISH(Settings,
                 .Property<&Settings::Count>(u"Count")
                 .Default(0)
                 .Property<&Settings::Label>(u"Label")
                 .Property<&Settings::Path>(u"Path")
                 .Property<&Settings::Gain>(u"Gain")
                 .Property<&Settings::Align>(u"Align")
                 .Default(0)
                 .Property<&Settings::Sides>(u"Sides")
                 .Default(0)
                 .Property<&Settings::Key>(u"Key")
                 .Default(0))
PLATFORM_PUBLISH(TSettingsHost, .Property<&TSettingsHost::FSettings>(u"Settings"))

} // namespace recordforms

namespace {

using namespace platform;
using recordforms::TRig;

class RecordForms : public ::testing::Test {
protected:
  static void SetUpTestSuite() { RegisterClass(TRig::StaticClass()); }
  void SetUp() override { Source.SetName(u"rig"); }

  // The description read into a new rig, which must write the same bytes.
  void ExpectRoundTrip(const String& text) {
    TRig copy(nullptr);
    ReadForm(copy, text);
    EXPECT_EQ(WriteForm(copy), text);
  }

  TRig Source{nullptr};
};

TEST_F(RecordForms, NewComponent_WritesNoRecordField) { EXPECT_EQ(WriteForm(Source), u"object rig: TRig\nend\n"); }

TEST_F(RecordForms, ChangedFields_AreDottedStatementsInDeclarationOrder) {
  records::Pose pose;
  pose.Position.Z = -2.5;
  pose.Scale.Y = 3;
  Source.FTransform.SetPose(pose);
  Source.FTransform.Offset.X = 1.5;
  Source.FTransform.Layer = 7;
  records::Transform copy;
  copy.SetOrigin({0.25, 0, 0});
  Source.SetCopy(copy);
  const String text = WriteForm(Source);
  EXPECT_EQ(text,
            u"object rig: TRig\n"
            u"  Transform.Pose.Position.Z = -2.5\n"
            u"  Transform.Pose.Scale.Y = 3\n"
            u"  Transform.Offset.X = 1.5\n"
            u"  Transform.Layer = 7\n"
            u"  Copy.Origin.X = 0.25\n"
            u"end\n");
  ExpectRoundTrip(text);
}

// A new rig's offset holds Y = 5 and a new pose a scale of 1: the value 0 there is written,
// and 5 and 1 are not, although the kind's rule says the opposite.
TEST_F(RecordForms, FieldHoldingWhatANewComponentHolds_IsLeftOutAndZeroIsWrittenWhereItDiffers) {
  Source.FTransform.Offset.Y = 0;
  records::Pose pose;
  pose.Scale = {1, 0.5, 1};
  Source.FTransform.SetPose(pose);
  const String text = WriteForm(Source);
  EXPECT_EQ(text,
            u"object rig: TRig\n"
            u"  Transform.Pose.Scale.Y = 0.5\n"
            u"  Transform.Offset.Y = 0\n"
            u"end\n");
  TRig copy(nullptr);
  ReadForm(copy, text);
  EXPECT_EQ(copy.FTransform.Offset.Y, 0);
  EXPECT_EQ(copy.FTransform.GetPose().Scale.X, 1);
  EXPECT_EQ(WriteForm(copy), text);
}

TEST_F(RecordForms, RootThatCannotBeMadeByName_ComparesWithANewRecord) {
  recordforms::TPinnedRig pinned;
  pinned.SetName(u"pinned");
  pinned.FPose.Scale.X = 0;
  pinned.FPose.Position.Y = 2;
  const String text = WriteForm(pinned);
  EXPECT_EQ(text, u"object pinned: TPinnedRig\n  Pose.Position.Y = 2\n  Pose.Scale.X = 0\nend\n");
  recordforms::TPinnedRig copy;
  ReadForm(copy, text);
  EXPECT_EQ(copy.FPose.Scale.X, 0);
  EXPECT_EQ(WriteForm(copy), text);
}

TEST_F(RecordForms, FieldsBehindASetter_AreGatheredAndWrittenBackOnce) {
  TRig copy(nullptr);
  ReadForm(copy, u"object rig: TRig\n  Copy.Pose.Scale.Z = 2\n  Copy.Layer = 3\nend\n");
  EXPECT_EQ(copy.FCopy.GetPose().Scale.Z, 2);
  EXPECT_EQ(copy.FCopy.GetPose().Scale.X, 1);
  EXPECT_EQ(copy.FCopy.Layer, 3);
  EXPECT_EQ(copy.CopyWrites, 1);
}

// The setter sees the record once its fields are all set: Low = 3 alone would lie above High.
TEST_F(RecordForms, SetterThatChecksFieldsTogether_SeesTheRecordWithEveryStatementSet) {
  recordforms::TClampHost host(nullptr);
  ReadForm(host, u"object host: TClampHost\n  Clamp.Low = 3\n  Clamp.High = 4\n  Tag = 1\nend\n");
  EXPECT_EQ(host.GetClamp().Low, 3);
  EXPECT_EQ(host.GetClamp().High, 4);
  EXPECT_EQ(host.ClampWrites, 1);
  host.SetClamp({3, 4});
  const String text = WriteForm(host);
  recordforms::TClampHost copy(nullptr);
  ReadForm(copy, text);
  EXPECT_EQ(WriteForm(copy), text);
}

TEST_F(RecordForms, SetterThatRefusesTheGatheredRecord_FailsAtItsFirstStatementAndKeepsItWhole) {
  recordforms::TClampHost host(nullptr);
  try {
    ReadForm(host, u"object host: TClampHost\n  Tag = 1\n  Clamp.Low = 5\n  Clamp.High = 4\nend\n");
    FAIL() << "read";
  } catch (const EFormError& e) {
    EXPECT_EQ(e.Line(), 3);
    EXPECT_EQ(e.Message(), u"Line 3: Property Clamp: The low end lies above the high end");
  }
  EXPECT_EQ(host.GetClamp().Low, 0);
  EXPECT_EQ(host.GetClamp().High, 1);
  EXPECT_EQ(host.Tag(), 1);
}

TEST_F(RecordForms, ReferenceInARecordBehindASetter_IsSetOnceTheDescriptionIsRead) {
  auto* part = new TRig(&Source);
  part->SetName(u"part");
  Source.SetAim({part, 2});
  const String text = WriteForm(Source);
  EXPECT_NE(text.find(u"  Aim.Target = part\n  Aim.Weight = 2\n"), String::npos) << ToUtf8(text);
  TRig copy(nullptr);
  ReadForm(copy, text);
  ASSERT_EQ(copy.ComponentCount(), 1);
  EXPECT_EQ(copy.GetAim().Target, copy.Components(0));
  EXPECT_EQ(copy.GetAim().Weight, 2);
  EXPECT_EQ(WriteForm(copy), text);
}

struct BadStatement {
  const char16_t* Statement;
  const char16_t* Message;
};

class RecordFormFaults : public RecordForms, public ::testing::WithParamInterface<BadStatement> {};

// Each statement stands on line 3, after one that was set; the fault names the line, and the
// record the statement names keeps its value.
TEST_P(RecordFormFaults, BadStatement_NamesItsLineAndSetsNothing) {
  TRig copy(nullptr);
  const String text = u"object rig: TRig\n  Transform.Layer = 4\n  " + String(GetParam().Statement) + u"\nend\n";
  try {
    ReadForm(copy, text);
    FAIL() << "read";
  } catch (const EFormError& e) {
    EXPECT_EQ(e.Line(), 3);
    EXPECT_NE(e.Message().find(GetParam().Message), String::npos) << ToUtf8(e.Message());
  }
  EXPECT_EQ(copy.FTransform.Layer, 4);
  EXPECT_EQ(copy.FTransform.GetOrigin().X, 0);
  EXPECT_EQ(copy.FTransform.Offset.Y, 5);
  EXPECT_EQ(copy.FCopy.GetPose().Scale.X, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RecordFormFaults,
    ::testing::Values(BadStatement{u"Transform.Origin.X = -1", u"The origin lies at X >= 0"},
                      BadStatement{u"Copy.Pose.Scale.X = 0", u"A scale of 0 is refused"},
                      BadStatement{u"Transform.Offset = 1",
                                   u"Transform.Offset is a record: set its fields, as in Transform.Offset.X = ..."},
                      BadStatement{u"Transform.Offset.W = 1", u"Vec3 has no property W"},
                      BadStatement{u"Transform.Offset.Y = \"five\"", u"expected a number"},
                      BadStatement{u"Transform.Layer.X = 1", u"holds no object"},
                      BadStatement{u"Marker.At.X = 1", u"Property Marker.At is a record that cannot be written"},
                      BadStatement{u"Aim.Target = nobody", u"no component of the form"}));

TEST_F(RecordForms, ReadOnlyRecord_IsNotWritten) {
  Source.FMarker.FAt = {7, 8, 9};
  EXPECT_EQ(WriteForm(Source), u"object rig: TRig\nend\n");
}

TEST_F(RecordForms, PropertyWriter_WritesARecordListAsTheBlocksDescriptionWould) {
  Source.FTransform.Offset.Z = 4;
  proplist::TPropertyList list(nullptr);
  list.SetRoot(&Source);
  list.SetInstance(&Source);
  proplist::TProperty* offset = list.FindProperty(u"Transform.Offset");
  ASSERT_NE(offset, nullptr);
  EXPECT_EQ(proplist::WriteProperties(*offset->Properties()), u"Transform.Offset.Z = 4\n");
  EXPECT_EQ(platform::WriteProperties(*offset->Properties()->Instance(), Source), u"Y = 5\nZ = 4\n")
      << "the list's own instance, without a block: by each kind's rule";
  EXPECT_EQ(platform::WriteProperties(Source, Source), u"Transform.Offset.Y = 5\nTransform.Offset.Z = 4\n")
      << "without a block, beside a new Transform";
  EXPECT_EQ(proplist::WriteRootForm(list), u"object rig: TRig\n  Transform.Offset.Z = 4\nend\n");
}

struct DefaultField {
  const char* Name;
  void (*SetToDefault)(recordforms::Settings&);
  const char16_t* Statement;
};

class RecordDefaults : public ::testing::TestWithParam<DefaultField> {};

// The writer asks the kind for its literal even where the kind alone would leave the value out.
TEST_P(RecordDefaults, FieldAtTheKindsDefaultWhereANewRecordHoldsAnother_IsWrittenAndReadBack) {
  recordforms::TSettingsHost host(nullptr);
  host.SetName(u"host");
  GetParam().SetToDefault(host.FSettings);
  const String text = WriteForm(host);
  EXPECT_EQ(text, u"object host: TSettingsHost\n  " + String(GetParam().Statement) + u"\nend\n");
  recordforms::TSettingsHost copy(nullptr);
  ReadForm(copy, text);
  EXPECT_EQ(WriteForm(copy), text);
  recordforms::Settings expected;
  GetParam().SetToDefault(expected);
  EXPECT_EQ(copy.FSettings.Count, expected.Count);
  EXPECT_EQ(copy.FSettings.Label, expected.Label);
  EXPECT_EQ(copy.FSettings.Path, expected.Path);
  EXPECT_EQ(copy.FSettings.Gain, expected.Gain);
  EXPECT_EQ(copy.FSettings.Align, expected.Align);
  EXPECT_EQ(copy.FSettings.Sides, expected.Sides);
  EXPECT_EQ(copy.FSettings.Key, expected.Key);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RecordDefaults,
    ::testing::Values(
        DefaultField{"Integer", [](recordforms::Settings& s) { s.Count = 0; }, u"Settings.Count = 0"},
        DefaultField{"String", [](recordforms::Settings& s) { s.Label.clear(); }, u"Settings.Label = \"\""},
        DefaultField{"Utf8String", [](recordforms::Settings& s) { s.Path.clear(); }, u"Settings.Path = \"\""},
        DefaultField{"Float", [](recordforms::Settings& s) { s.Gain = 0; }, u"Settings.Gain = 0"},
        DefaultField{"Enumeration", [](recordforms::Settings& s) { s.Align = recordforms::alNone; },
                     u"Settings.Align = alNone"},
        DefaultField{"Set", [](recordforms::Settings& s) { s.Sides = {}; }, u"Settings.Sides = []"},
        DefaultField{"Char", [](recordforms::Settings& s) { s.Key = 0; }, u"Settings.Key = \"\\u0000\""}),
    [](const ::testing::TestParamInfo<DefaultField>& info) { return std::string(info.param.Name); });

} // namespace
