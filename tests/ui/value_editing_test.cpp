/*
 * Drives the main window the way a user would, with Find to pick a property by path and Set to
 * write a text to it, and checks what each write did. A result is looked for in up to three
 * places: the found property's own text, the value box with its drop-down list, and the live Qt
 * widget. Set acts on the property that the last Find left in FoundProperty, so nearly every test
 * starts with Find. Recorder collects the message texts, and an empty list there means the write
 * was accepted.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include <QCursor>
#include <QWidget>

#include "PropList/custom_property_data.h"
#include "platform/rtti/registration.h"
#include "platform/values/cursors.h"
#include "support/string_printer.h"
#include "ui/main_window_fixture.h"

namespace valueeditingtest {

using namespace platform;
using namespace platform::ui;
using demo::TfrmMain;

using ValueEditing = MainWindowFixture;

// With no property found there is nothing to write to, so the click must be silent: no message,
// the caption unchanged and the typed text left in the box.
TEST_F(ValueEditing, SetBeforeAnyFind_DoesNothing) {
  const String caption = Form->Caption();
  Set(u"Caption");
  EXPECT_TRUE(Recorder.Messages.empty());
  EXPECT_EQ(Form->Caption(), caption);
  EXPECT_EQ(Form->cmbValue->Text(), u"Caption");
  EXPECT_EQ(Form->FoundProperty(), nullptr);
}

TEST_F(ValueEditing, SetWithTheShownText_ShowsNothingAndKeepsTheValue) {
  for (const char16_t* name : {u"Cursor", u"Caption", u"BorderIcons", u"Width", u"ActiveControl", u"Padding.Left"}) {
    SCOPED_TRACE(ToUtf8(name));
    Find(name);
    const String shown = Form->cmbValue->Text();
    const std::vector<String> choices = Choices();
    // Clicks the button directly instead of calling Set, so the text written is the one Find put
    // in the box and not one typed by the test.
    Form->btnValue->Button()->click();
    EXPECT_TRUE(Recorder.Messages.empty());
    EXPECT_EQ(Form->FoundProperty()->GetAsString(), shown);
    EXPECT_EQ(Form->cmbValue->Text(), shown);
    EXPECT_EQ(Choices(), choices);
  }
}

TEST_F(ValueEditing, TextThatDoesNotConvert_ShowsTheOneMessageAndKeepsValueAndBox) {
  // The later checks on the frame width and on isVisible need a window that is really on screen.
  Form->Show();
  Find(u"Width");
  const int32_t width = Form->Width();
  Set(u"abc");
  ASSERT_EQ(Recorder.Messages.size(), 1u);
  EXPECT_EQ(Recorder.Messages[0], u"Invalid property value");
  EXPECT_EQ(Form->Width(), width);
  // Width counts the window frame, so it is compared with frameGeometry and not with the client
  // width.
  EXPECT_EQ(Form->Window()->frameGeometry().width(), width);
  EXPECT_EQ(Form->cmbValue->Text(), u"abc");
  EXPECT_TRUE(Choices().empty());

  Find(u"Visible");
  Set(u"Maybe");
  // The recorder is not cleared between the two writes, so the second refusal brings the count to
  // 2 and its text is at index 1.
  ASSERT_EQ(Recorder.Messages.size(), 2u);
  EXPECT_EQ(Recorder.Messages[1], u"Invalid property value");
  EXPECT_TRUE(Form->Window()->isVisible());
  EXPECT_EQ(Form->cmbValue->Text(), u"Maybe");
  // A refused text must leave the drop-down list alone as well: Width had no choices to lose,
  // Visible keeps both of its own.
  EXPECT_EQ(Choices(), (std::vector<String>{u"False", u"True"}));
}

TEST_F(ValueEditing, FindCursor_OffersTheCursorNamesFromCodeZeroDown) {
  Find(u"Cursor");
  std::vector<String> names;
  // Builds the expected list by walking the codes 0, -1, -2 down to -32 and skipping those without
  // a name, so the order checked is by code and not alphabetical.
  for (int code = 0; code >= -32; --code)
    if (String name; CursorToIdent(TCursor(code), name)) names.push_back(name);
  EXPECT_EQ(Choices(), names);
  // Stops here if no name was found, because front() on an empty vector is undefined.
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), u"crDefault");
  EXPECT_EQ(Form->cmbValue->Text(), u"crDefault");
  // Find fills in the text without selecting an entry: crDefault is entry 0 of the list, yet the
  // index stays -1.
  EXPECT_EQ(Form->cmbValue->ItemIndex(), -1);
}

struct CursorRow {
  const char16_t* Name;
  Qt::CursorShape Shape;
};
// GoogleTest finds this overload through the namespace of its argument and uses it to name the row
// in its output, so it has to stay beside the struct.
void PrintTo(const CursorRow& row, std::ostream* os) { *os << ToUtf8(row.Name); }

class ValueEditingCursor : public ValueEditing, public ::testing::WithParamInterface<CursorRow> {};

TEST_P(ValueEditingCursor, ChoosingACursor_ChangesTheWindowsQtCursor) {
  Find(u"Cursor");
  const int32_t index = Form->cmbValue->Items()->IndexOf(GetParam().Name);
  // A name missing from the list gives a negative index, which must not reach SetItemIndex.
  ASSERT_GE(index, 0);
  Form->cmbValue->SetItemIndex(index); // picked from the drop-down list
  Form->btnValue->Button()->click();
  EXPECT_TRUE(Recorder.Messages.empty());
  // Qt sets this attribute when a widget has a cursor of its own. The shape alone would not prove
  // that, since cursor() also answers for a widget without one.
  EXPECT_TRUE(Form->Window()->testAttribute(Qt::WA_SetCursor));
  EXPECT_EQ(Form->Window()->cursor().shape(), GetParam().Shape);
  // crSize and crSizeAll both give Qt::SizeAllCursor, so only the name read back tells these two
  // rows apart.
  EXPECT_EQ(Form->FoundProperty()->GetAsString(), GetParam().Name);
  EXPECT_EQ(Form->cmbValue->Text(), GetParam().Name);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ValueEditingCursor,
    ::testing::Values(CursorRow{u"crHandPoint", Qt::PointingHandCursor}, CursorRow{u"crNone", Qt::BlankCursor},
                      CursorRow{u"crSize", Qt::SizeAllCursor}, CursorRow{u"crSizeNESW", Qt::SizeBDiagCursor},
                      CursorRow{u"crSizeWE", Qt::SizeHorCursor}, CursorRow{u"crUpArrow", Qt::UpArrowCursor},
                      CursorRow{u"crHourGlass", Qt::WaitCursor}, CursorRow{u"crMultiDrag", Qt::DragCopyCursor},
                      CursorRow{u"crSizeAll", Qt::SizeAllCursor}));

TEST_F(ValueEditing, CursorBackToDefault_LeavesTheShapeToQt) {
  Find(u"Cursor");
  // Moves away from the default first, so that the write of crDefault below is a real change.
  Set(u"crIBeam");
  EXPECT_EQ(Form->Window()->cursor().shape(), Qt::IBeamCursor);
  Set(u"crDefault");
  EXPECT_EQ(Form->Window()->cursor().shape(), Qt::ArrowCursor); // what Qt gives a window without a cursor
  EXPECT_TRUE(Recorder.Messages.empty());
}

struct ChoicesRow {
  const char16_t* Path;
  // Compared element by element, so the order counts; an empty list means the property offers no
  // choices.
  std::vector<String> Choices;
};
void PrintTo(const ChoicesRow& row, std::ostream* os) { *os << ToUtf8(row.Path); }

class ValueEditingChoices : public ValueEditing, public ::testing::WithParamInterface<ChoicesRow> {};

TEST_P(ValueEditingChoices, Find_OffersTheChoicesAndShowsTheValue) {
  // Plants an entry that Find has to remove. Without it, the rows that expect no choices would
  // pass even if Find never cleared the list.
  Form->cmbValue->Items()->Add(u"stale");
  Find(GetParam().Path);
  EXPECT_EQ(Choices(), GetParam().Choices);
  EXPECT_EQ(Form->cmbValue->Text(), Form->FoundProperty()->GetAsString());
  EXPECT_TRUE(Recorder.Messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Paths, ValueEditingChoices,
                         ::testing::Values(ChoicesRow{u"Visible", {u"False", u"True"}},
                                           ChoicesRow{u"BorderIcons.biMinimize", {u"False", u"True"}},
                                           ChoicesRow{u"ActiveControl",
                                                      {u"lblPropertyName", u"edtName", u"btnFind", u"lblValue",
                                                       u"btnValue", u"cmbValue"}},
                                           ChoicesRow{u"Tag", {}}, ChoicesRow{u"Fill.Color", {}},
                                           ChoicesRow{u"Caption", {}}, ChoicesRow{u"BorderIcons", {}},
                                           ChoicesRow{u"WindowState", {u"wsNormal", u"wsMinimized", u"wsMaximized"}}),
                         [](const ::testing::TestParamInfo<ChoicesRow>& info) {
                           std::string name = ToUtf8(info.param.Path);
                           // GoogleTest does not accept a dot in a test name, so Fill.Color
                           // becomes FillColor. The names must still differ from each other once
                           // the dots are gone.
                           std::erase(name, '.');
                           return name;
                         });

TEST_F(ValueEditing, TagAndFillColor_ShowTheirValues) {
  // The value is set before Find, because it is Find that copies it into the box.
  Form->SetTag(42);
  Find(u"Tag");
  EXPECT_EQ(Form->cmbValue->Text(), u"42");
  Form->Fill()->SetColor(0xFF102030u);
  Find(u"Fill.Color");
  // 0xFF000000 is 4278190080 and 0x102030 is 1056816, which add up to this number; read as a
  // signed 32-bit value it would be -15720400.
  EXPECT_EQ(Form->cmbValue->Text(), u"4279246896"); // a uint32_t reads as an unsigned number
}

// What a write through the Set button must have done to the Qt window.
struct WriteRow {
  // Becomes the test name, so it must be unique and free of dots, unlike Path.
  const char* Title;
  const char16_t* Path;
  // Must be spelled exactly as the property reads back, because the test compares both the
  // property's text and the box with it.
  const char16_t* Text;
  // A plain function pointer, so the lambdas in the rows cannot capture anything; all they need
  // comes from the form.
  void (*Check)(const TfrmMain& form);
};
void PrintTo(const WriteRow& row, std::ostream* os) { *os << row.Title; }

class ValueEditingWrite : public ValueEditing, public ::testing::WithParamInterface<WriteRow> {
protected:
  void SetUp() override {
    // The base class goes first, since Form is used right after it.
    ValueEditing::SetUp();
    Form->Show();
  }
};

TEST_P(ValueEditingWrite, Set_TakesEffectOnTheLiveWindowAtOnce) {
  const WriteRow& row = GetParam();
  Find(row.Path);
  ASSERT_NE(Form->FoundProperty(), nullptr);
  Set(row.Text);
  EXPECT_TRUE(Recorder.Messages.empty());
  EXPECT_EQ(Form->FoundProperty()->GetAsString(), row.Text);
  row.Check(*Form);
  EXPECT_EQ(Form->cmbValue->Text(), row.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ValueEditingWrite,
    ::testing::Values(
        WriteRow{"Caption", u"Caption", u"Edited \u00e9",
                 [](const TfrmMain& f) { EXPECT_EQ(f.Window()->windowTitle(), QString::fromUtf8("Edited \xc3\xa9")); }},
        WriteRow{"Width", u"Width", u"420",
                 [](const TfrmMain& f) { EXPECT_EQ(f.Window()->frameGeometry().width(), 420); }},
        WriteRow{"Height", u"Height", u"150",
                 [](const TfrmMain& f) { EXPECT_EQ(f.Window()->frameGeometry().height(), 150); }},
        WriteRow{"ClientWidth", u"ClientWidth", u"300",
                 [](const TfrmMain& f) {
                   // ClientWidth leaves out the frame, so it is checked against width(), while the
                   // Width row uses frameGeometry.
                   EXPECT_EQ(f.Window()->width(), 300);
                   EXPECT_EQ(f.Window()->maximumWidth(), 300); // still a fixed size
                 }},
        WriteRow{"Visible", u"Visible", u"False", [](const TfrmMain& f) { EXPECT_FALSE(f.Window()->isVisible()); }},
        WriteRow{"BorderIcons", u"BorderIcons", u"[biSystemMenu]",
                 [](const TfrmMain& f) {
                   EXPECT_FALSE(f.Window()->windowFlags() & Qt::WindowMinimizeButtonHint);
                   EXPECT_FALSE(f.Window()->windowFlags() & Qt::WindowMaximizeButtonHint);
                   EXPECT_TRUE(f.Window()->windowFlags() & Qt::WindowCloseButtonHint);
                   // Qt hides a widget when its window flags are changed, so the window has to be
                   // shown again after the write.
                   EXPECT_TRUE(f.Window()->isVisible());
                 }},
        WriteRow{"BorderIconsElement", u"BorderIcons.biMinimize", u"False",
                 [](const TfrmMain& f) { EXPECT_FALSE(f.Window()->windowFlags() & Qt::WindowMinimizeButtonHint); }},
        WriteRow{"BorderStyle", u"BorderStyle", u"bsSizeable",
                 [](const TfrmMain& f) { EXPECT_EQ(f.Window()->maximumWidth(), QWIDGETSIZE_MAX); }},
        WriteRow{"WindowState", u"WindowState", u"wsMinimized",
                 [](const TfrmMain& f) { EXPECT_TRUE(f.Window()->windowState() & Qt::WindowMinimized); }},
        WriteRow{"Color", u"Color", u"clRed",
                 [](const TfrmMain& f) {
                   EXPECT_TRUE(f.Window()->autoFillBackground());
                   EXPECT_EQ(f.Window()->palette().color(QPalette::Window), QColor(255, 0, 0));
                 }},
        WriteRow{"FillColor", u"Fill.Color", u"4278190335", // 0xFF0000FF
                 [](const TfrmMain& f) {
                   // The row writes only the color, and the fill must be solid afterwards for that
                   // color to reach the palette. The top byte 0xFF is the alpha and the lowest
                   // 0xFF is blue, hence opaque blue.
                   EXPECT_EQ(f.Fill()->Kind(), bkSolid);
                   EXPECT_EQ(f.Window()->palette().color(QPalette::Window), QColor(0, 0, 255));
                 }},
        WriteRow{"ActiveControl", u"ActiveControl", u"btnFind",
                 [](const TfrmMain& f) { EXPECT_EQ(f.Window()->focusWidget(), f.btnFind->Widget()); }},
        WriteRow{"PaddingLeft", u"Padding.Left", u"6",
                 [](const TfrmMain& f) { EXPECT_EQ(f.Window()->contentsMargins().left(), 6); }}),
    [](const ::testing::TestParamInfo<WriteRow>& info) { return std::string(info.param.Title); });

// wsMaximized is among the choices offered for WindowState, yet a window of fixed size refuses it,
// so being in the list does not mean that a write succeeds.
TEST_F(ValueEditing, MaximizingTheFixedWindow_IsRefusedWithTheOneMessage) {
  Form->Show();
  Find(u"WindowState");
  Set(u"wsMaximized");
  EXPECT_EQ(Recorder.Messages, std::vector<String>{u"Invalid property value"});
  EXPECT_FALSE(Form->Window()->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(Form->FoundProperty()->GetAsString(), u"wsNormal");
}

// Custom properties of the window whose routines fail, registered before the window is made.
class ValueEditingFailures : public MainWindowFixture {
protected:
  void SetUp() override {
    proplist::RegisterCustomProperty(TfrmMain::StaticClass(), u"Unreadable", TypeInfo<int32_t>(), false, &ReadFails,
                                     &WriteNothing);
    proplist::RegisterCustomProperty(TfrmMain::StaticClass(), u"Stubborn", TypeInfo<int32_t>(), false, &ReadOne,
                                     &WriteFails);
    MainWindowFixture::SetUp();
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the fixture is torn down while the properties are still registered.
    // They belong to the class and not to one form, so left in place they would show up in later
    // tests of the same process.
    MainWindowFixture::TearDown();
    proplist::UnregisterCustomProperties();
  }

  static String ReadFails(TObject*, proplist::TProperty*) { throw Exception(u"The value cannot be read"); }
  static void WriteNothing(TObject*, proplist::TProperty*, const String&) {}
  // Reads without trouble, so Find succeeds on Stubborn and only the write can fail.
  static String ReadOne(TObject*, proplist::TProperty*) { return u"1"; }
  // Raises a platform exception, a standard one or something else, as the text asks.
  static void WriteFails(TObject*, proplist::TProperty*, const String& value) {
    if (value == u"platform") throw Exception(u"refused");
    if (value == u"standard") throw std::runtime_error("refused");
    // An int is not derived from std::exception, so only a catch-all handler stops it.
    throw 42;
  }
};

TEST_F(ValueEditingFailures, SetCatchesEveryKindOfException) {
  Find(u"Stubborn");
  EXPECT_EQ(Form->cmbValue->Text(), u"1");
  for (const char16_t* text : {u"platform", u"standard", u"other"}) {
    SCOPED_TRACE(ToUtf8(text));
    // Cleared in each round, so the comparison below sees just the message for this text. It is
    // the same for all three kinds, and the exception's own text is not shown.
    Recorder.Messages.clear();
    Set(text);
    EXPECT_EQ(Recorder.Messages, std::vector<String>{u"Invalid property value"});
    EXPECT_EQ(Form->cmbValue->Text(), text);
  }
}

TEST_F(ValueEditingFailures, FindWhoseValueCannotBeRead_EscapesToThePlatformAndKeepsTheEnabledState) {
  Find(u"missing"); // disables the value controls
  ASSERT_FALSE(Form->btnValue->Enabled());
  // Drops whatever the first Find recorded, leaving only the outcome of the second.
  Recorder.Messages.clear();
  Find(u"Unreadable");
  // The exception's own text arrives here, not the fixed message that a failed Set gives.
  EXPECT_EQ(Recorder.Messages, std::vector<String>{u"The value cannot be read"});
  ASSERT_NE(Form->FoundProperty(), nullptr);
  // The property counts as found although reading its value failed, so FoundProperty can be set
  // while the value controls are disabled.
  EXPECT_EQ(Form->FoundProperty()->Name(), u"Unreadable");
  EXPECT_FALSE(Form->lblValue->Enabled());
  EXPECT_FALSE(Form->cmbValue->Enabled());
  EXPECT_FALSE(Form->btnValue->Enabled());
  EXPECT_TRUE(Choices().empty());
  EXPECT_EQ(Form->cmbValue->Text(), u"");
}

} // namespace valueeditingtest
