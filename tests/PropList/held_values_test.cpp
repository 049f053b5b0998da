// Standard value types: std::u16string, std::optional of every value type, and raw, unique and
// shared pointers to records: text, refusals, choices, typed access, variants, and the round
// trip through a form description.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "PropList/property_list.h"
#include "platform/forms/form_reader.h"
#include "platform/forms/form_writer.h"
#include "platform/rtti/registration.h"
#include "support/enum_shapes.h"
#include "support/record_list.h"
#include "support/string_printer.h"

namespace held {

// The tests lean on the order here: bmOpaque comes first and is the value that a newly created
// Blend holds, while a typed read of a Blend that is none gives 0.
PLATFORM_DEFINE_ENUM(TBlend, uint8_t, bmOpaque, bmAdd, bmMultiply)
PLATFORM_DEFINE_ENUM(TFlag, uint8_t, fA, fB, fC)
PLATFORM_SET(TFlags, TFlag)

struct Vec3 {
  double X = 0, Y = 0, Z = 0;
};

// A record that points to records of its own type and of another.
struct Node {
  // Tests count this record's published properties: six of them, Rank included. A property added
  // to the Node list below must be matched in the Tree row of HeldOwned and in HeldPointers.
  std::string Name;
  Node* Parent = nullptr;       // not owned
  std::unique_ptr<Node> Child;  // owned
  std::shared_ptr<Vec3> Offset; // owned, shared
  std::optional<double> Weight; // a field
  // Rank is published through this getter and SetRank, so the property list can change FRank only
  // by way of the setter's check. Tests that assign FRank directly skip that check.
  std::optional<int32_t> GetRank() const { return FRank; }
  void SetRank(std::optional<int32_t> value) {
    // The check comes before the assignment, so a refused value leaves FRank as it was. None
    // passes, because an empty optional ends the condition before it is dereferenced; 0 passes as
    // well.
    if (value && *value < 0) throw platform::Exception(u"a rank is never negative");
    FRank = value;
  }
  std::optional<int32_t> FRank;
};

// An object owned through a smart pointer: a sub-object that may be none.
class TStyle : public platform::TPersistent {
  PLATFORM_CLASS(TStyle, platform::TPersistent)
public:
  // The default is neither 0 nor the 4 that HeldOwned writes, so an object made anew can be told
  // from one that kept an earlier value.
  int32_t Width = 1;
  platform::String Color;
};

// Every optional kind, a UTF-16 string and an owned pointer, on a component that a form
// description saves and reads.
// A component whose constructor gives its optional and its pointer a value.
class TPreset : public platform::TComponent {
  PLATFORM_CLASS(TPreset, platform::TComponent)
public:
  using TComponent::TComponent;
  // Since a new preset already holds 3, none differs from the starting state and has to be written
  // out. In TLook the optionals start as none, so there none can be left out.
  std::optional<int32_t> Level = 3;
  std::unique_ptr<Vec3> Origin = std::make_unique<Vec3>();
};

class TLook : public platform::TComponent {
  PLATFORM_CLASS(TLook, platform::TComponent)
public:
  using TComponent::TComponent;
  std::u16string Title;
  std::optional<float> Roughness;
  std::optional<int32_t> Count;
  std::optional<int64_t> Big;
  std::optional<uint8_t> Small;
  std::optional<bool> Visible;
  std::optional<TBlend> Blend;
  std::optional<TFlags> Flags;
  std::optional<std::string> Label;
  std::optional<platform::String> Note;
  std::optional<char16_t> Key;
  // This is the one optional without a row in the HeldText table; its text is checked only in the
  // form description test that writes values at their defaults.
  std::optional<platform::TDateTime> When;
  std::optional<shapes::Signed64> Wide;
  std::optional<game::RenderFlags> Render;
  std::unique_ptr<Vec3> Pivot;
  std::unique_ptr<Node> Tree;
  std::unique_ptr<TStyle> Style;
  std::shared_ptr<TStyle> SharedStyle;
};

// The order of the calls is also the order of the lines in a form description, which the tests
// compare as exact text, so moving a property can break them.
PLATFORM_PUBLISH(Vec3, .Property<&Vec3::X>(u"X").Property<&Vec3::Y>(u"Y").Property<&Vec3::Z>(u"Z"))
PLATFORM_PUBLISH(Node, .Property<&Node::Name>(u"Name")
                           .Property<&Node::Parent>(u"Parent")
                           .Property<&Node::Child>(u"Child")
                           .Property<&Node::Offset>(u"Offset")
                           .Property<&Node::Weight>(u"Weight")
                           .Property<&Node::GetRank, &Node::SetRank>(u"Rank"))
PLATFORM_PUBLISH(TStyle, .Property<&TStyle::Width>(u"Width").Property<&TStyle::Color>(u"Color"))
PLATFORM_PUBLISH(TPreset, .Property<&TPreset::Level>(u"Level").Property<&TPreset::Origin>(u"Origin"))
PLATFORM_PUBLISH(TLook, .Property<&TLook::Title>(u"Title")
                            .Property<&TLook::Roughness>(u"Roughness")
                            .Property<&TLook::Count>(u"Count")
                            .Property<&TLook::Big>(u"Big")
                            .Property<&TLook::Small>(u"Small")
                            .Property<&TLook::Visible>(u"Visible")
                            .Property<&TLook::Blend>(u"Blend")
                            .Property<&TLook::Flags>(u"Flags")
                            .Property<&TLook::Label>(u"Label")
                            .Property<&TLook::Note>(u"Note")
                            .Property<&TLook::Key>(u"Key")
                            .Property<&TLook::When>(u"When")
                            .Property<&TLook::Wide>(u"Wide")
                            .Property<&TLook::Render>(u"Render")
                            .Property<&TLook::Pivot>(u"Pivot")
                            .Property<&TLook::Tree>(u"Tree")
                            .Property<&TLook::Style>(u"Style")
                            .Property<&TLook::SharedStyle>(u"SharedStyle"))

} // namespace held

