/*
 * Runs the demo window the way a user would: start state, layout, finding properties by name,
 * fixed size, closing and centring. Find and Set from the shared fixture type a text and click the
 * button, and the tests then look at the form's controls, the found property and the recorded
 * messages. MainWindowFind repeats one search test over a table of names. The last test swaps in a
 * counting property component to prove that the property tree is built once at start and then
 * reused.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "Main/main_form.h"
#include "platform/objects/class_registry.h"
#include "platform/rtti/registration.h"
#include "platform/ui/application.h"
#include "support/string_printer.h"
#include "ui/main_window_fixture.h"

namespace mainwindowtest {

using namespace platform;
using namespace platform::ui;
using demo::TfrmMain;

class MainWindow : public MainWindowFixture {
protected:
  // Looks at the control's property as well as at the Qt widget for the combo and button, so a
  // flag that never reached the widget would fail.
  void ExpectValueControlsEnabled(bool enabled) const {
    EXPECT_EQ(Form->lblValue->Enabled(), enabled);
    EXPECT_EQ(Form->cmbValue->Enabled(), enabled);
    EXPECT_EQ(Form->btnValue->Enabled(), enabled);
    EXPECT_EQ(Form->cmbValue->Widget()->isEnabled(), enabled);
    EXPECT_EQ(Form->btnValue->Widget()->isEnabled(), enabled);
  }
};

TEST_F(MainWindow, StartState_NameIsCursorAndValueControlsAreEnabledAndEmpty) {
  EXPECT_EQ(Form->edtName->Text(), u"Cursor");
  ExpectValueControlsEnabled(true);
  EXPECT_EQ(Form->cmbValue->Text(), u"");
  EXPECT_EQ(Form->cmbValue->Items()->Count(), 0);
  EXPECT_EQ(Form->cmbValue->ItemIndex(), -1);
  EXPECT_EQ(Form->FoundProperty(), nullptr);
  EXPECT_TRUE(Recorder.Messages.empty());
}

TEST_F(MainWindow, Layout_FollowsTheFormDescription) {
  EXPECT_EQ(Form->Name(), u"frmMain");
  EXPECT_EQ(Form->ClientWidth(), 360);
  EXPECT_EQ(Form->ClientHeight(), 104);
  EXPECT_FALSE(Form->Caption().empty());
  EXPECT_EQ(Form->Position(), poScreenCenter);
  EXPECT_EQ(Form->FormFactor()->Width(), 320);
  EXPECT_EQ(Form->FormFactor()->Height(), 480);
  EXPECT_EQ(Form->FormFactor()->Devices(), (TDeviceKinds{dkDesktop, dkiPhone, dkiPad}));

  struct Row {
    TControl* Control;
    const char16_t* Name;
    int32_t Left, Top, Width, Height;
    String Text;
  };
  // Rows follow the order in which the description creates the components, because the index
  // doubles as the component number; btnValue therefore comes before cmbValue.
  const Row rows[] = {
      {Form->lblPropertyName, u"lblPropertyName", 16, 8, 120, 17, Form->lblPropertyName->Text()},
      {Form->edtName, u"edtName", 16, 24, 241, 22, Form->edtName->Text()},
      {Form->btnFind, u"btnFind", 264, 24, 80, 22, Form->btnFind->Text()},
      {Form->lblValue, u"lblValue", 16, 48, 120, 17, Form->lblValue->Text()},
      {Form->btnValue, u"btnValue", 264, 64, 80, 22, Form->btnValue->Text()},
      {Form->cmbValue, u"cmbValue", 16, 64, 241, 22, Form->cmbValue->Text()},
  };
  const char16_t* texts[] = {u"Property Name", u"Cursor", u"Find", u"Value", u"Set", u""};
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(ToUtf8(r.Name));
    ASSERT_NE(r.Control, nullptr);
    EXPECT_EQ(Form->Components(static_cast<int32_t>(i)), r.Control); // the order of the description
    EXPECT_EQ(r.Control->Name(), r.Name);
    EXPECT_EQ(r.Control->Parent(), Form);
    EXPECT_EQ(r.Control->Widget()->geometry(), QRect(r.Left, r.Top, r.Width, r.Height));
    EXPECT_EQ(r.Text, texts[i]);
  }
  // The property component has no place on screen, so it is checked apart from the rows, as the
  // seventh and last component.
  EXPECT_EQ(Form->Components(6), Form->cmpPropertyInterface);
  EXPECT_EQ(Form->ComponentCount(), 7);
  EXPECT_EQ(Form->cmbValue->ItemHeight(), 19);
  EXPECT_FALSE(Form->btnFind->Default());
  EXPECT_FALSE(Form->btnValue->Default());
  EXPECT_FALSE(Form->edtName->KillFocusByReturn());
  EXPECT_EQ(Form->edtName->Touch()->InteractiveGestures(), (TInteractiveGestures{igLongTap, igDoubleTap}));
  EXPECT_EQ(Form->cmbValue->Touch()->InteractiveGestures(), (TInteractiveGestures{igLongTap, igDoubleTap}));
  // Root and instance are both the form itself, so the window inspects its own properties.
  EXPECT_EQ(Form->cmpPropertyInterface->Root(), Form);
  EXPECT_EQ(Form->cmpPropertyInterface->Instance(), Form);
}

TEST_F(MainWindow, FocusOrder_IsNameFindSetValue) {
  std::vector<QWidget*> chain;
  QWidget* start = Form->edtName->Widget();
  QWidget* w = start;
  do {
    // An editable combo's inner line edit accepts Tab but hands the focus on to the combo through
    // a focus proxy; counting it would list the combo twice.
    if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) chain.push_back(w);
    w = w->nextInFocusChain();
  } while (w != start);
  // The button comes before the combo, in line with their creation order and not with their places
  // from left to right.
  const std::vector<QWidget*> expected{Form->edtName->Widget(), Form->btnFind->Widget(), Form->btnValue->Widget(),
                                       Form->cmbValue->Widget()};
  EXPECT_EQ(chain, expected);
}

TEST_F(MainWindow, FindCursor_FindsTheWindowsCursorWithoutAMessage) {
  Find(u"Cursor");
  ASSERT_NE(Form->FoundProperty(), nullptr);
  EXPECT_EQ(Form->FoundProperty()->Name(), u"Cursor");
  EXPECT_EQ(Form->FoundProperty()->PropType(), TypeInfo<TCursor>());
  EXPECT_TRUE(Recorder.Messages.empty());
  ExpectValueControlsEnabled(true);
}

struct FindRow {
  const char16_t* Name;
  bool Found;
};
// GoogleTest finds this through the argument's namespace, so it has to stay beside FindRow.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const FindRow& row, std::ostream* os) { *os << '"' << ToUtf8(row.Name) << '"'; }

class MainWindowFind : public MainWindow, public ::testing::WithParamInterface<FindRow> {};

TEST_P(MainWindowFind, FoundOrReportedAndValueControlsFollow) {
  const FindRow& row = GetParam();
  // Leftovers are planted first, so the test can tell that a search really replaces or clears
  // them.
  Form->cmbValue->Items()->Add(u"stale");
  Form->cmbValue->SetText(u"stale text");
  Find(row.Name);
  EXPECT_EQ(Form->FoundProperty() != nullptr, row.Found);
  ExpectValueControlsEnabled(row.Found);
  if (row.Found) {
    EXPECT_TRUE(Recorder.Messages.empty());
    EXPECT_EQ(Form->FoundProperty()->FullName(), ShortString(row.Name));
    // After a hit the combo shows the property's current value, and the planted item is gone.
    EXPECT_EQ(Form->cmbValue->Text(), Form->FoundProperty()->GetAsString());
    EXPECT_EQ(Form->cmbValue->Items()->IndexOf(u"stale"), -1);
  } else {
    ASSERT_EQ(Recorder.Messages.size(), 1u);
    EXPECT_EQ(Recorder.Messages[0], u"Property " + String(row.Name) + u" not found");
    EXPECT_EQ(Form->cmbValue->Text(), u"");
    EXPECT_EQ(Form->cmbValue->Items()->Count(), 0);
  }
}

// Names are case-sensitive and dotted paths lead into sub-objects. The failing rows cover an empty
// name, an empty part after or before the dot, and a step below Padding.Left, which is a plain
// number without children.
INSTANTIATE_TEST_SUITE_P(Names, MainWindowFind,
                         ::testing::Values(FindRow{u"Cursor", true}, FindRow{u"cursor", false}, FindRow{u"", false},
                                           FindRow{u"Padding.Left", true}, FindRow{u"Fill.Color", true},
                                           FindRow{u"FormFactor.Width", true}, FindRow{u"Padding.", false},
                                           FindRow{u".Left", false}, FindRow{u"Padding.Left.X", false}));

TEST_F(MainWindow, FindEmptyName_MessageHasTwoBlanks) {
  Find(u"");
  ASSERT_EQ(Recorder.Messages.size(), 1u);
  // The blanks before and after the name both stay when the name between them is empty.
  EXPECT_EQ(Recorder.Messages[0], u"Property  not found");
}

TEST_F(MainWindow, FindAfterAFailedFind_EnablesTheValueControlsAgain) {
  Find(u"cursor");
  ExpectValueControlsEnabled(false);
  Find(u"Caption");
  ExpectValueControlsEnabled(true);
  // The one message comes from the failed search; the successful one adds none.
  EXPECT_EQ(Recorder.Messages.size(), 1u);
}

TEST_F(MainWindow, Window_CannotBeResizedOrMaximized) {
  Form->Show();
  QWidget* window = Form->Window();
  EXPECT_EQ(Form->BorderStyle(), bsSingle);
  EXPECT_EQ(Form->BorderIcons(), (TBorderIcons{biSystemMenu, biMinimize}));
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(window->minimumSize(), QSize(360, 104));
  EXPECT_EQ(window->maximumSize(), QSize(360, 104));
  // Equal minimum and maximum sizes make Qt cut this request back to 360 by 104.
  window->resize(500, 300);
  EXPECT_EQ(window->size(), QSize(360, 104));
  EXPECT_THROW(Form->SetWindowState(wsMaximized), Exception);
  EXPECT_NE(Form->WindowState(), wsMaximized);
}

TEST_F(MainWindow, ClosingTheMainWindow_EndsTheEventLoopWhateverItsBorderStyle) {
  // Closing ends the event loop because this is the main form, so the test first makes sure that
  // it is.
  ASSERT_EQ(Application.MainForm(), Form);
  Form->Show();
  Find(u"BorderStyle");
  Set(u"bsToolWindow"); // Qt does not count a tool window as the last window
  ASSERT_TRUE(Recorder.Messages.empty());
  bool timedOut = false;
  QTimer close;
  close.setSingleShot(true);
  QObject::connect(&close, &QTimer::timeout, [this] { Form->Close(); });
  QTimer timeout;
  timeout.setSingleShot(true);
  // A safety net: if closing does not end the loop, this ends it after five seconds and the test
  // fails instead of hanging.
  QObject::connect(&timeout, &QTimer::timeout, [&] {
    timedOut = true;
    QCoreApplication::quit();
  });
  // A zero interval fires once the event loop runs, so Close happens inside exec() and not before
  // it.
  close.start(0);
  timeout.start(5000);
  QApplication::exec();
  EXPECT_FALSE(timedOut);
  EXPECT_FALSE(Form->Visible());
}

TEST_F(MainWindow, Show_CentresTheWindowOnTheScreen) {
  Form->Show();
  const QRect screen = Form->Window()->screen()->availableGeometry();
  const QPoint centre = Form->Window()->frameGeometry().center();
  // One pixel of tolerance covers the rounding when odd sizes are halved.
  EXPECT_LE(std::abs(centre.x() - screen.center().x()), 1);
  EXPECT_LE(std::abs(centre.y() - screen.center().y()), 1);
}

// A property list that counts its rebuilds.
class TCountingList : public proplist::TPropertyList {
public:
  using TPropertyList::TPropertyList;
  // An update without an instance has nothing to show, so it counts as an update but not as a
  // build. Setting the root and then the instance gives Updates 2 and Builds 1.
  void Update() override {
    ++Updates;
    if (Instance()) ++Builds;
    TPropertyList::Update();
  }
  int Updates = 0;
  int Builds = 0;
};

// Stands in for TPropertyInterface in the form description and counts its list's rebuilds.
class TCountingPropertyInterface : public propintf::TPropertyInterface {
  PLATFORM_CLASS(TCountingPropertyInterface, propintf::TPropertyInterface)
public:
  using TPropertyInterface::TPropertyInterface;
  // The cast holds because CreatePropertyList below makes the list as a TCountingList.
  TCountingList& List() const { return static_cast<TCountingList&>(*PropertyList()); }

protected:
  std::unique_ptr<proplist::TPropertyList> CreatePropertyList() override {
    return std::make_unique<TCountingList>(nullptr);
  }
};
PLATFORM_PUBLISH(TCountingPropertyInterface)

TEST(MainWindowTree, TreeIsBuiltExactlyOnceAtStart) {
  // The form description asks for a component by the name TPropertyInterface. Removing the real
  // class frees that name, and the alias then leads it to the counting class.
  UnregisterClass(propintf::TPropertyInterface::StaticClass());
  RegisterClassAlias(TCountingPropertyInterface::StaticClass(), u"TPropertyInterface");
  TfrmMain* form = nullptr;
  try {
    Application.CreateForm(form);
  } catch (...) {
  }
  // The class registry is shared with other tests, so it is restored before any assertion can
  // leave the test early. That is also why exceptions are caught above: a failed creation leaves
  // form null, and the next assertion reports it.
  UnregisterClass(TCountingPropertyInterface::StaticClass());
  propintf::RegisterComponents();
  ASSERT_NE(form, nullptr);

  auto* component = ObjectAs<TCountingPropertyInterface>(form->cmpPropertyInterface);
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(component->List().Builds, 1);
  EXPECT_EQ(component->List().Updates, 2); // the root, then the instance
  // Only the top level is counted here, one entry for each published property of the form.
  EXPECT_EQ(component->Count(), GetTypeData(TfrmMain::StaticClass()->ClassInfo())->PropCount);
  proplist::TProperty* cursor = component->FindProperty(u"Cursor");
  ASSERT_NE(cursor, nullptr);
  form->edtName->SetText(u"Cursor");
  form->btnFind->Click();
  // Compares addresses, not names: a rebuilt tree would hold new objects, so the same pointer
  // shows that the search used the existing one.
  EXPECT_EQ(form->FoundProperty(), cursor); // still the object the first build made
  EXPECT_EQ(component->List().Builds, 1);
  delete form;
}

} // namespace mainwindowtest
