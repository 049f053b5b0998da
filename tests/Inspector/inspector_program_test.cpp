/*
 * Drives the inspector window in process through its own methods, simulated mouse and keyboard
 * input and accessibility calls, then checks the live form, the component list, the modified state
 * and the error text. The fixture gives every test that uses it a new window with the demo form
 * already open, plus a temporary directory for files. Edits go in as text through the inspector's
 * WriteValue and are checked on the form object. Saved files are read back in a second window, so
 * state held by the first cannot stand in for data lost in the file. One test runs the real
 * program as a separate process, and the last one works on the demo's description without a
 * window.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "Inspector/form_document.h"
#include "Inspector/inspector_window.h"
#include "Main/main_form.h"
#include "PropView/property_model.h"
#include "platform/ui/control.h"
#include "support/string_printer.h"
#include "ui/message_recorder.h"

namespace {

using inspector::TInspectorWindow;
using propview::FromQString;
using propview::ToQString;

// GoogleTest builds a new fixture for each test, so edits, selections and undo history do not
// carry over from one test to the next.
class InspectorProgram : public ::testing::Test {
protected:
  // A constructor cannot use ASSERT_TRUE, which returns from the enclosing function. EXPECT_TRUE
  // records the failure, and the test body still runs afterwards.
  InspectorProgram() { EXPECT_TRUE(Window.OpenDemo()) << Window.LastError().toStdString(); }

  QString File(const QString& AName) const { return Directory.filePath(AName); }
  // The ASSERT returns from this helper only, so a caller goes on after a failed open. An existing
  // file is truncated, and the QFile closes when it leaves scope, which puts the text on disk
  // before the caller opens the file.
  void WriteFile(const QString& AName, const QByteArray& AText) const {
    QFile file(File(AName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(AText);
  }
  // Texts are in row order, so the index of an entry is also the row that SelectComponent takes.
  // The rows are read anew on each call; a list kept from before a rename still holds the old
  // name.
  QStringList ListedComponents() const {
    QStringList items;
    for (int row = 0; row < Window.ComponentList()->count(); ++row) items << Window.ComponentList()->item(row)->text();
    return items;
  }

  // Declared before Window and therefore destroyed after it, so the directory is still there while
  // the window goes away.
  QTemporaryDir Directory;
  TInspectorWindow Window;
};

TEST_F(InspectorProgram, ListsTheFormAndItsComponentsAndInspectsTheChosenOne) {
  const QStringList listed = ListedComponents();
  // The extra row is the form itself, which comes first at row 0 and is not among its own
  // components.
  ASSERT_EQ(listed.size(), Window.Form()->ComponentCount() + 1);
  EXPECT_EQ(listed[0], "frmMain: TfrmMain");
  EXPECT_TRUE(listed.contains("btnFind: TButton"));
  EXPECT_TRUE(listed.contains("cmpPropertyInterface: TPropertyInterface"));
  EXPECT_EQ(Window.Inspector()->Instance(), Window.Form());
  Window.SelectComponent(static_cast<int>(listed.indexOf("btnFind: TButton")));
  EXPECT_EQ(Window.Inspector()->Instance(), Window.Form()->FindComponent(u"btnFind"));
  // Choosing a component changes the inspected instance, while the root stays the form that owns
  // it.
  EXPECT_EQ(Window.Inspector()->Root(), Window.Form());
}

TEST_F(InspectorProgram, EditsApplyToTheLiveFormAndMarkTheTitle) {
  EXPECT_FALSE(Window.IsModified());
  ASSERT_TRUE(Window.Inspector()->WriteValue("Caption", "Edited"));
  // The value is given as text and converted to the property's type: "400" arrives in the form as
  // the integer 400.
  ASSERT_TRUE(Window.Inspector()->WriteValue("ClientWidth", "400"));
  EXPECT_EQ(Window.Form()->Caption(), u"Edited");
  EXPECT_EQ(Window.Form()->ClientWidth(), 400);
  EXPECT_TRUE(Window.IsModified());
  EXPECT_TRUE(Window.isWindowModified());
  // The choice is needed because WriteValue writes to the inspected instance; without it the new
  // name would go to the form.
  Window.SelectComponent(static_cast<int>(ListedComponents().indexOf("btnFind: TButton")));
  ASSERT_TRUE(Window.Inspector()->WriteValue("Name", "btnSearch"));
  EXPECT_TRUE(ListedComponents().contains("btnSearch: TButton")) << "the list follows a new name";
}

TEST_F(InspectorProgram, SavedEditsAreThereWhenTheFileIsOpenedAgain) {
  // The quotes inside the caption check that the writer escapes them and the reader restores them,
  // since a form description puts texts in quotes.
  ASSERT_TRUE(Window.Inspector()->WriteValue("Caption", "Saved \"title\""));
  // A dotted path reaches a property of a nested object, here Kind within Fill.
  ASSERT_TRUE(Window.Inspector()->WriteValue("Fill.Kind", "bkSolid"));
  Window.SelectComponent(static_cast<int>(ListedComponents().indexOf("btnFind: TButton")));
  ASSERT_TRUE(Window.Inspector()->WriteValue("Left", "200"));
  ASSERT_TRUE(Window.Inspector()->WriteValue("Text", "Search"));
  EXPECT_FALSE(Window.Save()) << "the demo's description has no file yet";
  // SaveAs supplies the file name that Save lacked, and the saved state becomes the unmodified
  // one.
  ASSERT_TRUE(Window.SaveAs(File("edited.form"))) << Window.LastError().toStdString();
  EXPECT_FALSE(Window.IsModified());
  EXPECT_EQ(Window.FileName(), File("edited.form"));
  EXPECT_TRUE(Window.windowTitle().startsWith("edited.form"));

  // This window gets its form from the file alone.
  TInspectorWindow again;
  ASSERT_TRUE(again.OpenFile(File("edited.form"))) << again.LastError().toStdString();
  EXPECT_EQ(again.Form()->Caption(), u"Saved \"title\"");
  auto* button = again.Form()->FindComponent(u"btnFind");
  ASSERT_TRUE(button);
  const QList<QListWidgetItem*> found = again.ComponentList()->findItems("btnFind: TButton", Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  again.SelectComponent(again.ComponentList()->row(found[0]));
  EXPECT_EQ(again.Inspector()->Instance(), button);
  // Column 1 of the model holds the value text; the path picks the row.
  EXPECT_EQ(again.Inspector()->Model()->IndexOfPath("Left", 1).data().toString(), "200");
  EXPECT_EQ(again.Inspector()->Model()->IndexOfPath("Text", 1).data().toString(), "Search");
  // The handler was not edited here, so this shows that event bindings are written and read along
  // with the changed properties.
  EXPECT_EQ(again.Inspector()->Model()->IndexOfPath("OnClick", 1).data().toString(), "btnFindClick");
}

TEST_F(InspectorProgram, UnreadableFileKeepsTheOpenFormAndSaysWhy) {
  ASSERT_TRUE(Window.Inspector()->WriteValue("Caption", "Unsaved"));
  // Kept to compare by address: a failed open must leave this very form in place, not build an
  // equal one.
  platform::ui::TForm* form = Window.Form();
  const QStringList listed = ListedComponents();
  WriteFile("bad.form", "object frmMain: TfrmMain\n  Caption = \"ok\"\n  Width = wide\nend\n");
  struct Row {
    QString File;
    QString Error;
  };
  // A reading error starts with the bare file name and the line, while a file that cannot be
  // opened is reported by its full path.
  for (const Row& row :
       {Row{File("bad.form"), "bad.form: Line 3: "}, Row{File("missing.form"), File("missing.form")}}) {
    EXPECT_FALSE(Window.OpenFile(row.File));
    EXPECT_TRUE(Window.LastError().startsWith(row.Error)) << Window.LastError().toStdString();
    EXPECT_EQ(Window.Form(), form);
    EXPECT_EQ(Window.Form()->Caption(), u"Unsaved");
    EXPECT_EQ(ListedComponents(), listed);
    EXPECT_TRUE(Window.IsModified());
    EXPECT_EQ(Window.Inspector()->Instance(), form);
  }
}

TEST_F(InspectorProgram, OpensAPlainFormDescription) {
  WriteFile("plain.form",
            "object Form1: TForm\n  Caption = \"Plain\"\n  object Label1: TLabel\n    Text = \"Hi\"\n  end\nend\n");
  ASSERT_TRUE(Window.OpenFile(File("plain.form"))) << Window.LastError().toStdString();
  EXPECT_EQ(Window.Form()->Caption(), u"Plain");
  // The comparison covers the whole list, so it also shows that no row of the demo form is left
  // behind.
  EXPECT_EQ(ListedComponents(), QStringList({"Form1: TForm", "Label1: TLabel"}));
  EXPECT_FALSE(Window.IsModified());
}

// JSON beside form descriptions, chosen by the file's extension.
TEST_F(InspectorProgram, SavesAndOpensJsonDocuments) {
  ASSERT_TRUE(Window.Inspector()->WriteValue("Caption", "Saved as JSON"));
  Window.SelectComponent(static_cast<int>(ListedComponents().indexOf("btnFind: TButton")));
  ASSERT_TRUE(Window.Inspector()->WriteValue("Left", "200"));
  ASSERT_TRUE(Window.SaveAs(File("edited.json"))) << Window.LastError().toStdString();
  EXPECT_FALSE(Window.IsModified());
  QFile saved(File("edited.json"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray json = saved.readAll();
  // Fixes the layout as well as the content: two-space indentation, with the class ahead of the
  // properties.
  EXPECT_TRUE(json.startsWith("{\n  \"$class\": \"TfrmMain\"")) << json.toStdString();
  EXPECT_TRUE(json.contains("\"Caption\": \"Saved as JSON\"")) << json.toStdString();

  TInspectorWindow again;
  ASSERT_TRUE(again.OpenFile(File("edited.json"))) << again.LastError().toStdString();
  EXPECT_EQ(again.Form()->ClassName().view(), u"TfrmMain");
  EXPECT_EQ(again.Form()->Caption(), u"Saved as JSON");
  const QList<QListWidgetItem*> found = again.ComponentList()->findItems("btnFind: TButton", Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  again.SelectComponent(again.ComponentList()->row(found[0]));
  EXPECT_EQ(again.Inspector()->Model()->IndexOfPath("Left", 1).data().toString(), "200");
  EXPECT_EQ(again.Inspector()->Model()->IndexOfPath("OnClick", 1).data().toString(), "btnFindClick");
  // Opening, selecting and reading values must not count as changes.
  EXPECT_FALSE(again.IsModified());

  // Saved again as a form description, the form reads back as the same JSON.
  ASSERT_TRUE(again.SaveAs(File("edited.form"))) << again.LastError().toStdString();
  // The route is JSON to form, form to description, description to form, and back to JSON. The
  // last text must equal the first file exactly, so a property lost or reformatted on the way
  // shows up.
  TInspectorWindow third;
  ASSERT_TRUE(third.OpenFile(File("edited.form"))) << third.LastError().toStdString();
  EXPECT_EQ(inspector::FormJson(*third.Form()), json.toStdString());
}

TEST_F(InspectorProgram, OpensAPlainFormFromJsonAndRefusesABadDocument) {
  WriteFile("plain.json", R"({"$class": "TForm", "Name": "Form1", "Caption": "Plain",
    "$components": [{"$class": "TLabel", "Name": "Label1", "Text": "Hi"}]})");
  ASSERT_TRUE(Window.OpenFile(File("plain.json"))) << Window.LastError().toStdString();
  EXPECT_EQ(Window.Form()->Caption(), u"Plain");
  EXPECT_EQ(ListedComponents(), QStringList({"Form1: TForm", "Label1: TLabel"}));

  // Taken after plain.json was opened, because this is the form that the failed opens below must
  // keep.
  platform::ui::TForm* form = Window.Form();
  struct Row {
    QByteArray Json;
    QString Error;
  };
  for (const Row& row : {Row{R"({"$class": "TForm", "Width": "wide"})", "bad.json: /Width: "},
                         Row{"{\"$class\": \"TForm\",\n  \"Width\" 3}", "bad.json: Line 2, column "},
                         Row{R"({"$class": "TfrmOther"})", "bad.json: /$class: "}}) {
    // The same file is overwritten for each row, so the expected errors all start with bad.json.
    WriteFile("bad.json", row.Json);
    EXPECT_FALSE(Window.OpenFile(File("bad.json")));
    EXPECT_TRUE(Window.LastError().startsWith(row.Error)) << Window.LastError().toStdString();
    EXPECT_EQ(Window.Form(), form);
    EXPECT_EQ(Window.Form()->Caption(), u"Plain");
  }
}

TEST_F(InspectorProgram, UnsavedChangesAreAskedAbout) {
  QStringList asked;
  QMessageBox::StandardButton answer = QMessageBox::Cancel;
  // The callback stands in for the message box and captures answer by reference, so assigning
  // answer later changes the reply to the next question.
  Window.SetQuestion([&](const QString& text) {
    asked << text;
    return answer;
  });
  EXPECT_TRUE(Window.MayDiscardChanges()) << "nothing to lose";
  EXPECT_TRUE(asked.isEmpty());
  ASSERT_TRUE(Window.Inspector()->WriteValue("Caption", "Changed"));
  Window.show();
  EXPECT_FALSE(Window.close()) << "Cancel keeps the window open";
  EXPECT_TRUE(Window.isVisible());
  // Still one entry: the call made before the edit asked nothing, and the refused close asked
  // once.
  EXPECT_EQ(asked.size(), 1);
  answer = QMessageBox::Discard;
  EXPECT_TRUE(Window.MayDiscardChanges());
  answer = QMessageBox::Save;
  // The Save answer needs a file to write to, so the document gets its name here, before the next
  // edit.
  ASSERT_TRUE(Window.SaveAs(File("first.form")));
  ASSERT_TRUE(Window.Inspector()->WriteValue("Caption", "Again"));
  EXPECT_TRUE(Window.MayDiscardChanges()) << "Save saves to the file";
  EXPECT_FALSE(Window.IsModified());
  // The Save answer above has left nothing modified, so the window may close.
  EXPECT_TRUE(Window.close());
}

// The form and its components share one set of names, so a clash is refused in both directions.
TEST_F(InspectorProgram, NameTakenByTheFormOrAComponentIsRefused) {
  EXPECT_FALSE(Window.Inspector()->WriteValue("Name", "edtName")) << "the form takes a component's name";
  EXPECT_EQ(Window.Form()->Name(), u"frmMain");
  Window.SelectComponent(static_cast<int>(ListedComponents().indexOf("btnFind: TButton")));
  EXPECT_FALSE(Window.Inspector()->WriteValue("Name", "frmMain")) << "a component takes the form's name";
  // Differs from edtName in letter case only, so names are compared without regard to case.
  EXPECT_FALSE(Window.Inspector()->WriteValue("Name", "EDTNAME")) << "a component takes another's name";
  EXPECT_TRUE(Window.Inspector()->StatusText().contains("already exists"))
      << Window.Inspector()->StatusText().toStdString();
  // A refused write leaves no trace in the modified state.
  EXPECT_FALSE(Window.IsModified());
  ASSERT_TRUE(Window.SaveAs(File("names.form")));
  TInspectorWindow again;
  EXPECT_TRUE(again.OpenFile(File("names.form"))) << again.LastError().toStdString();
}

// A demo form whose description lacks a component its handlers use: one written without it,
// and one where it was renamed, saved and opened again.
TEST_F(InspectorProgram, FindOnAFormWithoutItsNameFieldReportsTheMissingComponent) {
  // This description has btnFind alone, so both cmpPropertyInterface and edtName are missing from
  // it.
  WriteFile("short.form",
            "object frmMain: TfrmMain\n  object btnFind: TButton\n    OnClick = btnFindClick\n"
            "  end\n  Caption = \"Short\"\nend\n");
  Window.SelectComponent(static_cast<int>(ListedComponents().indexOf("edtName: TEdit")));
  // The demo form's edtName member is matched by component name, so after the rename and a
  // reopening nothing fills it.
  ASSERT_TRUE(Window.Inspector()->WriteValue("Name", "edtQuery"));
  ASSERT_TRUE(Window.SaveAs(File("renamed.form")));
  struct Row {
    const char* File;
    const char16_t* Message; // the first component missing
  };
  // The first row lacks both components and reports cmpPropertyInterface, so that one is checked
  // first; the second row has it and gets as far as edtName.
  for (const Row& row : {Row{"short.form", u"The form has no component cmpPropertyInterface"},
                         Row{"renamed.form", u"The form has no component edtName"}}) {
    TInspectorWindow window;
    ASSERT_TRUE(window.OpenFile(File(row.File))) << window.LastError().toStdString();
    // The handlers and the edtName member belong to the demo's own form class, not to the TForm
    // that the window returns.
    auto* form = dynamic_cast<demo::TfrmMain*>(window.Form());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->edtName, nullptr);
    // A recorder made inside the loop starts empty, so the count below belongs to this row alone.
    MessageRecorder recorder;
    form->btnFindClick(nullptr);
    // The single message expected below means that this second click, after a find that failed,
    // adds none.
    form->btnValueClick(nullptr);
    ASSERT_EQ(recorder.Messages.size(), 1u) << row.File;
    EXPECT_EQ(recorder.Messages[0], row.Message) << row.File;
    EXPECT_EQ(form->FoundProperty(), nullptr);
  }
}

TEST_F(InspectorProgram, ASelectionMadeThroughAccessibilityChoosesTheComponent) {
  Window.show();
  const int row = static_cast<int>(ListedComponents().indexOf("btnFind: TButton"));
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Window.ComponentList());
  ASSERT_TRUE(list && list->tableInterface());
  // Row 0, the form, is selected at the start. Dropping it first takes the window through an empty
  // selection and leaves one instance at the end instead of two.
  ASSERT_TRUE(list->tableInterface()->unselectRow(0));
  ASSERT_TRUE(list->tableInterface()->selectRow(row));
  EXPECT_EQ(Window.Inspector()->Instance(), Window.Form()->FindComponent(u"btnFind"));
  EXPECT_EQ(Window.Inspector()->Instances().size(), 1u);
}

TEST_F(InspectorProgram, SeveralComponentsSelectedAreEditedTogether) {
  const QStringList listed = ListedComponents();
  const int find = static_cast<int>(listed.indexOf("btnFind: TButton"));
  const int set = static_cast<int>(listed.indexOf("btnValue: TButton"));
  Window.SelectComponent(find);
  QItemSelectionModel* selection = Window.ComponentList()->selectionModel();
  // The Select flag adds the row without clearing the others, so btnFind stays selected beside
  // btnValue.
  selection->select(Window.ComponentList()->model()->index(set, 0), QItemSelectionModel::Select);
  auto* first = dynamic_cast<platform::ui::TControl*>(Window.Form()->FindComponent(u"btnFind"));
  auto* second = dynamic_cast<platform::ui::TControl*>(Window.Form()->FindComponent(u"btnValue"));
  ASSERT_TRUE(first && second);
  // The order matters in this comparison: btnFind comes before btnValue.
  EXPECT_EQ(Window.Inspector()->Instances(), (std::vector<platform::TObject*>{first, second}));
  ASSERT_TRUE(Window.Inspector()->WriteValue("Width", "99"));
  EXPECT_EQ(first->Width(), 99);
  EXPECT_EQ(second->Width(), 99);
  EXPECT_TRUE(Window.IsModified());
  // A single undo must take back the shared edit. The width returns from 99 to 80, and the form
  // counts as unmodified again.
  Window.Inspector()->UndoStack()->undo();
  EXPECT_EQ(first->Width(), 80);
  EXPECT_FALSE(Window.IsModified());
  // SelectComponent replaces a multiple selection with the one row given.
  Window.SelectComponent(0);
  EXPECT_EQ(Window.Inspector()->Instances(), std::vector<platform::TObject*>{Window.Form()});
  EXPECT_EQ(Window.ComponentList()->selectedItems().size(), 1);

  // With the mouse: a click chooses one, Ctrl+click adds another, and takes it away again.
  Window.show();
  QListWidget& list = *Window.ComponentList();
  // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
  // list widget around it.
  const auto click = [&](int ARow, Qt::KeyboardModifiers AKeys) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, AKeys, list.visualItemRect(list.item(ARow)).center());
  };
  click(find, Qt::NoModifier);
  EXPECT_EQ(Window.Inspector()->Instances(), std::vector<platform::TObject*>{first});
  click(set, Qt::ControlModifier);
  EXPECT_EQ(Window.Inspector()->Instances(), (std::vector<platform::TObject*>{first, second}));
  click(find, Qt::ControlModifier);
  EXPECT_EQ(Window.Inspector()->Instances(), std::vector<platform::TObject*>{second});
}

TEST_F(InspectorProgram, CtrlClickOnTheFormPicksTheControlClicked) {
  Window.ShowBeside();
  auto* button = dynamic_cast<platform::ui::TControl*>(Window.Form()->FindComponent(u"btnFind"));
  ASSERT_TRUE(button && button->Widget());
  int clicks = 0;
  // Counts the clicks that reach the button, which tells a pick in the inspector from a real
  // press.
  QObject::connect(qobject_cast<QAbstractButton*>(button->Widget()), &QAbstractButton::clicked, [&] { ++clicks; });
  QTest::mouseClick(button->Widget(), Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(Window.Inspector()->Instance(), button);
  EXPECT_EQ(Window.ComponentList()->currentItem()->text(), "btnFind: TButton");
  EXPECT_EQ(clicks, 0) << "a pick does not press the button";
  // A point by the window's corner, away from the controls, picks the form itself.
  QTest::mouseClick(Window.Form()->Window(), Qt::LeftButton, Qt::ControlModifier, QPoint(2, 2));
  EXPECT_EQ(Window.Inspector()->Instance(), Window.Form());
  // Without Ctrl the click goes through to the button and the inspected instance stays as it was.
  QTest::mouseClick(button->Widget(), Qt::LeftButton);
  EXPECT_EQ(Window.Inspector()->Instance(), Window.Form()) << "a plain click is the form's own";
  EXPECT_EQ(clicks, 1);
}

TEST_F(InspectorProgram, UndoAndRedoWorkAnywhereInTheWindowAndShowTheirShortcuts) {
  QStringList shown;
  // The menu is found by its text, including the mnemonic mark. An action without a shortcut would
  // add an empty text to the list and fail the comparison below.
  for (QAction* menu : Window.menuBar()->actions())
    if (menu->text() == "&Edit")
      for (const QAction* action : menu->menu()->actions()) shown << action->shortcut().toString();
  EXPECT_EQ(shown, QStringList({"Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+R", "Ctrl+F"}));
  Window.show();
  QApplication::setActiveWindow(&Window);
  // Window shortcuts act only in the active window, and activation may take a while, so the keys
  // wait for it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
  ASSERT_TRUE(Window.Inspector()->WriteValue("Caption", "Edited"));
  // Focus is moved away from the inspector, so the keys must work for the whole window and not
  // just for the property view.
  Window.ComponentList()->setFocus();
  QTest::keyClick(Window.ComponentList(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Window.Form()->Caption(), u"Property Tree") << "undone from the component list";
  // QAction::shortcut gives only an action's primary key, Ctrl+Shift+Z for redo, so the further
  // key Ctrl+Y is checked by pressing it.
  QTest::keyClick(Window.ComponentList(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Window.Form()->Caption(), u"Edited") << "redone from the component list";
}

TEST_F(InspectorProgram, UndoingBackToTheSavedStateLeavesNothingUnsaved) {
  QStringList asked;
  Window.SetQuestion([&](const QString& text) {
    asked << text;
    return QMessageBox::Cancel;
  });
  QUndoStack& history = *Window.Inspector()->UndoStack();
  ASSERT_TRUE(Window.Inspector()->WriteValue("Caption", "Edited"));
  EXPECT_TRUE(Window.isWindowModified());
  history.undo();
  EXPECT_FALSE(Window.IsModified());
  EXPECT_FALSE(Window.isWindowModified());
  EXPECT_TRUE(Window.MayDiscardChanges());
  EXPECT_TRUE(asked.isEmpty());
  history.redo();
  EXPECT_TRUE(Window.IsModified());
  // Saving moves the unmodified point to the state with "Edited". From here an undo leads away
  // from the file's content and a redo leads back to it.
  ASSERT_TRUE(Window.SaveAs(File("saved.form")));
  history.undo();
  EXPECT_TRUE(Window.IsModified()) << "undone past the saved state";
  history.redo();
  EXPECT_FALSE(Window.IsModified());
  ASSERT_TRUE(Window.Inspector()->WriteValue("Caption", "Again"));
  // Choosing another component drops the undo history, so the modified state cannot rest on the
  // undo stack alone: the new caption is still not in the file.
  Window.SelectComponent(1);
  EXPECT_TRUE(Window.IsModified()) << "a change whose history went with another component";
  EXPECT_TRUE(Window.isWindowModified());
  // The question is asked this time, and its Cancel answer refuses the discard.
  EXPECT_FALSE(Window.MayDiscardChanges());
}

// The program itself, started on a file it cannot read: a window with the reason, exit status 1
// in the picture mode, and a clean exit.
TEST_F(InspectorProgram, ProgramStartedOnAnUnreadableFileShowsItsWindowAndExitsCleanly) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The offscreen platform lets the program show its window on a machine without a display.
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  // Turns on the picture mode, in which the program writes its window to this file and ends by
  // itself.
  environment.insert("PROPTREE_SCREENSHOT", File("start.png"));
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(PROPTREE_INSPECTOR_PROGRAM), {File("missing.form")});
  // Also false when the program could not be started or is still running after 60 seconds.
  ASSERT_TRUE(program.waitForFinished(60000));
  const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
  // NormalExit rules out a crash, which the exit code alone would not tell.
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 1) << errors.toStdString();
  EXPECT_TRUE(errors.contains("missing.form")) << errors.toStdString();
  // In a build with sanitizers their reports go to standard error, so memory errors during
  // shutdown are caught here too.
  EXPECT_FALSE(errors.contains("Sanitizer") || errors.contains("runtime error")) << errors.toStdString();
  EXPECT_TRUE(QFile::exists(File("start.png"))) << "the window was shown";
}

// Needs no window, so it does without the fixture: the description is made as text and a form is
// built straight from it.
TEST(InspectorDocument, DemoDescriptionReadsBackIntoTheDemoForm) {
  const platform::String text = inspector::DemoDescription();
  EXPECT_TRUE(text.starts_with(u"object frmMain: TfrmMain"));
  const auto form = inspector::MakeForm(text);
  EXPECT_EQ(form->ClassName().view(), u"TfrmMain");
  EXPECT_EQ(form->Caption(), u"Property Tree");
}

} // namespace