namespace {

using namespace platform;
using namespace proplist;

// Binds one list to one TLook whose optionals and pointers all start as none. Each test gets a new
// pair, so nothing set in one test reaches the next.
class HeldValues : public ::testing::Test {
protected:
  void SetUp() override {
    // The name ends up in the first line of the written form, "object look: TLook", which the
    // expected texts repeat.
    Look.SetName(u"look");
    List.SetInstance(&Look);
  }
  TProperty& At(StringView path) const { return fixtures::PropertyAt(List, path); }

  // Look is declared before List and is therefore destroyed after it, so the list never outlives
  // the object it is bound to.
  held::TLook Look{nullptr};
  TPropertyList List{nullptr};
};

// One row per type: a text it takes and shows back as Shown, and a text it refuses.
struct TextRow {
  // Serves as the path to look up, as the name of the generated test, and as the word that an
  // optional's refusal message must contain.
  const char16_t* Property;
  const char16_t* TypeName;
  const char16_t* Written;
  // Differs from Written where the text is normalised: "true" comes back as "True", and "bmadd" as
  // "bmAdd".
  const char16_t* Shown;
  // Null for types that have no refused text in the table; the test then skips the refusal steps,
  // and Named is not read.
  const char16_t* Refused;
  // Usually the whole refused text, but for a set only the unknown element: "[fA,fZ]" must be
  // reported by "fZ".
  const char16_t* Named; // what the refusal's message names of the text
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// TextRow. Without it a failing row would be printed as raw bytes.
void PrintTo(const TextRow& row, std::ostream* os) { *os << ToUtf8(row.Property); }

class HeldText : public HeldValues, public ::testing::WithParamInterface<TextRow> {};

TEST_P(HeldText, TakesItsValueTheEmptyTextAsNoneAndRefusesWhatItCannotHold) {
  const TextRow& row = GetParam();
  TProperty& p = At(row.Property);
  EXPECT_EQ(p.TypeName(), row.TypeName);
  // Title is a plain string and has no none state, so the checks for none before and after the
  // write apply to the optional rows only.
  const bool optional = p.PropType()->Data.Holding == THolding::Optional;
  if (optional) {
    EXPECT_EQ(p.GetAsString(), u"");
    EXPECT_FALSE(p.HoldsValue());
  }
  p.SetAsString(row.Written);
  EXPECT_EQ(p.GetAsString(), row.Shown);
  EXPECT_TRUE(p.HoldsValue());
  if (row.Refused) {
    try {
      p.SetAsString(row.Refused);
      // Reached only if the refused text was accepted. It records a failure without leaving the
      // test, so the check that the old value is still there runs too.
      ADD_FAILURE() << "took " << ToUtf8(row.Refused);
    } catch (const EPropertyException& e) {
      EXPECT_NE(e.Message().find(row.Named), String::npos) << ToUtf8(e.Message());
      if (optional) {
        EXPECT_NE(e.Message().find(row.Property), String::npos) << ToUtf8(e.Message());
      }
    }
    // A refusal must not disturb what was held: after "7x" is refused, Count still shows "-7".
    EXPECT_EQ(p.GetAsString(), row.Shown);
  }
  if (optional) {
    // The empty text means none even for Label and Note, whose own type could hold an empty
    // string. Such a value can therefore be made by CreateValue or in code, but not by text.
    p.SetAsString(u"");
    EXPECT_FALSE(p.HoldsValue());
    EXPECT_EQ(p.GetAsString(), u"");
  }
}

// Refused texts probe the limits of each type: 300 does not fit the uint8_t of Small, while 200
// does. Big's 9000000000 needs more than 32 bits. Render is written in one order and shown in
// another, so its text does not depend on the order of input.
INSTANTIATE_TEST_SUITE_P(
    Types, HeldText,
    ::testing::Values(TextRow{u"Title", u"string", u"Grüße", u"Grüße", nullptr, nullptr},
                      TextRow{u"Roughness", u"optional<Single>", u"0.25", u"0.25", u"rough", u"rough"},
                      TextRow{u"Count", u"optional<Integer>", u"-7", u"-7", u"7x", u"7x"},
                      TextRow{u"Big", u"optional<Int64>", u"9000000000", u"9000000000", u"9e99", u"9e99"},
                      TextRow{u"Small", u"optional<Byte>", u"200", u"200", u"300", u"300"},
                      TextRow{u"Visible", u"optional<Boolean>", u"true", u"True", u"maybe", u"maybe"},
                      TextRow{u"Blend", u"optional<TBlend>", u"bmadd", u"bmAdd", u"bmSubtract", u"bmSubtract"},
                      TextRow{u"Flags", u"optional<TFlags>", u"[fA,fC]", u"[fA,fC]", u"[fA,fZ]", u"fZ"},
                      TextRow{u"Label", u"optional<UTF8String>", u"naïve", u"naïve", nullptr, nullptr},
                      TextRow{u"Note", u"optional<string>", u"a note", u"a note", nullptr, nullptr},
                      TextRow{u"Key", u"optional<WideChar>", u"k", u"k", nullptr, nullptr},
                      TextRow{u"Wide", u"optional<Signed64>", u"big", u"Big", u"Huge", u"Huge"},
                      TextRow{u"Render", u"optional<RenderFlags>", u"[Static,CastShadow]", u"[CastShadow,Static]",
                              u"[Static,Lit]", u"Lit"}),
    [](const auto& info) { return ToUtf8(info.param.Property); });

TEST_F(HeldValues, Optional_TypedAccessReadsTheEmptyValueForNoneAndWritesAValue) {
  TProperty& count = At(u"Count");
  // An optional reports the kind of the value inside it, not a kind of its own, so code that
  // switches on the kind treats Count as an integer.
  EXPECT_EQ(count.TypeKind(), tkInteger);
  EXPECT_EQ(count.GetAsInteger(), 0);
  count.SetAsInteger(12);
  // An optional compared with a plain value is equal only if it holds one, so this checks both
  // that Count is no longer none and that it is 12.
  EXPECT_EQ(Look.Count, 12);
  TProperty& roughness = At(u"Roughness");
  roughness.SetAsFloat(0.5L);
  // 0.5 has an exact binary form, so narrowing from long double to float loses nothing and an
  // exact comparison is right.
  EXPECT_EQ(Look.Roughness, 0.5F);
  At(u"Label").SetAsString(u"x");
  EXPECT_EQ(Look.Label, "x");
  // Blend is none here and still reads 0, just as a held bmOpaque would. HoldsValue, not the typed
  // read, tells the two apart.
  EXPECT_EQ(At(u"Blend").GetAsInteger(), 0);
}

TEST_F(HeldValues, Optional_CreateMakesTheDefaultValueAndClearMakesNone) {
  TProperty& blend = At(u"Blend");
  ASSERT_TRUE(blend.CanCreateValue());
  ASSERT_TRUE(blend.CanClearValue());
  blend.CreateValue();
  EXPECT_EQ(Look.Blend, held::bmOpaque);
  EXPECT_EQ(blend.GetAsString(), u"bmOpaque");
  blend.ClearValue();
  EXPECT_FALSE(Look.Blend.has_value());
  // The empty string an optional string holds shows as the empty text, as none does.
  At(u"Note").CreateValue();
  // This would fail if Note were none, since an empty optional is unequal to any value, the empty
  // string included.
  EXPECT_EQ(Look.Note, String());
  EXPECT_TRUE(At(u"Note").HoldsValue());
  EXPECT_EQ(At(u"Note").GetAsString(), u"");
  // Title is always a string and never none, so it offers no creation, and clearing it raises an
  // error instead of emptying the text.
  EXPECT_FALSE(At(u"Title").CanCreateValue());
  EXPECT_THROW(At(u"Title").ClearValue(), EPropertyException);
}

TEST_F(HeldValues, PointerOfAnObject_FollowsItsRecordWhenMadeAgain) {
  TProperty& pivot = At(u"Pivot");
  pivot.CreateValue();
  // X is set to 1 so that a stale read after the record is freed and made again would show up as
  // something other than 0.
  At(u"Pivot.X").SetAsFloat(1);
  pivot.ClearValue();
  EXPECT_EQ(pivot.Properties()->Count(), 0);
  pivot.CreateValue();
  EXPECT_EQ(At(u"Pivot.X").GetAsString(), u"0") << "the new record, not the one freed";
  // The pointer is assigned without CreateValue or ClearValue. The next read must give 7, so the
  // nested property has to follow the pointer as it is now, not an address kept from before.
  Look.Pivot = std::make_unique<held::Vec3>(held::Vec3{7, 0, 0}); // replaced behind the list's back
  EXPECT_EQ(At(u"Pivot.X").GetAsString(), u"7");
}

// One row per pointer that owns what it points to: its type, and a field of its record or
// object to set once it holds one.
struct OwnedRow {
  const char16_t* Property;
  const char16_t* TypeName;
  TTypeKind Kind;
  const char16_t* Shown; // the text while it holds one
  // Must accept the text "4" and must not show "4" by default, or the later check for a new record
  // would prove nothing. X starts at 0, Weight at none and Width at 1.
  const char16_t* Field;
  int32_t Fields; // how many properties its nested list has
};

void PrintTo(const OwnedRow& row, std::ostream* os) { *os << ToUtf8(row.Property); }

class HeldOwned : public HeldValues, public ::testing::WithParamInterface<OwnedRow> {};

TEST_P(HeldOwned, NoneIsTheEmptyTextCreateMakesOneThatExpandsAndClearFreesIt) {
  const OwnedRow& row = GetParam();
  TProperty& p = At(row.Property);
  EXPECT_EQ(p.TypeName(), row.TypeName);
  EXPECT_EQ(p.TypeKind(), row.Kind);
  EXPECT_EQ(p.GetAsString(), u"");
  EXPECT_FALSE(p.HoldsValue());
  // Properties() is dereferenced while the pointer is none: the nested list exists then too, and
  // is merely empty.
  EXPECT_EQ(p.Properties()->Count(), 0);
  ASSERT_TRUE(p.CanCreateValue());
  ASSERT_TRUE(p.CanClearValue());
  p.CreateValue();
  EXPECT_TRUE(p.HoldsValue());
  EXPECT_EQ(p.GetAsString(), row.Shown);
  EXPECT_EQ(p.Properties()->Count(), row.Fields);
  const String field = String(row.Property) + u"." + row.Field;
  At(field).SetAsString(u"4");
  EXPECT_EQ(At(field).GetAsString(), u"4");
  p.ClearValue();
  EXPECT_FALSE(p.HoldsValue());
  EXPECT_EQ(p.Properties()->Count(), 0);
  // The text makes one again: a new one, at its defaults.
  TStringList choices;
  p.ValuesList(&choices);
  // The first choice is the empty text for none and the second the text that makes a record or
  // object, such as "(Vec3)".
  ASSERT_EQ(choices.Count(), 2);
  EXPECT_EQ(choices.Get(0), u"");
  p.SetAsString(choices.Get(1));
  EXPECT_EQ(p.GetAsString(), row.Shown);
  // The field was "4" before ClearValue. Any other text now shows that a new record or object was
  // made and the old contents did not come back.
  EXPECT_NE(At(field).GetAsString(), u"4");
  EXPECT_THROW(p.SetAsString(u"(Other)"), EPropertyException);
  p.SetAsString(u"");
  EXPECT_FALSE(p.HoldsValue());
}

// Pointers to records have the kind tkPointer, while pointers to TPersistent objects have tkClass
// like any object property. The last number in each row follows the PLATFORM_PUBLISH lists: 3 for
// Vec3, 6 for Node, 2 for TStyle.
INSTANTIATE_TEST_SUITE_P(Pointers, HeldOwned,
                         ::testing::Values(OwnedRow{u"Pivot", u"unique_ptr<Vec3>", tkPointer, u"(Vec3)", u"X", 3},
                                           OwnedRow{u"Tree", u"unique_ptr<Node>", tkPointer, u"(Node)", u"Weight", 6},
                                           OwnedRow{u"Style", u"unique_ptr<TStyle>", tkClass, u"(TStyle)", u"Width", 2},
                                           OwnedRow{u"SharedStyle", u"shared_ptr<TStyle>", tkClass, u"(TStyle)",
                                                    u"Width", 2}),
                         [](const auto& info) { return ToUtf8(info.param.Property); });

TEST_F(HeldValues, ObjectPointer_IsTheObjectItHolds) {
  Look.Style = std::make_unique<held::TStyle>();
  Look.Style->Color = u"red";
  // The fixture's list was bound in SetUp, when Style was still none; this one is bound with the
  // object already in place, so it covers expansion at binding.
  TPropertyList list(nullptr);
  list.SetInstance(&Look);
  TProperty& style = *list.FindProperty(u"Style");
  EXPECT_EQ(style.GetAsObject(), Look.Style.get());
  EXPECT_EQ(list.FindProperty(u"Style.Color")->GetAsString(), u"red");
  EXPECT_EQ(style.PropType()->Data.ClassType, held::TStyle::StaticClass());
  // The same object shared by two pointers is one object.
  Look.SharedStyle = std::make_shared<held::TStyle>();
  // This second owner raises the use count to 2. Clearing the property gives up only its own
  // share, leaving the object alive with a count of 1.
  std::shared_ptr<held::TStyle> other = Look.SharedStyle;
  list.FindProperty(u"SharedStyle")->ClearValue();
  EXPECT_EQ(Look.SharedStyle, nullptr);
  EXPECT_EQ(other.use_count(), 1);
}

TEST_F(HeldValues, Optional_ChoicesAreNoneThenTheValuesChoices) {
  TStringList choices;
  At(u"Blend").ValuesList(&choices);
  ASSERT_EQ(choices.Count(), 4);
  EXPECT_EQ(choices.Get(0), u"");
  EXPECT_EQ(choices.Get(1), u"bmOpaque");
  EXPECT_EQ(choices.Get(3), u"bmMultiply");
  // Every offered choice must be accepted and shown back unchanged, starting with the empty one,
  // which sets none.
  for (int32_t i = 0; i < choices.Count(); ++i) {
    At(u"Blend").SetAsString(choices.Get(i));
    EXPECT_EQ(At(u"Blend").GetAsString(), choices.Get(i));
  }
  // The list still has Blend's four entries at this point, so a count of 0 also shows that
  // ValuesList replaces the contents instead of adding to them.
  At(u"Count").ValuesList(&choices);
  EXPECT_EQ(choices.Count(), 0); // a number offers no choices, nor none alone
}

TEST_F(HeldValues, Optional_VariantIsNullForNoneAndTheValueOtherwise) {
  EXPECT_EQ(At(u"Roughness").GetAsVariant().VType(), varNull);
  Look.Roughness = 1.5F;
  // The field is a float, yet the variant carries a double.
  EXPECT_EQ(At(u"Roughness").GetAsVariant().VType(), varDouble);
  Look.Blend = held::bmAdd;
  EXPECT_EQ(GetPropValue(&Look, u"Blend").Text(), u"bmAdd");
}

TEST_F(HeldValues, FormDescription_WritesWhatIsHeldEvenAtItsDefaultAndLeavesNoneOut) {
  // The values from Roughness on are the zero or empty value of their type. As a new TLook holds
  // none there, each still differs from the starting state and must be written.
  Look.Title = u"it's";
  Look.Roughness = 0.0F;
  Look.Count = 0;
  Look.Visible = false;
  Look.Blend = held::bmOpaque;
  Look.Flags = held::TFlags{};
  Look.Label = "";
  Look.When = TDateTime{0};
  const String text = WriteForm(Look);
  // Each expected line ends in its line break, so "Count = 0" cannot be matched by a longer number
  // that merely begins with 0.
  for (const char16_t* line : {u"Roughness = 0\n", u"Count = 0\n", u"Visible = False\n", u"Blend = bmOpaque\n",
                               u"Flags = []\n", u"Label = \"\"\n", u"When = 0\n"})
    EXPECT_NE(text.find(line), String::npos) << ToUtf8(line) << " in\n" << ToUtf8(text);
  EXPECT_EQ(text.find(u"Big"), String::npos);
  EXPECT_EQ(text.find(u"Note"), String::npos);
  held::TLook copy(nullptr);
  ReadForm(copy, text);
  EXPECT_EQ(copy.Title, Look.Title);
  EXPECT_EQ(copy.Roughness, Look.Roughness);
  EXPECT_EQ(copy.Label, Look.Label);
  EXPECT_FALSE(copy.Big.has_value());
  EXPECT_FALSE(copy.Note.has_value());
  // Writing the copy again compares all the written properties at once, including those not
  // checked one by one above.
  EXPECT_EQ(WriteForm(copy), text);
}

TEST_F(HeldValues, FormDescription_RoundTripsValuesAndReadsNilAsNone) {
  Look.Roughness = 0.125F;
  // Lies outside the 32-bit range, so a reader that went through int32_t would change it.
  Look.Big = -9000000000;
  Look.Small = 255;
  Look.Flags = held::TFlags{held::fB, held::fC};
  // The escapes are the two UTF-8 bytes of é, which keeps the test independent of the source
  // file's encoding.
  Look.Label = "caf\xC3\xA9";
  Look.Note = u"two\nlines";
  Look.Key = u'q';
  Look.Wide = shapes::Signed64::Neg;
  Look.Render = game::RenderFlags::EditorOnly | game::RenderFlags::Hidden;
  const String text = WriteForm(Look);
  EXPECT_NE(text.find(u"  Wide = Neg\n  Render = [EditorOnly, Hidden]\n"), String::npos) << ToUtf8(text);
  held::TLook copy(nullptr);
  ReadForm(copy, text);
  EXPECT_EQ(WriteForm(copy), text);
  // Roughness came over as 0.125, so its nil line has to clear a held value; Count was none
  // already and must accept nil all the same.
  ReadForm(copy, u"object look: TLook\n  Count = nil\n  Roughness = nil\nend\n");
  EXPECT_FALSE(copy.Count.has_value());
  EXPECT_FALSE(copy.Roughness.has_value());
  EXPECT_THROW(ReadForm(copy, u"object look: TLook\n  Count = 'x'\nend\n"), EFormError);
}

TEST_F(HeldValues, FormDescription_OwnedPointersAreTheirTypeNameAndDottedFields) {
  Look.Pivot = std::make_unique<held::Vec3>(); // a record at its defaults is still made
  Look.Tree = std::make_unique<held::Node>();
  Look.Tree->Name = "root";
  Look.Tree->Child = std::make_unique<held::Node>();
  // Child points back to its own parent. Following this pointer while writing would lead round in
  // a circle.
  Look.Tree->Child->Parent = Look.Tree.get(); // not owned: left out
  // Only Z differs from a new Vec3, so the text has a line for Offset itself and one for Z, but
  // none for X and Y.
  Look.Tree->Child->Offset = std::make_shared<held::Vec3>(held::Vec3{0, 0, 3});
  // Rank 0 is a held value and appears in the text, whereas Weight, being none, does not.
  Look.Tree->Child->FRank = 0;
  const String text = WriteForm(Look);
  EXPECT_EQ(text,
            u"object look: TLook\n"
            u"  Pivot = Vec3\n"
            u"  Tree = Node\n"
            u"  Tree.Name = \"root\"\n"
            u"  Tree.Child = Node\n"
            u"  Tree.Child.Offset = Vec3\n"
            u"  Tree.Child.Offset.Z = 3\n"
            u"  Tree.Child.Rank = 0\n"
            u"end\n");
  held::TLook copy(nullptr);
  copy.Tree = std::make_unique<held::Node>();
  // The line "Tree = Node" has to replace this record. If the reader filled the existing one,
  // Weight would stay 5, because the text never mentions it.
  copy.Tree->Weight = 5; // a record read from a description is made anew
  ReadForm(copy, text);
  ASSERT_NE(copy.Tree, nullptr);
  EXPECT_FALSE(copy.Tree->Weight.has_value());
  ASSERT_NE(copy.Tree->Child, nullptr);
  EXPECT_EQ(copy.Tree->Child->Offset->Z, 3);
  EXPECT_EQ(WriteForm(copy), text);
  ReadForm(copy, u"object look: TLook\n  Tree = nil\nend\n");
  EXPECT_EQ(copy.Tree, nullptr);
}

TEST_F(HeldValues, FormDescription_RefusesAFieldOfNoRecordAndAnotherTypeName) {
  try {
    // There is no "Tree = Node" line first and Look.Tree is null. The reader must report this, not
    // make a record on its own.
    ReadForm(Look, u"object look: TLook\n  Tree.Name = \"x\"\nend\n");
    ADD_FAILURE();
  } catch (const EFormError& e) {
    EXPECT_NE(e.Message().find(u"Tree holds no record"), String::npos) << ToUtf8(e.Message());
  }
  try {
    // Vec3 is a published record too, but not the one Tree points to, so the name must match the
    // pointer's own type.
    ReadForm(Look, u"object look: TLook\n  Tree = Vec3\nend\n");
    ADD_FAILURE();
  } catch (const EFormError& e) {
    EXPECT_NE(e.Message().find(u"expected nil or Node"), String::npos) << ToUtf8(e.Message());
  }
  EXPECT_EQ(Look.Tree, nullptr);
}

TEST(HeldDefaults, NoneIsWrittenAsNilWhereANewObjectHoldsAValue) {
  held::TPreset preset(nullptr);
  preset.SetName(u"preset");
  EXPECT_EQ(WriteForm(preset), u"object preset: TPreset\n  Level = 3\n  Origin = Vec3\nend\n");
  preset.Level.reset();
  preset.Origin.reset();
  // If none were left out here, the reader would start from a new preset and bring back Level 3
  // and an Origin. The nil lines prevent that.
  const String text = WriteForm(preset);
  EXPECT_EQ(text, u"object preset: TPreset\n  Level = nil\n  Origin = nil\nend\n");
  // The copy starts out holding both values, so the checks below pass only if reading nil really
  // clears them.
  held::TPreset copy(nullptr);
  ReadForm(copy, text);
  EXPECT_FALSE(copy.Level.has_value());
  EXPECT_EQ(copy.Origin, nullptr);
  EXPECT_EQ(WriteForm(copy), text);
}

TEST_F(HeldValues, FormDescription_OwnedObjectsAreTheirClassNameAndDottedProperties) {
  Look.Style = std::make_unique<held::TStyle>();
  Look.Style->Width = 5;
  Look.SharedStyle = std::make_shared<held::TStyle>(); // an object at its defaults is still made
  const String text = WriteForm(Look);
  // Width appears because 5 differs from the default 1. SharedStyle has just its class line, which
  // is enough to make an object at its defaults.
  EXPECT_NE(text.find(u"  Style = TStyle\n  Style.Width = 5\n  SharedStyle = TStyle\n"), String::npos) << ToUtf8(text);
  held::TLook copy(nullptr);
  ReadForm(copy, text);
  ASSERT_NE(copy.Style, nullptr);
  EXPECT_EQ(copy.Style->Width, 5);
  ASSERT_NE(copy.SharedStyle, nullptr);
  EXPECT_EQ(WriteForm(copy), text);
  ReadForm(copy, u"object look: TLook\n  Style = nil\nend\n");
  EXPECT_EQ(copy.Style, nullptr);
  EXPECT_THROW(ReadForm(copy, u"object look: TLook\n  SharedStyle = TLook\nend\n"), EFormError);
  Look.Style.reset();
  Look.SharedStyle.reset();
  // One search covers both properties, since "SharedStyle" contains "Style".
  EXPECT_EQ(WriteForm(Look).find(u"Style"), String::npos) << "none, as a new look holds";
}

class HeldPointers : public fixtures::TRecordList<held::Node> {
protected:
  // Another name for the fixture's own record, not a copy: changes made through the list show up
  // here and the other way round.
  held::Node& Root = Record;
};

TEST_F(HeldPointers, NoneShowsTheEmptyTextAndListsNothing) {
  TProperty& child = At(u"Child");
  EXPECT_EQ(child.TypeKind(), tkPointer);
  EXPECT_EQ(child.TypeName(), u"unique_ptr<Node>");
  EXPECT_EQ(At(u"Parent").TypeName(), u"Node*");
  EXPECT_EQ(At(u"Offset").TypeName(), u"shared_ptr<Vec3>");
  EXPECT_EQ(child.GetAsString(), u"");
  EXPECT_FALSE(child.HoldsValue());
  EXPECT_EQ(child.Properties()->Count(), 0);
}

TEST_F(HeldPointers, CreateMakesARecordThatExpandsAndClearFreesIt) {
  TProperty& child = At(u"Child");
  child.CreateValue();
  ASSERT_NE(Root.Child, nullptr);
  EXPECT_EQ(child.GetAsString(), u"(Node)");
  ASSERT_EQ(child.Properties()->Count(), 6);
  At(u"Child.Name").SetAsString(u"leaf");
  EXPECT_EQ(Root.Child->Name, "leaf");
  At(u"Child.Child").CreateValue();
  At(u"Child.Child.Weight").SetAsString(u"2");
  EXPECT_EQ(Root.Child->Child->Weight, 2.0);
  // Frees the child and the grandchild below it together, since each Node owns its Child.
  child.ClearValue();
  EXPECT_EQ(Root.Child, nullptr);
  EXPECT_EQ(child.Properties()->Count(), 0);
}

TEST_F(HeldPointers, TextMakesOrClearsAnOwnedRecordAndRefusesAnyOther) {
  TProperty& offset = At(u"Offset");
  TStringList choices;
  offset.ValuesList(&choices);
  ASSERT_EQ(choices.Count(), 2);
  offset.SetAsString(choices.Get(1));
  ASSERT_NE(Root.Offset, nullptr);
  EXPECT_EQ(offset.GetAsString(), u"(Vec3)");
  // Marks this particular record, so the check after the refused "(Node)" shows that it was
  // neither replaced nor reset.
  At(u"Offset.Z").SetAsFloat(3);
  EXPECT_EQ(Root.Offset->Z, 3);
  try {
    offset.SetAsString(u"(Node)");
    ADD_FAILURE();
  } catch (const EPropertyException& e) {
    EXPECT_NE(e.Message().find(u"Offset"), String::npos) << ToUtf8(e.Message());
    EXPECT_NE(e.Message().find(u"'(Node)'"), String::npos) << ToUtf8(e.Message());
  }
  EXPECT_EQ(Root.Offset->Z, 3);
  offset.SetAsString(u"");
  EXPECT_EQ(Root.Offset, nullptr);
}

TEST_F(HeldPointers, RawPointerIsNotOwned_ItIsClearedOrAssignedButNeverMade) {
  // Lives on the stack, so nothing may delete it through Root.Parent. The name check at the end
  // shows that clearing only let go of the pointer.
  held::Node parent;
  parent.Name = "up";
  Root.Parent = &parent;
  TPropertyList list(nullptr);
  list.SetInstance(Instance.get());
  TProperty& up = *list.FindProperty(u"Parent");
  EXPECT_EQ(up.GetAsString(), u"(Node)");
  EXPECT_EQ(list.FindProperty(u"Parent.Name")->GetAsString(), u"up");
  EXPECT_FALSE(up.CanCreateValue());
  EXPECT_TRUE(up.CanClearValue());
  up.ClearValue();
  EXPECT_EQ(Root.Parent, nullptr);
  EXPECT_THROW(up.CreateValue(), EPropertyException);
  // For an owning pointer this text would make a record. A raw pointer has no owner to free one,
  // so the text is refused just as CreateValue is.
  EXPECT_THROW(up.SetAsString(u"(Node)"), EPropertyException);
  EXPECT_EQ(parent.Name, "up");
}

TEST_F(HeldPointers, RecordsPointingToEachOtherAreListedOnce) {
  Root.Child = std::make_unique<held::Node>();
  // Closes a circle from Root to Child and back to Root. Expansion has to stop at a record already
  // listed, or it would never end.
  Root.Child->Parent = &Root;
  TPropertyList list(nullptr);
  list.SetInstance(Instance.get());
  TProperty* parent = list.FindProperty(u"Child.Parent");
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->GetAsString(), u"(Node)");
  EXPECT_EQ(parent->Properties()->Count(), 0) << "the root is listed above already";
}

TEST_F(HeldPointers, RecordChangedBehindTheListReadsAsNone) {
  At(u"Child").CreateValue();
  TProperty& name = At(u"Child.Name");
  // Frees the record while the reference to its Name property is still in use. Reading must find
  // the null pointer on the way and throw, not touch the freed string.
  Root.Child.reset();
  EXPECT_THROW((void)name.GetAsString(), Exception);
}

TEST_F(HeldPointers, OptionalBehindARefusingSetter_StaysAsItWas) {
  TProperty& rank = At(u"Rank");
  rank.SetAsString(u"4");
  // SetRank throws a platform::Exception, but the caller of the property is to see an
  // EPropertyException.
  EXPECT_THROW(rank.SetAsString(u"-1"), EPropertyException);
  EXPECT_EQ(Root.FRank, 4);
  // Clearing also passes through SetRank, whose check lets none through.
  rank.ClearValue();
  EXPECT_FALSE(Root.FRank.has_value());
}

} // namespace
