/*
 * Feeds form descriptions as text to ReadForm and checks the resulting tree of objects, or the
 * error and the state left behind. TTestForm is the root being filled; statements name its
 * published properties, methods and fields, while nested blocks create widgets from the class
 * registry, which the fixture fills before the suite and empties after it. Good descriptions are
 * checked value by value; bad ones come from a table of text, line and message fragment and must
 * leave the form as it was. TWidget::Live is a shared count that exposes widgets left alive.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/forms/form_reader.h"
#include "platform/objects/class_registry.h"
#include "platform/rtti/registration.h"
#include "platform/rtti/type_service.h"
#include "platform/text/numbers.h"
#include "support/string_printer.h"
#include "support/widgets.h"

namespace formreadertest {

using namespace platform;
using fixtures::TFaultyWidget;
using fixtures::TOtherWidget;
using fixtures::TWidget;

PLATFORM_DEFINE_ENUM(TShade, uint8_t, shLight, shDark)
PLATFORM_DEFINE_ENUM(TOption, uint8_t, opBold, opItalic, opUnderline)
PLATFORM_SET(TOptions, TOption)

class TSize : public TPersistent {
  PLATFORM_CLASS(TSize, TPersistent)
public:
  int32_t FWidth = 0;
  float FScale = 1;
};

// The root that the descriptions fill. Its published fields carry the names of components, so
// creating a component called wgtFirst also sets the field wgtFirst. The tests construct the form
// themselves, which is why it needs no entry in the class registry.
class TTestForm : public TComponent {
  PLATFORM_CLASS(TTestForm, TComponent)
public:
  TTestForm() : TComponent(nullptr) {}
  void Clicked(TObject*) { ++Clicks; }
  // The extra bool& makes this signature differ from Clicked's, so assigning Query to OnClick has
  // to be refused.
  void Query(TObject*, bool&) {}

  TOtherWidget* wgtOther = nullptr;
  TWidget* wgtFirst = nullptr;
  TWidget* wgtSecond = nullptr;
  String FCaption;
  uint8_t FSmall = 0;
  uint32_t FColor = 0;
  int64_t FBig = 0;
  double FRatio = 0;
  bool FEnabled = false;
  TShade FShade = shLight;
  TOptions FOptions;
  TSize FSizeObject;
  // The published object is reached through this pointer, so Size.Width = 320 ends up in
  // FSizeObject.FWidth.
  TSize* FSize = &FSizeObject;
  TWidget* FFocus = nullptr;
  Variant FTagValue;
  TColor FBackground{};
  TCursor FPointer{};
  TDateTime FWhen{};
  TDate FDay{};
  TTime FAt{};
  long double FExact = 0;
  int Clicks = 0;
  int LoadedCalls = 0;
  void Loaded() override { ++LoadedCalls; }
};

// The strings are the names that descriptions use, and they differ from the members: Big =
// -9000000000 sets FBig.
PLATFORM_PUBLISH(TSize,
  .Property<&TSize::FWidth>(u"Width")
  .Property<&TSize::FScale>(u"Scale"))
PLATFORM_PUBLISH(TTestForm,
  .Property<&TTestForm::FCaption>(u"Caption")
  .Property<&TTestForm::FSmall>(u"Small")
  .Property<&TTestForm::FColor>(u"Color")
  .Property<&TTestForm::FBig>(u"Big")
  .Property<&TTestForm::FRatio>(u"Ratio")
  .Property<&TTestForm::FEnabled>(u"Enabled")
  .Property<&TTestForm::FShade>(u"Shade")
  .Property<&TTestForm::FOptions>(u"Options")
  .Property<&TTestForm::FSize>(u"Size")
  .Property<&TTestForm::FFocus>(u"Focus")
  .Property<&TTestForm::FTagValue>(u"TagValue")
  .Property<&TTestForm::FBackground>(u"Background")
  .Property<&TTestForm::FPointer>(u"Pointer")
  .Property<&TTestForm::FWhen>(u"When")
  .Property<&TTestForm::FDay>(u"Day")
  .Property<&TTestForm::FAt>(u"At")
  .Property<&TTestForm::FExact>(u"Exact")
  .Method<&TTestForm::Clicked>(u"Clicked")
  .Method<&TTestForm::Query>(u"Query")
  .Field<&TTestForm::wgtOther>(u"wgtOther")
  .Field<&TTestForm::wgtFirst>(u"wgtFirst")
  .Field<&TTestForm::wgtSecond>(u"wgtSecond"))

class FormReader : public ::testing::Test {
protected:
  // Blocks give their class as text, so these three must be registered before a description can
  // create them.
  static void SetUpTestSuite() {
    RegisterClasses({TWidget::StaticClass(), TOtherWidget::StaticClass(), TFaultyWidget::StaticClass()});
  }
  // The registry outlives the suite; taking out the same classes keeps later tests from finding
  // them.
  static void TearDownTestSuite() {
    for (TClass c : {TWidget::StaticClass(), TOtherWidget::StaticClass(), TFaultyWidget::StaticClass()})
      UnregisterClass(c);
  }
  // Runs after the test body has destroyed its form, so a count above zero means that a widget
  // outlived it.
  void TearDown() override { EXPECT_EQ(TWidget::Live, 0); }
};

TEST_F(FormReader, ReadDescription_CreatesComponentsAndSetsEveryKindOfValue) {
  {
    TTestForm form;
    ReadForm(form,
             uR"(// a comment line
object frmTest: TTestForm
  Caption = "Say \"hi\"\t\\ \u00e9"
  Small = 255
  Color = 0xFF00FF00
  Big = -9000000000
  Ratio = -2.5e1
  Enabled = true
  Shade = shDark
  Options = [opBold,
             opUnderline]
  Size.Width = 320
  Size.Scale = 1.5
  Focus = wgtSecond
  TagValue = "text"
  object wgtFirst: TWidget
    Caption = "first"   // a trailing comment
    Left = -16
    HotKey = "K"
    Buddy = frmTest
    OnClick = Clicked
    object wgtSecond: TWidget
      Buddy = wgtFirst
    end
  end
end
)");
    EXPECT_EQ(form.Name(), u"frmTest");
    // Both sides have escapes of their own: the raw text holds a backslash and a t, which must
    // arrive as one tab character, and the u00e9 escape as one letter.
    EXPECT_EQ(form.FCaption, u"Say \"hi\"\t\\ \u00e9");
    EXPECT_EQ(form.FSmall, 255);
    EXPECT_EQ(form.FColor, 0xFF00FF00u);
    EXPECT_EQ(form.FBig, -9000000000);
    EXPECT_EQ(form.FRatio, -25.0);
    EXPECT_TRUE(form.FEnabled);
    EXPECT_EQ(form.FShade, shDark);
    EXPECT_EQ(form.FOptions, (TOptions{opBold, opUnderline}));
    EXPECT_EQ(form.FSizeObject.FWidth, 320);
    EXPECT_EQ(form.FSizeObject.FScale, 1.5f);
    EXPECT_EQ(form.FTagValue, Variant::FromText(u"text"));

    // Both widgets belong to the form although wgtSecond is nested in wgtFirst: ownership stays
    // flat, while Parent follows the nesting. The assertions stop the test before a null pointer
    // is used below.
    ASSERT_EQ(form.ComponentCount(), 2);
    ASSERT_NE(form.wgtFirst, nullptr);
    ASSERT_NE(form.wgtSecond, nullptr);
    EXPECT_EQ(form.wgtOther, nullptr);
    EXPECT_EQ(form.Components(0), form.wgtFirst);
    EXPECT_EQ(form.wgtFirst->Owner(), &form);
    EXPECT_EQ(form.wgtSecond->Owner(), &form);
    EXPECT_EQ(form.wgtFirst->Name(), u"wgtFirst");
    EXPECT_EQ(form.wgtFirst->Parent, &form);
    EXPECT_EQ(form.wgtSecond->Parent, form.wgtFirst);
    EXPECT_EQ(form.wgtFirst->FCaption, u"first");
    EXPECT_EQ(form.wgtFirst->FLeft, -16);
    EXPECT_EQ(form.wgtFirst->FHotKey, u'K');
    EXPECT_EQ(form.wgtFirst->FBuddy, &form);
    EXPECT_EQ(form.wgtSecond->FBuddy, form.wgtFirst);
    EXPECT_EQ(form.FFocus, form.wgtSecond); // a reference to a component made later

    // Calling the event through the widget shows that Clicked was bound to this very form, whose
    // counter goes from 0 to 1.
    form.wgtFirst->FOnClick(&form);
    EXPECT_EQ(form.Clicks, 1);
    EXPECT_EQ(form.wgtFirst->LoadedCalls, 1);
    EXPECT_EQ(form.wgtSecond->LoadedCalls, 1);
    EXPECT_EQ(form.LoadedCalls, 1);
  }
}

// TComponent is the base of TTestForm, so the root line may name it; TWidget, which is no ancestor
// of the form, is refused in the rows below.
TEST_F(FormReader, RootClassMayBeAnAncestorOfTheForm) {
  TTestForm form;
  ReadForm(form, u"object f: TComponent\nend");
  EXPECT_EQ(form.Name(), u"f");
}

TEST_F(FormReader, NilClearsReferences) {
  TTestForm form;
  form.FFocus = nullptr;
  ReadForm(form, u"object f: TTestForm\n object wgtFirst: TWidget\n  OnClick = nil\n  Buddy = NIL\n end\nend\n");
  EXPECT_EQ(form.wgtFirst->FBuddy, nullptr);
  EXPECT_FALSE(form.wgtFirst->FOnClick);
}

TEST_F(FormReader, ColoursAndCursors_TakeTheirNamesOrNumbers) {
  // Holds one statement and the numbers both properties must have afterwards; the property that is
  // not assigned keeps its starting 0.
  struct Row {
    const char16_t* Statement;
    int32_t Background;
    int32_t Pointer;
  };
  // Names are taken in different letter cases. 0x8000000F has the top bit set, so the cast makes
  // it a negative int32_t. Cursor numbers may be negative too, as -21 and -2 are.
  const Row rows[] = {
      {u"Background = clRed", 0x0000FF, 0},
      {u"Background = CLRED", 0x0000FF, 0},
      {u"Background = clBtnFace", static_cast<int32_t>(0x8000000Fu), 0},
      {u"Background = 0x123456", 0x123456, 0},
      {u"Pointer = crHandPoint", 0, -21},
      {u"Pointer = crdefault", 0, 0},
      {u"Pointer = -2", 0, -2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(ToUtf8(row.Statement));
    TTestForm form;
    ReadForm(form, u"object f: TTestForm\n " + String(row.Statement) + u"\nend\n");
    EXPECT_EQ(static_cast<int32_t>(form.FBackground), row.Background);
    EXPECT_EQ(static_cast<int32_t>(form.FPointer), row.Pointer);
  }
}

TEST_F(FormReader, Int64_ReadsTheFullRangeInDecimalAndHexadecimal) {
  struct Row {
    const char16_t* Value;
    int64_t Expected;
  };
  // The magnitude of this value is one above Max, so a reader that checked the digits before
  // looking at the sign would refuse it.
  constexpr int64_t Min = std::numeric_limits<int64_t>::min();
  constexpr int64_t Max = std::numeric_limits<int64_t>::max();
  const Row rows[] = {
      {u"-9223372036854775808", Min}, {u"-0x8000000000000000", Min},     {u"9223372036854775807", Max},
      {u"0x7FFFFFFFFFFFFFFF", Max},   {u"-0x7fffffffffffffff", Min + 1}, {u"-0", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(ToUtf8(row.Value));
    TTestForm form;
    ReadForm(form, u"object f: TTestForm\n Big = " + String(row.Value) + u"\nend\n");
    EXPECT_EQ(form.FBig, row.Expected);
  }
}

TEST_F(FormReader, Floats_ReadExactlyAtTheTypeThatHoldsThem) {
  TTestForm form;
  // Rounded to long double first, the two doubles would lie on a midpoint and miss by one unit.
  ReadForm(form,
           u"object f: TTestForm\n Ratio = 1.5731618542997258e+172\n Size.Scale = 0.1\n"
           u" Exact = 4e-4951\n TagValue = 5.1058085598789765e-227\nend\n");
  EXPECT_EQ(form.FRatio, 1.5731618542997258e+172);
  // Scale is a float, so the text must give the float nearest to 0.1, which is not the double
  // nearest to it.
  EXPECT_EQ(form.FSizeObject.FScale, 0.1f);
  // With an 80-bit long double the smallest subnormal is about 3.6e-4951, and 4e-4951 lies nearer
  // to it than to zero or to twice that value.
  EXPECT_EQ(form.FExact, std::numeric_limits<long double>::denorm_min());
  EXPECT_EQ(form.FTagValue, Variant::FromDouble(5.1058085598789765e-227));
}

TEST_F(FormReader, Dates_TakeEveryValueThatHasAText) {
  TTestForm form;
  ReadForm(form, u"object f: TTestForm\n When = -1.5\n Day = 2958465\n At = 0.75\nend\n");
  // The fraction is allowed below -1; When = -0.5 is refused in the rows further down.
  EXPECT_EQ(form.FWhen.Value, -1.5);
  EXPECT_EQ(form.FDay.Value, 2958465);
  EXPECT_EQ(form.FAt.Value, 0.75);
}

TEST_F(FormReader, ErrorOnAnEarlyLine_IsReportedBeforeTheRestIsRead) {
  TTestForm form;
  try {
    ReadForm(form, u"object f: TWidget\n Caption = \"never closed\n Small = 1;\n");
    FAIL() << "accepted";
  } catch (const EFormError& e) {
    EXPECT_EQ(e.Line(), 1) << e.what();
  }
}

TEST_F(FormReader, Set_WithRepeatedElementsReadsOnce) {
  String elements;
  // Adds 500 of each name, one of them in capitals and followed by a line break; the repeats must
  // collapse into one element.
  for (int i = 0; i < 1000; ++i) elements += i % 2 ? u"opBold, " : u"OPUNDERLINE,\n ";
  TTestForm form;
  ReadForm(form, u"object f: TTestForm\n Options = [" + elements + u"opItalic]\nend\n");
  EXPECT_EQ(form.FOptions, (TOptions{opBold, opItalic, opUnderline}));
}

struct BadDescription {
  const char* Title;
  const char16_t* Text;
  // Counted from 1. Where a block lacks its end, this is the line that opens the block.
  int32_t Line;
  const char* Fragment;
};

class FormReaderRejects : public FormReader, public ::testing::WithParamInterface<BadDescription> {};

TEST_P(FormReaderRejects, ReportsTheLineAndLeavesNothingBehind) {
  const BadDescription& row = GetParam();
  TTestForm form;
  // Stands for a value that was in place before the read. Being a TWidget, it also counts in
  // TWidget::Live.
  TWidget keep(nullptr);
  form.FFocus = &keep;
  try {
    ReadForm(form, row.Text);
    FAIL() << "accepted " << row.Title;
  } catch (const EFormError& e) {
    EXPECT_EQ(e.Line(), row.Line) << e.what();
    EXPECT_NE(std::string(e.what()).find("Line " + std::to_string(row.Line) + ": "), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(row.Fragment), std::string::npos) << e.what();
  }
  // From here on the form must look as it did before the read, even where a block for wgtFirst
  // came before the fault.
  EXPECT_EQ(form.ComponentCount(), 0);
  EXPECT_EQ(form.wgtFirst, nullptr);
  EXPECT_EQ(form.wgtSecond, nullptr);
  EXPECT_EQ(form.wgtOther, nullptr);
  EXPECT_EQ(form.FFocus, &keep);
  EXPECT_EQ(form.Name(), u"");
  // What remains is keep itself, so widgets made before the fault must be gone.
  EXPECT_EQ(TWidget::Live, 1);
}

void PrintTo(const BadDescription& row, std::ostream* os) { *os << row.Title; }

INSTANTIATE_TEST_SUITE_P(
    Rows, FormReaderRejects,
    ::testing::Values(
        BadDescription{"unknown class",
                       u"object f: TTestForm\n object wgtFirst: TWidget\n end\n object x: TNoSuchClass\n end\nend", 4,
                       "TNoSuchClass is not registered"},
        BadDescription{"unknown property",
                       u"object f: TTestForm\n object wgtFirst: TWidget\n  Left = 1\n  Top = 2\n end\nend", 4,
                       "has no property Top"},
        BadDescription{"unknown sub-property", u"object f: TTestForm\n Size.Height = 2\nend", 2,
                       "has no property Height"},
        BadDescription{"dotted path through a non-object", u"object f: TTestForm\n Ratio.X = 2\nend", 2,
                       "holds no object"},
        BadDescription{"text for an integer",
                       u"object f: TTestForm\n object wgtFirst: TWidget\n  Left = \"abc\"\n end\nend", 3,
                       "expected an integer"},
        BadDescription{"cursor name for a colour", u"object f: TTestForm\n Background = crArrow\nend", 2,
                       "expected an integer or a colour name"},
        BadDescription{"colour name for a cursor", u"object f: TTestForm\n Pointer = clRed\nend", 2,
                       "expected an integer or a cursor name"},
        BadDescription{"colour name for a plain integer", u"object f: TTestForm\n Color = clRed\nend", 2,
                       "expected an integer"},
        BadDescription{"integer out of range", u"object f: TTestForm\n Small = 256\nend", 2, "from 0 to 255"},
        BadDescription{"number too large", u"object f: TTestForm\n Big = 99999999999999999999\nend", 2, "out of range"},
        BadDescription{"unknown enumeration value", u"object f: TTestForm\n Shade = shMedium\nend", 2,
                       "expected a value of TShade"},
        BadDescription{"unknown set element", u"object f: TTestForm\n Options = [opBold, opStrike]\nend", 2,
                       "opStrike"},
        BadDescription{"float too large for single", u"object f: TTestForm\n Size.Scale = 1e300\nend", 2, "Scale"},
        BadDescription{"int64 above its range", u"object f: TTestForm\n Big = 9223372036854775808\nend", 2,
                       "to 9223372036854775807"},
        BadDescription{"int64 below its range", u"object f: TTestForm\n Big = -0x8000000000000001\nend", 2,
                       "from -9223372036854775808"},
        BadDescription{"integer beyond 64 bits", u"object f: TTestForm\n Big = -0x10000000000000000\nend", 2,
                       "out of range"},
        BadDescription{"variant integer below int64", u"object f: TTestForm\n TagValue = -9223372036854775809\nend", 2,
                       "TagValue"},
        BadDescription{"date and time between -1 and 0", u"object f: TTestForm\n Caption = \"x\"\n When = -0.5\nend", 3,
                       "When"},
        BadDescription{"date beyond 9999", u"object f: TTestForm\n Day = 1e300\nend", 2, "Day"},
        BadDescription{"date and time before 0001", u"object f: TTestForm\n When = -693594\nend", 2, "When"},
        BadDescription{"float beyond long double", u"object f: TTestForm\n Exact = 1e99999\nend", 2, "Exact"},
        BadDescription{"too many distinct set names",
                       u"object f: TTestForm\n Options = [opBold, a1, a2, a3, a4, a5, a6, a7, a8, a9, b1, b2, b3, b4, "
                       u"b5, b6, b7, b8, b9, c1, c2, c3, c4, c5, c6, c7, c8, c9, d1, d2, d3, d4, d5, d6, d7]\nend",
                       2, "a1 is none"},
        BadDescription{"unterminated object", u"object f: TTestForm\n object wgtFirst: TWidget\n  Left = 1\n", 2,
                       "has no 'end'"},
        BadDescription{"unterminated root", u"object f: TTestForm\n object wgtFirst: TWidget\n end\n", 1,
                       "has no 'end'"},
        BadDescription{"unterminated string", u"object f: TTestForm\n Caption = \"x\nend", 2, "Unterminated string"},
        BadDescription{"bad escape", u"object f: TTestForm\n\n Caption = \"\\q\"\nend", 3, "Unknown escape"},
        BadDescription{"unknown component reference",
                       u"object f: TTestForm\n object wgtFirst: TWidget\n  Buddy = wgtNone\n end\nend", 3, "wgtNone"},
        BadDescription{"unknown method",
                       u"object f: TTestForm\n object wgtFirst: TWidget\n  OnClick = NoSuchMethod\n end\nend", 3,
                       "no published method"},
        BadDescription{"method of another signature",
                       u"object f: TTestForm\n object wgtFirst: TWidget\n  OnClick = Query\n end\nend", 3,
                       "TClickEvent"},
        BadDescription{
            "reference of the wrong class",
            u"object f: TTestForm\n object wgtFirst: TWidget\n end\n Focus = f\n object wgtSecond: TWidget\n end\nend",
            4, "takes a TWidget"},
        BadDescription{"field of the wrong class", u"object f: TTestForm\n object wgtOther: TWidget\n end\nend", 2,
                       "holds a TOtherWidget"},
        BadDescription{"component named as the root, in other letter case",
                       u"object form: TTestForm\n object Form: TWidget\n end\nend", 2, "already exists"},
        BadDescription{"duplicate component name",
                       u"object f: TTestForm\n object wgtFirst: TWidget\n end\n object WGTFIRST: TWidget\n end\nend", 4,
                       "already exists"},
        BadDescription{
            "component that fails to be made",
            u"object f: TTestForm\n object wgtFirst: TWidget\n end\n object wgtSecond: TFaultyWidget\n end\nend", 4,
            "cannot be made"},
        BadDescription{"root of another class", u"\n\nobject f: TWidget\nend", 3, "form is a TTestForm"},
        BadDescription{"missing object", u"\nCaption = \"x\"\n", 2, "Expected 'object'"},
        BadDescription{"text after the end", u"object f: TTestForm\nend\nend\n", 3, "after the end"},
        BadDescription{"missing equals sign", u"object f: TTestForm\n Caption \"x\"\nend", 2, "Expected '='"},
        BadDescription{"missing value", u"object f: TTestForm\n Caption =\nend", 2, "Expected a value"},
        BadDescription{"two values", u"object f: TTestForm\n Small = 1 2\nend", 2, "end of a statement"},
        BadDescription{"stray character", u"object f: TTestForm\n Small = 1;\nend", 2, "Unexpected character"},
        BadDescription{"malformed number", u"object f: TTestForm\n Small = 12ab\nend", 2, "Malformed number"},
        BadDescription{"a failure in the last reference undoes the earlier ones",
                       u"object f: TTestForm\n Focus = wgtFirst\n object wgtFirst: TWidget\n  Buddy = wgtFirst\n  "
                       u"OnClick = Query\n end\nend",
                       5, "TClickEvent"}),
    [](const ::testing::TestParamInfo<BadDescription>& info) {
      // GoogleTest accepts letters, digits and underscores in a parameter's name, so other
      // characters become underscores. Two titles that differ in nothing but such characters would
      // clash.
      std::string name = info.param.Title;
      // The cast below matters because std::isalnum is undefined for a negative char.
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST_F(FormReader, DeepNesting_IsRefusedAtTheFirstBlockTooDeepAndLeavesNothingBehind) {
  // Blocks nest 256 deep below the form's block; the one deeper is refused on its own line,
  // and so is a description deep enough to exhaust the stack.
  for (const int depth : {256, 257, 100000}) {
    SCOPED_TRACE(depth);
    String text = u"object f: TTestForm\n";
    for (int i = 0; i < depth; ++i) text += u"object w" + IntToStr(i) + u": TWidget\n";
    for (int i = 0; i < depth; ++i) text += u"end\n";
    text += u"end\n";
    TTestForm form;
    if (depth == 256) {
      ReadForm(form, text);
      EXPECT_EQ(form.ComponentCount(), 256);
      continue;
    }
    try {
      ReadForm(form, text);
      // ADD_FAILURE records the fault without leaving the test, so the checks below and the next
      // depth still run.
      ADD_FAILURE() << "accepted blocks nested " << depth << " deep";
    } catch (const EFormError& e) {
      EXPECT_EQ(e.Line(), 258) << e.what();
    }
    EXPECT_EQ(form.ComponentCount(), 0);
    // Checked while the form still exists, so the widgets must have been freed by the failed read
    // and not by the form's destructor.
    EXPECT_EQ(TWidget::Live, 0);
  }
}

TEST_F(FormReader, ErrorIsAPlatformException) {
  TTestForm form;
  EXPECT_THROW(ReadForm(form, u""), Exception);
}

TEST(ClassRegistry, FindsByNameIgnoringCaseAndRefusesAClash) {
  RegisterClass(TWidget::StaticClass());
  // A second registration of the same class is accepted, and a single UnregisterClass below takes
  // it out again.
  RegisterClass(TWidget::StaticClass());
  EXPECT_EQ(FindClass(u"twidget"), TWidget::StaticClass());
  EXPECT_THROW(RegisterClassAlias(TOtherWidget::StaticClass(), u"TWIDGET"), Exception);
  RegisterClassAlias(TOtherWidget::StaticClass(), u"TAlias");
  EXPECT_EQ(FindClass(u"TAlias"), TOtherWidget::StaticClass());
  // Takes the alias out along with the class, as the lookup of TAlias below checks.
  UnregisterClass(TOtherWidget::StaticClass());
  UnregisterClass(TWidget::StaticClass());
  EXPECT_EQ(FindClass(u"TAlias"), nullptr);
  EXPECT_EQ(FindClass(u"TWidget"), nullptr);
  EXPECT_THROW(RegisterClass(TSize::StaticClass()), Exception); // no component: cannot be made by name
}

} // namespace formreadertest
