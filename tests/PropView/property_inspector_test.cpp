/*
 * Drives a property inspector widget the way a host and a user would, then checks the inspected
 * object's fields, the undo history, the status line and the rows of the tree. Google Test builds
 * a new fixture for each test, so a test starts with a form at its initial values and an empty
 * history. One fixture inspects a single form, one derived from it adds a shown, active window for
 * opening editors by key, and a separate one inspects two forms together. Dotted paths such as
 * Font.Size name the rows and are mapped to filter model indexes before the view gets them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTest>
#include <QTreeView>
#include <QUndoStack>

#include "PropView/property_delegate.h"
#include "PropView/property_inspector.h"
#include "PropView/property_model.h"
#include "PropView/view_fixtures.h"
#include "support/fixtures.h"
#include "support/string_printer.h"

namespace {

using propview::ToQString;
using propview::TPropertyInspector;
using propview::TPropertyModel;

class Inspector : public ::testing::Test {
protected:
  Inspector() { Widget.SetObject(&Form, &Form); }
  // Runs before the members are destroyed, so the widget lets go of the form while both still
  // exist.
  ~Inspector() override { Widget.SetObject(nullptr, nullptr); }

  // Reads the property itself rather than the model's display data. The path must exist, because
  // the result of FindProperty is dereferenced unchecked.
  QString Text(const char16_t* APath) const {
    return ToQString(Widget.Model()->PropertyList()->FindProperty(APath)->GetAsString());
  }
  // The row of the tree (through the filter) at a dotted path.
  QModelIndex ViewIndex(const QString& APath, int AColumn = 0) const {
    // The view works on the filter model, so a source index has to be mapped first. A row that the
    // filter hides maps to an invalid index.
    return Widget.FilterModel()->mapFromSource(Widget.Model()->IndexOfPath(APath, AColumn));
  }

  // Declared before Widget, so it is destroyed after it.
  fixtures::TSampleForm Form{nullptr};
  TPropertyInspector Widget;
};

TEST_F(Inspector, PartsCarryTheirAccessibleNames) {
  for (const char* name : {"filter", "properties", "status"}) {
    bool found = false;
    // findChildren searches the whole subtree, so a part may sit at any depth inside the widget.
    for (const QWidget* child : Widget.findChildren<QWidget*>()) found |= child->accessibleName() == name;
    EXPECT_TRUE(found) << name;
  }
  EXPECT_EQ(Widget.View()->accessibleName(), "properties");
}

TEST_F(Inspector, UndoAndRedoRestoreTheExactTexts) {
  // A mix of kinds: plain values, an enumeration, a field of a nested object and one element of a
  // set.
  const QStringList paths = {"Width", "Caption", "Alignment", "Font.Size", "BorderIcons.biHelp", "Scale"};
  const QStringList texts = {"100", "Changed", "taRightJustify", "14", "True", "0.1"};
  QStringList before;
  // The temporary UTF-16 string lives until the end of the full expression, so the pointer stays
  // valid during the call.
  for (const QString& path : paths) before << Text(path.toStdU16String().c_str());
  for (qsizetype i = 0; i < paths.size(); ++i)
    ASSERT_TRUE(Widget.WriteValue(paths[i], texts[i])) << paths[i].toStdString();
  // The texts are read back after the writes instead of reusing the typed ones, so redo is
  // compared with what the properties really reported.
  QStringList after;
  for (const QString& path : paths) after << Text(path.toStdU16String().c_str());
  // Each write is a step of its own: six paths, six steps.
  ASSERT_EQ(Widget.UndoStack()->count(), paths.size());

  while (Widget.UndoStack()->canUndo()) Widget.UndoStack()->undo();
  for (qsizetype i = 0; i < paths.size(); ++i)
    EXPECT_EQ(Text(paths[i].toStdU16String().c_str()), before[i]) << paths[i].toStdString();
  while (Widget.UndoStack()->canRedo()) Widget.UndoStack()->redo();
  for (qsizetype i = 0; i < paths.size(); ++i)
    EXPECT_EQ(Text(paths[i].toStdU16String().c_str()), after[i]) << paths[i].toStdString();
  EXPECT_EQ(Widget.UndoStack()->count(), paths.size()) << "undo and redo push nothing";
}

TEST_F(Inspector, KeysUndoAndRedo) {
  Widget.show();
  Widget.activateWindow();
  // Activation is asynchronous, and key presses and focus depend on it, so the test stops here if
  // the window does not become active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Widget));
  Widget.View()->setFocus();
  ASSERT_TRUE(Widget.WriteValue("Width", "100"));
  // Created after the write, so that the write itself is not among the signals counted.
  QSignalSpy changed(&Widget, &TPropertyInspector::ValueChanged);
  QTest::keyClick(Widget.View(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Form.FWidth, 640);
  QTest::keyClick(Widget.View(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Form.FWidth, 100);
  // Width has gone 100, 640, 100 so far. This undo makes it 640 again, and Ctrl+Shift+Z then acts
  // as a second redo key and brings back 100.
  QTest::keyClick(Widget.View(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(Widget.View(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Form.FWidth, 100);
  EXPECT_EQ(changed.count(), 4) << "each undo and redo is a change for the host";
}

TEST_F(Inspector, RejectedWriteShowsTheMessageInTheStatusLineOnly) {
  QSignalSpy failed(&Widget, &TPropertyInspector::WriteFailed);
  EXPECT_FALSE(Widget.WriteValue("Width", "wide"));
  ASSERT_EQ(failed.count(), 1);
  // The second argument of WriteFailed is the message, and the status line must show the same
  // text.
  EXPECT_EQ(Widget.StatusText(), failed[0][1].toString());
  EXPECT_FALSE(Widget.StatusText().isEmpty());
  // A refused write leaves no step behind, so undo cannot land on a change that did not happen.
  EXPECT_EQ(Widget.UndoStack()->count(), 0);
  EXPECT_EQ(Form.FWidth, 640);
  EXPECT_FALSE(Widget.WriteValue("NoSuchProperty", "1"));
  EXPECT_EQ(Widget.StatusText(), "Property NoSuchProperty not found");
  // A successful write replaces the error left by the previous one.
  EXPECT_TRUE(Widget.WriteValue("Width", "300"));
  EXPECT_EQ(Widget.StatusText(), "Width = 300");
}

TEST_F(Inspector, FilterMatchesNameOrPathIgnoringCaseAndKeepsParents) {
  struct Row {
    QString Filter;
    QStringList Shown;
  };
  // "fsital" is found inside the name fsItalic. "FONT.STYLE.FSB" contains dots, so it can match
  // the full path but not a bare name. Font and Font.Style match neither text in full, yet they
  // stay because a matching row needs its parents to be reachable.
  for (const Row& row : {Row{"fsital", {"Font", "Font.Style", "Font.Style.fsItalic"}},
                         Row{"FONT.STYLE.FSB", {"Font", "Font.Style", "Font.Style.fsBold"}},
                         Row{"bimax", {"BorderIcons", "BorderIcons.biMaximize"}}, Row{"nothing matches this", {}}}) {
    Widget.SetFilterText(row.Filter);
    EXPECT_EQ(viewfixtures::Paths(*Widget.FilterModel()), row.Shown) << row.Filter.toStdString();
  }
  // More than one row may contain "size", so this checks single rows instead of the exact list.
  Widget.SetFilterText("size");
  const QStringList sized = viewfixtures::Paths(*Widget.FilterModel());
  EXPECT_TRUE(sized.contains("Font.Size") && sized.contains("Font") && !sized.contains("Width"));
  // An empty filter hides nothing: the filter model lists the same paths in the same order as the
  // source model.
  Widget.SetFilterText("");
  EXPECT_EQ(viewfixtures::Paths(*Widget.FilterModel()), viewfixtures::Paths(*Widget.Model()));
}

TEST_F(Inspector, RebuildKeepsExpandedRowsAndTheCurrentRow) {
  Widget.View()->expand(ViewIndex("Font"));
  Widget.View()->expand(ViewIndex("Font.Style"));
  Widget.View()->setCurrentIndex(ViewIndex("Font.Size", TPropertyModel::ValueColumn));
  // Kept for comparing addresses; it is not dereferenced once the rebuild has replaced the tree.
  const proplist::TProperty* old = Widget.Model()->PropertyList()->FindProperty(u"Font.Size");
  Widget.Rebuild();
  EXPECT_NE(Widget.Model()->PropertyList()->FindProperty(u"Font.Size"), old) << "the tree was built anew";
  // The indexes are looked up again by path, since those taken before the rebuild belong to the
  // old tree.
  EXPECT_TRUE(Widget.View()->isExpanded(ViewIndex("Font")));
  EXPECT_TRUE(Widget.View()->isExpanded(ViewIndex("Font.Style")));
  // A row that was closed stays closed, which rules out a rebuild that simply expands everything.
  EXPECT_FALSE(Widget.View()->isExpanded(ViewIndex("BorderIcons")));
  EXPECT_EQ(Widget.View()->currentIndex(), ViewIndex("Font.Size", TPropertyModel::ValueColumn));
}

TEST_F(Inspector, AnotherObjectKeepsTheExpandedAndCurrentRowsItAlsoHas) {
  Widget.View()->expand(ViewIndex("Font"));
  Widget.View()->setCurrentIndex(ViewIndex("Font.Name", TPropertyModel::ValueColumn));
  viewfixtures::TGauge gauge(nullptr);
  // The gauge breaks the chain: what is open and current is carried from one object's tree to the
  // next, so rows the gauge lacks are forgotten.
  Widget.SetObject(&gauge, &gauge);
  EXPECT_FALSE(Widget.View()->currentIndex().isValid()) << "a gauge has no Font.Name";
  fixtures::TSampleForm other(nullptr);
  Widget.SetObject(&other, &other);
  EXPECT_FALSE(Widget.View()->isExpanded(ViewIndex("Font"))) << "the gauge's tree had no Font to keep open";
  Widget.View()->expand(ViewIndex("Font"));
  Widget.View()->setCurrentIndex(ViewIndex("Font.Name", TPropertyModel::ValueColumn));
  // This time both objects have the rows, so the open Font row and the current cell, column
  // included, carry over directly.
  Widget.SetObject(&Form, &Form);
  EXPECT_TRUE(Widget.View()->isExpanded(ViewIndex("Font")));
  EXPECT_EQ(Widget.View()->currentIndex(), ViewIndex("Font.Name", TPropertyModel::ValueColumn));
  Widget.SetObject(nullptr, nullptr);
}

TEST_F(Inspector, AnotherObjectEmptiesTheHistoryButRebuildKeepsIt) {
  ASSERT_TRUE(Widget.WriteValue("Width", "100"));
  // A rebuild shows the same object again, so its one recorded step still applies.
  Widget.Rebuild();
  EXPECT_EQ(Widget.UndoStack()->count(), 1);
  fixtures::TSampleForm other(nullptr);
  Widget.SetObject(&other, &other);
  EXPECT_EQ(Widget.UndoStack()->count(), 0);
  EXPECT_EQ(Widget.Instance(), &other);
  // The second form is a local that dies before the fixture's destructor runs, so the widget is
  // detached here. With no object the model has no rows.
  Widget.SetObject(nullptr, nullptr);
  EXPECT_EQ(Widget.Model()->rowCount(), 0);
}

// The editor the tree opens on a value, after the keys given.
class InspectorEditor : public Inspector {
protected:
  InspectorEditor() {
    Widget.resize(400, 700);
    Widget.show();
    Widget.activateWindow();
    // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Widget));
  }
  // Presses the key in the editor and lets the tree commit or close it (the tree does that
  // from the event loop).
  static void Press(QWidget* AEditor, Qt::Key AKey) {
    // The editor may be gone when this returns, so callers open a new one instead of using the old
    // pointer again.
    QTest::keyClick(AEditor, AKey);
    QCoreApplication::processEvents();
  }
  // Selects the name cell and presses F2, then looks for the editor in the value cell, where it
  // opens. The result is null if no editor opened; the callers' qobject_cast passes null through
  // and their ASSERT catches it.
  QWidget* Open(const QString& APath) {
    Widget.View()->setCurrentIndex(ViewIndex(APath));
    Widget.View()->setFocus();
    QTest::keyClick(Widget.View(), Qt::Key_F2);
    return Widget.View()->indexWidget(ViewIndex(APath, TPropertyModel::ValueColumn));
  }
};

TEST_F(InspectorEditor, ComboWhereThereAreChoicesLineEditOtherwise) {
  auto* combo = qobject_cast<QComboBox*>(Open("Alignment"));
  ASSERT_TRUE(combo);
  EXPECT_TRUE(combo->isEditable());
  EXPECT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->currentText(), "taCenter");
  // Closes this editor before the next row is opened.
  Press(combo, Qt::Key_Escape);
  auto* events = qobject_cast<QComboBox*>(Open("OnClick"));
  ASSERT_TRUE(events);
  // An event property gets a combo too, and the first method it offers is Clicked.
  EXPECT_EQ(events->itemText(0), "Clicked");
  Press(events, Qt::Key_Escape);
  // The cast doubles as the check: it gives null for a combo box.
  auto* edit = qobject_cast<QLineEdit*>(Open("Caption"));
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->text(), "Sample");
}

TEST_F(InspectorEditor, EnterCommitsAndEscapeCancels) {
  auto* edit = qobject_cast<QLineEdit*>(Open("Caption"));
  ASSERT_TRUE(edit);
  edit->setText("Typed");
  Press(edit, Qt::Key_Escape);
  EXPECT_EQ(Form.FCaption, u"Sample");
  // Escape closed the first editor, so a fresh one is needed for the commit.
  edit = qobject_cast<QLineEdit*>(Open("Caption"));
  ASSERT_TRUE(edit);
  edit->setText("Typed");
  Press(edit, Qt::Key_Return);
  EXPECT_EQ(Form.FCaption, u"Typed");

  auto* combo = qobject_cast<QComboBox*>(Open("Alignment"));
  ASSERT_TRUE(combo);
  combo->setEditText("taLeftJustify");
  // The combo is editable, so keys go to the line edit inside it, where a user would be typing.
  Press(combo->lineEdit(), Qt::Key_Escape);
  EXPECT_EQ(Form.FAlignment, fixtures::taCenter);
  combo = qobject_cast<QComboBox*>(Open("Alignment"));
  ASSERT_TRUE(combo);
  combo->setEditText("taLeftJustify");
  Press(combo->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(Form.FAlignment, fixtures::taLeftJustify);
  // Four edits, of which two were cancelled: the committed ones alone reach the history.
  EXPECT_EQ(Widget.UndoStack()->count(), 2);
}

TEST_F(InspectorEditor, ColourDialogBesideTheColourChoicesWritesTheChosenColour) {
  auto* combo = qobject_cast<QComboBox*>(Open("Color"));
  ASSERT_TRUE(combo);
  QAction* choose = nullptr;
  // The dialog is offered as an action on the combo's inner line edit and is recognised by its
  // text.
  for (QAction* action : combo->lineEdit()->actions())
    if (action->text() == "Choose colour...") choose = action;
  ASSERT_TRUE(choose);
  // Returns with the dialog still open, which lets the test find it by object name and operate it.
  choose->trigger();
  auto* dialog = Widget.findChild<QColorDialog*>("colour dialog");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->currentColor(), QColor(255, 0, 0)) << "starts on the colour shown (clRed)";
  dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
  dialog->accept();
  QCoreApplication::processEvents();
  // Red sits in the lowest byte and blue in the highest: red 0x12, green 0x34 and blue 0x56 give
  // 0x563412.
  EXPECT_EQ(static_cast<int32_t>(Form.FColor), 0x563412);
  EXPECT_EQ(Text(u"Color"), "$00563412");
  // Searched for again because the accepted dialog may already have been deleted, which would
  // leave the old pointer dangling.
  dialog = Widget.findChild<QColorDialog*>("colour dialog");
  if (dialog) dialog->close();
  auto* other = qobject_cast<QComboBox*>(Open("Alignment"));
  ASSERT_TRUE(other);
  for (const QAction* action : other->lineEdit()->actions())
    EXPECT_NE(action->text(), "Choose colour...") << "only colours have the dialog";
}

// Typing a character on a row, its name or its value selected, opens the value's editor with
// the character typed in place of the value; Enter writes it.
class InspectorTyping : public InspectorEditor, public ::testing::WithParamInterface<int> {};

// Runs once for each column. The editor is looked up in the value column both times, even when the
// name was selected.
TEST_P(InspectorTyping, TypingOnARowStartsAnEditWithTheCharacterTyped) {
  Widget.View()->setFocus();
  Widget.View()->setCurrentIndex(ViewIndex("Caption", GetParam()));
  QTest::keyClicks(Widget.View(), "Q");
  auto* edit = qobject_cast<QLineEdit*>(Widget.View()->indexWidget(ViewIndex("Caption", TPropertyModel::ValueColumn)));
  ASSERT_TRUE(edit) << "no editor opened";
  // The Q has replaced "Sample" and was not added to it.
  EXPECT_EQ(edit->text(), "Q");
  Press(edit, Qt::Key_Return);
  EXPECT_EQ(Form.FCaption, u"Q");
}

INSTANTIATE_TEST_SUITE_P(Columns, InspectorTyping,
                         ::testing::Values(TPropertyModel::NameColumn, TPropertyModel::ValueColumn),
                         [](const auto& info) {
                           // The returned text becomes the end of the test's name, where Google
                           // Test accepts letters, digits and underscores.
                           return info.param == TPropertyModel::NameColumn ? "OnTheName" : "OnTheValue";
                         });

TEST_F(InspectorEditor, RightAndLeftMoveBetweenNameAndValue) {
  Widget.View()->setFocus();
  Widget.View()->setCurrentIndex(ViewIndex("Width"));
  Press(Widget.View(), Qt::Key_Right);
  EXPECT_EQ(Widget.View()->currentIndex(), ViewIndex("Width", TPropertyModel::ValueColumn));
  // The value is the last column, so a second Right changes nothing.
  Press(Widget.View(), Qt::Key_Right);
  EXPECT_EQ(Widget.View()->currentIndex(), ViewIndex("Width", TPropertyModel::ValueColumn));
  Press(Widget.View(), Qt::Key_Left);
  EXPECT_EQ(Widget.View()->currentIndex(), ViewIndex("Width"));
  // Font has children and starts collapsed, so the first Right expands it and the second moves to
  // the value.
  Widget.View()->setCurrentIndex(ViewIndex("Font"));
  Press(Widget.View(), Qt::Key_Right);
  EXPECT_TRUE(Widget.View()->isExpanded(ViewIndex("Font"))) << "a collapsed row opens first";
  EXPECT_EQ(Widget.View()->currentIndex(), ViewIndex("Font"));
  Press(Widget.View(), Qt::Key_Right);
  EXPECT_EQ(Widget.View()->currentIndex(), ViewIndex("Font", TPropertyModel::ValueColumn));
}

TEST_F(InspectorEditor, ATypeGivenItsOwnEditorIsEditedWithIt) {
  // An editor is registered per type as three functions: one creates the widget, one loads the
  // property's text into it and one reads the text to write back.
  Widget.Delegate()->SetEditor(
      platform::TypeInfo<int8_t>(),
      {[](QWidget* AParent) {
         auto* spin = new QSpinBox(AParent);
         // The range of int8_t. A spin box defaults to 0 to 99, which would clamp the initial -5
         // to 0.
         spin->setRange(-128, 127);
         return spin;
       },
       [](QWidget* AEditor, const QString& AText) { static_cast<QSpinBox*>(AEditor)->setValue(AText.toInt()); },
       [](const QWidget* AEditor) { return QString::number(static_cast<const QSpinBox*>(AEditor)->value()); }});
  auto* spin = qobject_cast<QSpinBox*>(Open("Small"));
  ASSERT_TRUE(spin);
  EXPECT_EQ(spin->value(), -5);
  // Changing the spin box writes nothing yet; Return commits it as a single step.
  spin->setValue(7);
  Press(spin, Qt::Key_Return);
  EXPECT_EQ(Form.FSmall, 7);
  EXPECT_EQ(Widget.UndoStack()->count(), 1);
  auto* width = qobject_cast<QLineEdit*>(Open("Width"));
  ASSERT_TRUE(width) << "other types keep their editors";
  Press(width, Qt::Key_Escape);
  // An empty set of functions removes the registration for the type.
  Widget.Delegate()->SetEditor(platform::TypeInfo<int8_t>(), {});
  EXPECT_TRUE(qobject_cast<QLineEdit*>(Open("Small"))) << "given back to the built-in editor";
}

TEST_F(InspectorEditor, SpaceTogglesACheckBox) {
  Widget.View()->setCurrentIndex(ViewIndex("Visible"));
  Widget.View()->setFocus();
  // The name cell is current here, yet Space still flips the value, from True to False.
  Press(Widget.View(), Qt::Key_Space);
  EXPECT_FALSE(Form.FVisible);
}

} // namespace

namespace {

// Reset to the declared default: only where a default is declared, as one step of the history.
TEST_F(Inspector, ResetWritesTheDeclaredDefaultAsOneUndoableStep) {
  ASSERT_TRUE(Widget.WriteValue("Width", "300"));
  ASSERT_TRUE(Widget.WriteValue("Visible", "False"));
  Widget.View()->setCurrentIndex(ViewIndex("Width"));
  // The action acts on the current row and is enabled because 300 differs from the default 640.
  EXPECT_TRUE(Widget.ResetAction()->isEnabled());
  Widget.ResetAction()->trigger();
  EXPECT_EQ(Form.FWidth, 640);
  EXPECT_FALSE(Widget.ResetAction()->isEnabled()) << "the value is its default now";
  // Takes a path, so it resets Visible while Width is still the current row.
  EXPECT_TRUE(Widget.ResetValue("Visible"));
  EXPECT_TRUE(Form.FVisible);
  // Two writes and two resets: a reset counts as an ordinary step.
  EXPECT_EQ(Widget.UndoStack()->count(), 4);
  // Takes back the last reset, so Visible returns to the False written earlier.
  Widget.UndoStack()->undo();
  EXPECT_FALSE(Form.FVisible);
  Widget.View()->setCurrentIndex(ViewIndex("Caption"));
  EXPECT_FALSE(Widget.ResetAction()->isEnabled()) << "Caption declares no default";
  EXPECT_FALSE(Widget.ResetValue("Caption"));
  EXPECT_EQ(Widget.StatusText(), "Caption has no default");
  EXPECT_TRUE(Widget.View()->actions().contains(Widget.ResetAction())) << "in the tree's context menu";
}

TEST_F(Inspector, DescriptionPaneFollowsTheCurrentRow) {
  // No row is current yet, so there is nothing to describe.
  EXPECT_EQ(Widget.DescriptionText(), "");
  ASSERT_TRUE(Widget.WriteValue("Width", "300"));
  Widget.View()->setCurrentIndex(ViewIndex("Width", TPropertyModel::ValueColumn));
  // The first line gives name and type, the second the full path, and further lines follow when
  // there is more to say.
  EXPECT_EQ(Widget.DescriptionText(), "Width: Integer\nWidth\nchanged from the default");
  Widget.View()->expand(ViewIndex("Font"));
  Widget.View()->setCurrentIndex(ViewIndex("Font.Size"));
  // For a nested row the first line has the short name, the second the dotted path.
  EXPECT_EQ(Widget.DescriptionText(), "Size: Integer\nFont.Size");
  Widget.View()->setCurrentIndex(ViewIndex("OnClick"));
  EXPECT_TRUE(Widget.DescriptionText().startsWith("OnClick: TNotifyEvent\nOnClick\n"))
      << Widget.DescriptionText().toStdString();
  Widget.View()->setCurrentIndex(ViewIndex("Width"));
  // The current row does not move here; the changed value alone must refresh the text and drop its
  // third line.
  Widget.UndoStack()->undo();
  EXPECT_EQ(Widget.DescriptionText(), "Width: Integer\nWidth") << "follows a change of the value too";
  viewfixtures::TGauge gauge(nullptr);
  Widget.SetObject(&gauge, &gauge);
  Widget.View()->setCurrentIndex(Widget.FilterModel()->mapFromSource(Widget.Model()->IndexOfPath("Level")));
  EXPECT_EQ(Widget.DescriptionText(), "Level: Integer\nLevel\nread-only");
  Widget.SetObject(nullptr, nullptr);
  EXPECT_EQ(Widget.DescriptionText(), "");
}

TEST_F(Inspector, CtrlFGoesToTheFilter) {
  Widget.show();
  Widget.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Widget));
  Widget.View()->setFocus();
  QTest::keyClick(Widget.View(), Qt::Key_F, Qt::ControlModifier);
  QLineEdit* filter = nullptr;
  // Picked by accessible name, since the widget may contain other line edits.
  for (QLineEdit* edit : Widget.findChildren<QLineEdit*>())
    if (edit->accessibleName() == "filter") filter = edit;
  ASSERT_TRUE(filter);
  EXPECT_TRUE(filter->hasFocus());
}

} // namespace

namespace {

// Two sample forms and a gauge inspected together.
class InspectorOfSeveral : public ::testing::Test {
protected:
  InspectorOfSeveral() {
    // Set before both forms are inspected, so Width differs (640 and 300) while the other values
    // agree.
    Second.FWidth = 300;
    Widget.SetObjects(&First, {&First, &Second});
  }
  ~InspectorOfSeveral() override { Widget.SetObject(nullptr, nullptr); }
  // Reads the source model, so the result does not depend on the filter.
  QString Shown(const QString& APath) const {
    return Widget.Model()->IndexOfPath(APath, TPropertyModel::ValueColumn).data().toString();
  }

  fixtures::TSampleForm First{nullptr};
  fixtures::TSampleForm Second{nullptr};
  TPropertyInspector Widget;
};

TEST_F(InspectorOfSeveral, SameValuesShowDifferentOnesAreMarked) {
  EXPECT_EQ(Widget.Instances(), (std::vector<platform::TObject*>{&First, &Second}));
  EXPECT_EQ(Shown("Caption"), "Sample");
  EXPECT_EQ(Shown("Width"), "(different)");
  // The edit text is empty, so the "(different)" marker cannot end up in an editor as if it were a
  // value.
  EXPECT_EQ(Widget.Model()->IndexOfPath("Width", TPropertyModel::ValueColumn).data(Qt::EditRole).toString(), "");
}

TEST_F(InspectorOfSeveral, AWriteGoesToAllAsOneStepAndUndoGivesEachItsOwnValue) {
  ASSERT_TRUE(Widget.WriteValue("Width", "500"));
  EXPECT_EQ(First.FWidth, 500);
  EXPECT_EQ(Second.FWidth, 500);
  EXPECT_EQ(Shown("Width"), "500");
  ASSERT_EQ(Widget.UndoStack()->count(), 1);
  // One undo restores two different values: both forms hold 500, then First returns to 640 and
  // Second to 300.
  Widget.UndoStack()->undo();
  EXPECT_EQ(First.FWidth, 640);
  EXPECT_EQ(Second.FWidth, 300);
  Widget.UndoStack()->redo();
  EXPECT_EQ(Second.FWidth, 500);
  // A text that does not convert changes neither form.
  EXPECT_FALSE(Widget.WriteValue("Width", "wide"));
  EXPECT_EQ(First.FWidth, 500);
  EXPECT_EQ(Second.FWidth, 500);
}

TEST_F(InspectorOfSeveral, OnlyTheItemsEveryObjectHasShow) {
  viewfixtures::TGauge gauge(nullptr);
  Widget.SetObjects(&First, {&gauge, &First});
  // Level and ClientWidth are missing from the form and Caption from the gauge, so the common rows
  // remain.
  EXPECT_EQ(viewfixtures::Paths(*Widget.FilterModel()), QStringList({"Name", "Tag", "Width"}));
  Widget.SetFilterText("wid");
  EXPECT_EQ(viewfixtures::Paths(*Widget.FilterModel()), QStringList({"Width"}));
  Widget.SetObject(&gauge, &gauge);
  EXPECT_EQ(Widget.Instances(), std::vector<platform::TObject*>{&gauge});
  // The filter "wid" is still set, so of the gauge's own rows just the two whose names contain it
  // appear.
  EXPECT_EQ(viewfixtures::Paths(*Widget.FilterModel()), QStringList({"ClientWidth", "Width"})) << "one object: all";
}

} // namespace
