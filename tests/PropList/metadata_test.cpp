// Editor metadata declared in a registration block (and on a custom property's record): what
// the property model answers, and the range that every write path enforces.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "PropList/custom_properties.h"
#include "PropList/property.h"
#include "PropList/property_list.h"
#include "platform/forms/form_reader.h"
#include "platform/rtti/registration.h"
#include "platform/rtti/type_service.h"
#include "platform/text/numbers.h"
#include "support/string_printer.h"
#include "support/tree_access.h"

namespace metadatatest {

using namespace platform;
using namespace proplist;
using fixtures::PropertyAt;

// Covers the numeric kinds a range can apply to (signed and unsigned 32-bit, signed and unsigned
// 64-bit, and floating point), plus a text and a Boolean. The fields are public so that a test can
// check what was stored without going through the property being tested.
class TGauge : public TComponent {
  PLATFORM_CLASS(TGauge, TComponent)
public:
  using TComponent::TComponent;
  // Reads the field behind Level, so Reading and Level show the same value.
  int32_t GetReading() const { return FLevel; }

  // The start values lie inside the ranges declared below, so after a refused write an unchanged
  // field can be told from a clamped or overwritten one.
  int32_t FLevel = 50;
  uint32_t FCount = 5;
  int64_t FBig = 0;
  uint64_t FHuge = 10;
  double FRatio = 0.5;
  String FLabel = u"gauge";
  bool FLocked = false;
  int32_t FSecret = 0;
};

// The metadata calls in several orders, mixed with Default and Stored.
PLATFORM_PUBLISH(TGauge,
  .Property<&TGauge::FLevel>(u"Level").Range(0, 100).Step(5).Category(u"Value").Default(50)
      .DisplayName(u"Fill level").Description(u"How full the gauge is, in percent.")
  .Property<&TGauge::FCount>(u"Count").Range(1, 4000000000.0)
  .Property<&TGauge::FBig>(u"Big").Stored(false).Range(-10, 10)
  .Property<&TGauge::FHuge>(u"Huge").Range(5, 20)
  .Property<&TGauge::FRatio>(u"Ratio").Category(u"Value").Range(0, 1).Step(0.125)
  .Property<&TGauge::FLabel>(u"Label").Category(u"Look")
  .Property<&TGauge::FLocked>(u"Locked").Hidden().ReadOnly()
  .Property<&TGauge::FSecret>(u"Secret").Hidden()
  .Property<&TGauge::GetReading>(u"Reading"))

class MetadataTest : public ::testing::Test {
protected:
  // The gauge is both root and instance. With the root set first, the items are built once, by
  // SetInstance; in the other order SetRoot would build them a second time.
  MetadataTest() {
    List.SetRoot(&Gauge);
    List.SetInstance(&Gauge);
  }
  TProperty& At(StringView path) { return PropertyAt(List, path); }

  // Declared before the list and so destroyed after it: the items point at the gauge and must not
  // outlive it.
  TGauge Gauge{nullptr};
  TPropertyList List{nullptr};
};

// What the model answers for each property.
struct TMetadataRow {
  const char16_t* Path;
  const char16_t* Category;
  const char16_t* DisplayName;
  // Tells only whether there is a description; the text itself is compared in a test of its own.
  bool HasDescription;
  bool HasRange;
  // Compared by plain equality, so the rows keep to values that binary floating point holds
  // exactly, such as 0.125, which is 2 to the power -3.
  long double Min, Max, Step;
  bool ReadOnly;
  bool Hidden;
};

class MetadataAnswers : public MetadataTest, public ::testing::WithParamInterface<TMetadataRow> {};

TEST_P(MetadataAnswers, PropertyAnswersWhatItsBlockDeclares) {
  const TMetadataRow& row = GetParam();
  const TProperty& p = At(row.Path);
  EXPECT_EQ(String(p.Category()), row.Category);
  EXPECT_EQ(String(p.DisplayName()), row.DisplayName);
  EXPECT_EQ(!p.Description().empty(), row.HasDescription);
  EXPECT_EQ(p.HasRange(), row.HasRange);
  EXPECT_EQ(p.RangeMin(), row.Min);
  EXPECT_EQ(p.RangeMax(), row.Max);
  EXPECT_EQ(p.Step(), row.Step);
  EXPECT_EQ(p.IsReadOnly(), row.ReadOnly);
  EXPECT_EQ(p.IsHidden(), row.Hidden);
}

// The rows also fix the answers for metadata that was not declared: the display name falls back to
// the property name, the category is empty, and bounds and step are 0. HasRange must therefore be
// asked before the bounds are used. Tag is not in the block above; it is inherited and answers the
// same way.
INSTANTIATE_TEST_SUITE_P(
    Gauge, MetadataAnswers,
    ::testing::Values(TMetadataRow{u"Level", u"Value", u"Fill level", true, true, 0, 100, 5, false, false},
                      TMetadataRow{u"Count", u"", u"Count", false, true, 1, 4000000000.0L, 0, false, false},
                      TMetadataRow{u"Ratio", u"Value", u"Ratio", false, true, 0, 1, 0.125, false, false},
                      TMetadataRow{u"Label", u"Look", u"Label", false, false, 0, 0, 0, false, false},
                      TMetadataRow{u"Locked", u"", u"Locked", false, false, 0, 0, 0, true, true},
                      TMetadataRow{u"Secret", u"", u"Secret", false, false, 0, 0, 0, false, true},
                      // No metadata at all, and no setter: read-only all the same.
                      TMetadataRow{u"Reading", u"", u"Reading", false, false, 0, 0, 0, true, false},
                      TMetadataRow{u"Tag", u"", u"Tag", false, false, 0, 0, 0, false, false}));

// Level has Default after its range and Big has Stored before it, so neither order may lose the
// other setting.
TEST_F(MetadataTest, DefaultAndStoredStillApplyBesideMetadata) {
  EXPECT_EQ(At(u"Level").Default(), 50);
  EXPECT_FALSE(At(u"Big").IsStored());
  EXPECT_EQ(String(At(u"Level").Description()), u"How full the gauge is, in percent.");
}

// Both properties are still found by path: Hidden is only an answer for whoever shows the tree and
// takes no item out of it.
TEST_F(MetadataTest, HiddenPropertiesStayInTheTreeAndAreWritten) {
  At(u"Secret").SetAsString(u"7");
  EXPECT_EQ(Gauge.FSecret, 7);
  // Declared read-only is for editors: the text still writes it.
  At(u"Locked").SetAsString(u"True");
  EXPECT_TRUE(Gauge.FLocked);
}

// Texts written to a property with a range: those inside it are written, the others refused
// with a message naming the range, leaving the value as it was.
struct TRangeRow {
  const char16_t* Path;
  const char16_t* Text;
  // Searched for as a part of the message, so a row may leave out the leading words that name the
  // property.
  const char* Refusal; // null: written
};

class RangeWrites : public MetadataTest, public ::testing::WithParamInterface<TRangeRow> {};

// An accepted text must read back unchanged, so such a row needs the spelling the property itself
// produces: 0.25, not .25 or 0.250. A refused text must leave the earlier text in place.
TEST_P(RangeWrites, PropertyTextHonoursTheRange) {
  const TRangeRow& row = GetParam();
  TProperty& p = At(row.Path);
  const String before = p.GetAsString();
  if (!row.Refusal) {
    p.SetAsString(row.Text);
    EXPECT_EQ(p.GetAsString(), row.Text);
    return;
  }
  try {
    p.SetAsString(row.Text);
    ADD_FAILURE() << "accepted " << ToUtf8(row.Text);
  } catch (const EPropertyException& e) {
    EXPECT_NE(ToUtf8(e.Message()).find(row.Refusal), std::string::npos) << ToUtf8(e.Message());
  }
  EXPECT_EQ(p.GetAsString(), before);
}

// Both bounds belong to the range: 0 and 100 are written to Level, -1 and 101 are refused. The
// large number for Huge is 2 to the power 64 minus 1; taken as signed it would be -1, so the
// message also shows that the unsigned value was kept.
INSTANTIATE_TEST_SUITE_P(
    Gauge, RangeWrites,
    ::testing::Values(TRangeRow{u"Level", u"0", nullptr}, TRangeRow{u"Level", u"100", nullptr},
                      TRangeRow{u"Level", u"101", "Property Level takes 0 to 100, not 101"},
                      TRangeRow{u"Level", u"-1", "Property Level takes 0 to 100, not -1"},
                      // Unsigned 32-bit values above the int32_t range compare as unsigned.
                      TRangeRow{u"Count", u"4000000000", nullptr},
                      TRangeRow{u"Count", u"4000000001", "takes 1 to 4000000000, not 4000000001"},
                      TRangeRow{u"Count", u"0", "takes 1 to 4000000000, not 0"}, TRangeRow{u"Big", u"-10", nullptr},
                      TRangeRow{u"Big", u"-11", "takes -10 to 10, not -11"}, TRangeRow{u"Huge", u"20", nullptr},
                      TRangeRow{u"Huge", u"18446744073709551615", "takes 5 to 20, not 18446744073709551615"},
                      TRangeRow{u"Ratio", u"0.25", nullptr}, TRangeRow{u"Ratio", u"1.5", "takes 0 to 1, not 1.5"},
                      TRangeRow{u"Ratio", u"-0.001", "takes 0 to 1, not -0.001"}));

// The range holds below the text conversion too. SetInt64Prop works on the object and its property
// record with no TProperty involved, and still refuses 11 for a range of -10 to 10. These calls
// raise EPropertyError, where the text writes raise EPropertyException.
TEST_F(MetadataTest, TypedSettersAndTheServiceRefuseOutOfRange) {
  EXPECT_THROW(At(u"Level").SetAsInteger(101), EPropertyError);
  EXPECT_THROW(At(u"Ratio").SetAsFloat(2), EPropertyError);
  EXPECT_THROW(SetInt64Prop(&Gauge, GetPropInfo(&Gauge, u"Big"), 11), EPropertyError);
  EXPECT_EQ(Gauge.FLevel, 50);
  EXPECT_EQ(Gauge.FRatio, 0.5);
  EXPECT_EQ(Gauge.FBig, 0);
}

TEST_F(MetadataTest, FormReaderRefusesOutOfRangeNamingLineAndRange) {
  for (const auto& [text, message] :
       {std::pair{u"object g: TGauge\n  Level = 150\nend\n", "Line 2: Property Level takes 0 to 100, not 150"},
        std::pair{u"object g: TGauge\n  Label = \"x\"\n  Ratio = 2.5\nend\n",
                  "Line 3: Property Ratio takes 0 to 1, not 2.5"}}) {
    // A new gauge for each text, so that the checks after the failure compare with the start
    // values.
    TGauge gauge(nullptr);
    try {
      ReadForm(gauge, text);
      ADD_FAILURE() << "read " << ToUtf8(text);
    } catch (const Exception& e) {
      EXPECT_EQ(ToUtf8(e.Message()), message);
    }
    EXPECT_EQ(gauge.FLevel, 50);
    EXPECT_EQ(gauge.FRatio, 0.5);
  }
  TGauge gauge(nullptr);
  // The upper bounds are accepted here as well, and a whole number is a valid text for the
  // floating-point Ratio.
  ReadForm(gauge, u"object g: TGauge\n  Level = 100\n  Ratio = 1\nend\n");
  EXPECT_EQ(gauge.FLevel, 100);
  EXPECT_EQ(gauge.FRatio, 1.0);
}

// Blocks whose metadata is wrong at run time: the class is refused with the reason.
class TRangeOnText : public TComponent {
  PLATFORM_CLASS(TRangeOnText, TComponent)
public:
  using TComponent::TComponent;
  String FLabel;
};
// The block compiles although a text has no range; the mistake shows only when the class is made
// ready.
PLATFORM_PUBLISH(TRangeOnText, .Property<&TRangeOnText::FLabel>(u"Label").Range(0, 1))

class TEmptyRange : public TComponent {
  PLATFORM_CLASS(TEmptyRange, TComponent)
public:
  using TComponent::TComponent;
  int32_t FSize = 0;
};
// The minimum 10 lies above the maximum 1, so no value could ever be written.
PLATFORM_PUBLISH(TEmptyRange, .Property<&TEmptyRange::FSize>(u"Size").Range(10, 1))

class TZeroStep : public TComponent {
  PLATFORM_CLASS(TZeroStep, TComponent)
public:
  using TComponent::TComponent;
  double FScale = 0;
};
// A step has to be above 0, so 0 itself is refused.
PLATFORM_PUBLISH(TZeroStep, .Property<&TZeroStep::FScale>(u"Scale").Step(0))

struct TRefusedRow {
  // A function and not the class itself, so that the class is first asked for inside the try block
  // of the test.
  TClass (*Class)();
  const char* Message;
};

class RefusedMetadata : public ::testing::TestWithParam<TRefusedRow> {};

TEST_P(RefusedMetadata, ClassIsRefusedWithTheReason) {
  try {
    GetParam().Class()->Ready();
    ADD_FAILURE() << "registered";
  } catch (const Exception& e) {
    EXPECT_EQ(ToUtf8(e.Message()), GetParam().Message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, RefusedMetadata,
    ::testing::Values(TRefusedRow{&TRangeOnText::StaticClass, "Range(min, max): the property Label is not a number"},
                      TRefusedRow{&TEmptyRange::StaticClass,
                                  "Range(min, max): the range of the property Size is empty"},
                      TRefusedRow{&TZeroStep::StaticClass, "Step(v): the step of the property Scale is not above 0"}));

// A custom property takes the same metadata on its record.
int32_t StoredVolume = 3;
// Ignores the object: the volume is one global value, shared by all gauges and kept after they are
// gone.
String ReadVolume(TObject*, TProperty*) { return IntToStr(StoredVolume); }
void WriteVolume(TObject*, TProperty*, const String& Value) { StoredVolume = StrToInt(Value); }

// Registers a property on the class at run time and fills in its record before the list is built.
// WriteVolume has no limit of its own and would store 12, so a volume still at 11 shows that the
// range was checked first.
TEST(CustomMetadata, RecordMetadataIsAnsweredAndItsRangeRefusesBeforeTheWrite) {
  TCustomPropData* record =
      RegisterCustomProperty(TGauge::StaticClass(), u"Volume", TypeInfo<int32_t>(), false, &ReadVolume, &WriteVolume);
  TPropertyMetadata& metadata = record->Metadata;
  metadata.Category = u"Sound";
  metadata.DisplayName = u"Loudness";
  // Min is left as the record has it; only the upper bound is set and tested.
  metadata.HasRange = true;
  metadata.Max = 11;
  TGauge gauge(nullptr);
  TPropertyList list(nullptr);
  list.SetInstance(&gauge);
  TProperty& volume = PropertyAt(list, u"Volume");
  EXPECT_EQ(String(volume.Category()), u"Sound");
  EXPECT_EQ(String(volume.DisplayName()), u"Loudness");
  EXPECT_TRUE(volume.HasRange());
  volume.SetAsString(u"11");
  EXPECT_EQ(StoredVolume, 11);
  EXPECT_THROW(volume.SetAsString(u"12"), EPropertyException);
  EXPECT_THROW(volume.SetAsString(u"loud"), EPropertyException);
  EXPECT_EQ(StoredVolume, 11);
  // The registration belongs to the class and not to this gauge, so without this call Volume would
  // remain for later tests in the same process.
  UnregisterCustomProperties();
}

} // namespace metadatatest
