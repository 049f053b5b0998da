/*
 * Drives a shown inspector through Qt's accessibility interfaces and checks that what is done
 * there reaches the form. The fixture binds one sample form as both root and shown object, and
 * looks up table cells by property path or other parts by accessible name. Tests then act through
 * a cell's text or action interface and look at the form's fields, the undo stack or the editor
 * widget for the effect. Rows inside a collapsed parent are not in the table, so a test has to
 * expand the parent before it asks for a nested path.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QUndoStack>

#include "PropView/property_inspector.h"
#include "PropView/property_model.h"
#include "PropView/view_fixtures.h"
#include "support/fixtures.h"
#include "support/string_printer.h"

namespace {

using propview::TPropertyInspector;
using propview::TPropertyModel;

// The inspector as an assistive tool sees it, through QAccessible alone.
class InspectorAccessibility : public ::testing::Test {
protected:
  InspectorAccessibility() {
    Widget.SetObject(&Form, &Form);
    Widget.resize(400, 700);
    Widget.show();
  }
  // The body runs before the members are destroyed, so the inspector lets go of the form while
  // both still exist.
  ~InspectorAccessibility() override { Widget.SetObject(nullptr, nullptr); }

  QAccessibleInterface* Tree() const { return QAccessible::queryAccessibleInterface(Widget.View()); }
  // The cell of the row at a dotted path, found through the table alone: the description of a
  // name cell holds the tooltip, which starts with the path.
  QAccessibleInterface* Cell(const QString& APath, int AColumn) const {
    // The interface is asked for on each call, so the search sees the rows as they are now, after
    // an expansion or a change of object.
    QAccessibleTableInterface* table = Tree()->tableInterface();
    for (int row = 0; row < table->rowCount(); ++row) {
      const QStringList parts =
          table->cellAt(row, TPropertyModel::NameColumn)->text(QAccessible::Description).split(QStringLiteral("; "));
      // Each part is tried, so the path need not open the whole description. The colon after the
      // path demands a full match: "Font" finds "Font: ..." but not "Font.Size: ...".
      for (const QString& part : parts)
        if (part == APath || part.startsWith(APath + QStringLiteral(": "))) return table->cellAt(row, AColumn);
    }
    // Null also stands for a row that is hidden in a collapsed parent, so callers assert the
    // result before they use it.
    return nullptr;
  }
  // Searches depth first and returns the first match. The parent's own name is not tested, a null
  // parent gives null, and null children are skipped.
  static QAccessibleInterface* Named(QAccessibleInterface* AParent, const QString& AName) {
    for (int i = 0; AParent && i < AParent->childCount(); ++i) {
      QAccessibleInterface* child = AParent->child(i);
      if (!child) continue;
      if (child->text(QAccessible::Name) == AName) return child;
      if (QAccessibleInterface* found = Named(child, AName)) return found;
    }
    return nullptr;
  }

  // Declared before the widget and so destroyed after it.
  fixtures::TSampleForm Form{nullptr};
  TPropertyInspector Widget;
};

TEST_F(InspectorAccessibility, TreeIsATableOfNamedCellsNumberedAsTheViewNumbersThem) {
  QAccessibleInterface* tree = Tree();
  ASSERT_TRUE(tree && tree->tableInterface());
  EXPECT_EQ(tree->role(), QAccessible::Tree);
  EXPECT_EQ(tree->text(QAccessible::Name), "properties");
  EXPECT_EQ(tree->child(0)->text(QAccessible::Name), "Name");
  EXPECT_EQ(tree->child(1)->text(QAccessible::Name), "Value");
  const int rows = tree->tableInterface()->rowCount();
  EXPECT_EQ(rows, Widget.FilterModel()->rowCount());
  // The header counts as a row of two cells: 10 property rows give (10 + 1) * 2 = 22 children.
  EXPECT_EQ(tree->childCount(), (rows + 1) * 2);
  QAccessibleInterface* cell = Cell("Width", TPropertyModel::ValueColumn);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->text(QAccessible::Name), "640");
  // Children run row by row after the two header cells. The value cell of row 0 is therefore child
  // (0 + 1) * 2 + 1 = 3, and its name cell is child 2.
  EXPECT_EQ(tree->indexOfChild(cell), (cell->tableCellInterface()->rowIndex() + 1) * 2 + 1);
  EXPECT_EQ(tree->child(tree->indexOfChild(cell)), cell);
  // The view works on indexes of the filter model, so an index of the source model must be mapped
  // before it is handed over.
  Widget.View()->expand(Widget.FilterModel()->mapFromSource(Widget.Model()->IndexOfPath("Font")));
  EXPECT_GT(tree->tableInterface()->rowCount(), rows) << "an expanded row shows its children";
  ASSERT_TRUE(Cell("Font.Size", TPropertyModel::ValueColumn));
}

TEST_F(InspectorAccessibility, ValueCellsOfferEditableTextAndAnActionThatEdits) {
  QAccessibleInterface* cell = Cell("Caption", TPropertyModel::ValueColumn);
  ASSERT_TRUE(cell);
  EXPECT_TRUE(cell->state().editable);
  ASSERT_TRUE(cell->textInterface() && cell->editableTextInterface());
  EXPECT_EQ(cell->textInterface()->text(0, cell->textInterface()->characterCount()), "Sample");
  // "Sample" has six characters, so 0 to 6 replaces the whole text; the insertion at 6 then
  // appends. Each call writes to the form at once, with no editor open.
  cell->editableTextInterface()->replaceText(0, 6, "Spoken");
  EXPECT_EQ(Form.FCaption, u"Spoken");
  cell->editableTextInterface()->insertText(6, "!");
  EXPECT_EQ(Form.FCaption, u"Spoken!");
  EXPECT_EQ(Widget.UndoStack()->count(), 2) << "each change is a step of the history";
  cell->setText(QAccessible::Value, "Set");
  EXPECT_EQ(Form.FCaption, u"Set");

  ASSERT_TRUE(cell->actionInterface());
  EXPECT_TRUE(cell->actionInterface()->actionNames().contains("edit"));
  cell->actionInterface()->doAction("edit");
  // The action leaves an open editor in the value cell, which only the view can hand out, under
  // the filter model's index.
  EXPECT_TRUE(qobject_cast<QLineEdit*>(Widget.View()->indexWidget(
      Widget.FilterModel()->mapFromSource(Widget.Model()->IndexOfPath("Caption", TPropertyModel::ValueColumn)))));

  // The name cell of the same row must offer no way to edit, or an assistive tool would present
  // property names as changeable.
  QAccessibleInterface* name = Cell("Caption", TPropertyModel::NameColumn);
  EXPECT_FALSE(name->state().editable);
  EXPECT_FALSE(name->editableTextInterface());
  EXPECT_FALSE(Cell("Level", TPropertyModel::ValueColumn)) << "no such row in a sample form";
}

TEST_F(InspectorAccessibility, CheckBoxesAreCheckableAndToggle) {
  QAccessibleInterface* visible = Cell("Visible", TPropertyModel::ValueColumn);
  ASSERT_TRUE(visible);
  EXPECT_TRUE(visible->state().checkable);
  EXPECT_TRUE(visible->state().checked);
  EXPECT_FALSE(visible->editableTextInterface()) << "a check box is not typed into";
  ASSERT_TRUE(visible->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  // The same cell interface is read again after the toggle, so its state has to come from the
  // current value and not from the time it was fetched.
  visible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_FALSE(Form.FVisible);
  EXPECT_FALSE(visible->state().checked);
  EXPECT_FALSE(Cell("Caption", TPropertyModel::ValueColumn)->state().checkable);
}

TEST_F(InspectorAccessibility, DescriptionCarriesTheEmphasisAndTheTooltip) {
  // Width starts at its default of 640, so 300 makes it differ; Height is left alone as the
  // counterexample.
  ASSERT_TRUE(Widget.WriteValue("Width", "300"));
  const QString changed = Cell("Width", TPropertyModel::ValueColumn)->text(QAccessible::Description);
  // The emphasis has to come first in the description, ahead of the tooltip with the name and
  // type.
  EXPECT_TRUE(changed.startsWith("changed from the default")) << changed.toStdString();
  EXPECT_TRUE(changed.contains("Width: Integer")) << changed.toStdString();
  EXPECT_FALSE(Cell("Height", TPropertyModel::ValueColumn)->text(QAccessible::Description).contains("changed"));

  viewfixtures::TGauge gauge(nullptr);
  Widget.SetObject(&gauge, &gauge);
  QAccessibleInterface* level = Cell("Level", TPropertyModel::ValueColumn);
  ASSERT_TRUE(level);
  EXPECT_TRUE(level->text(QAccessible::Description).contains("read-only"));
  EXPECT_TRUE(level->state().readOnly);
  EXPECT_FALSE(level->state().editable);
}

TEST_F(InspectorAccessibility, StatusLineIsReadableAndKeepsItsName) {
  QLabel* status = nullptr;
  for (QLabel* label : Widget.findChildren<QLabel*>())
    if (label->accessibleName() == "status") status = label;
  // The loop leaves null when no label bears the name.
  ASSERT_TRUE(status);
  ASSERT_TRUE(Widget.WriteValue("Width", "300"));
  QAccessibleInterface* line = QAccessible::queryAccessibleInterface(status);
  EXPECT_EQ(line->text(QAccessible::Name), "status");
  // The name stays fixed while the description carries the current message, so a tool can find the
  // line by name whatever it says.
  EXPECT_EQ(line->text(QAccessible::Description), "Width = 300");
  // A refused text replaces the earlier message, and the interface fetched before must report the
  // new one.
  EXPECT_FALSE(Widget.WriteValue("Width", "wide"));
  EXPECT_EQ(line->text(QAccessible::Description), Widget.StatusText());
}

TEST_F(InspectorAccessibility, FiltersClearButtonIsNamed) {
  // The filter needs some text first, or an empty text after the press would prove nothing.
  Widget.SetFilterText("font");
  QAccessibleInterface* widget = QAccessible::queryAccessibleInterface(&Widget);
  QAccessibleInterface* clear = Named(widget, "Clear filter");
  ASSERT_TRUE(clear);
  ASSERT_TRUE(clear->actionInterface());
  clear->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(Widget.FilterText(), "");
}

TEST_F(InspectorAccessibility, PickingAComboItemChoosesIt) {
  QAccessibleInterface* cell = Cell("Alignment", TPropertyModel::ValueColumn);
  ASSERT_TRUE(cell);
  cell->actionInterface()->doAction("edit");
  auto* combo = qobject_cast<QComboBox*>(Widget.View()->indexWidget(
      Widget.FilterModel()->mapFromSource(Widget.Model()->IndexOfPath("Alignment", TPropertyModel::ValueColumn))));
  ASSERT_TRUE(combo);
  // The row is looked up by text, so the test does not depend on the order of the choices.
  const int row = combo->findText("taRightJustify");
  ASSERT_GE(row, 0);
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(combo->view());
  ASSERT_TRUE(list && list->tableInterface());
  // Selecting in the popup's list must also change the combo's text, because that text is what
  // gets committed.
  ASSERT_TRUE(list->tableInterface()->selectRow(row));
  EXPECT_EQ(combo->currentText(), "taRightJustify");
  // Selection alone does not finish the edit: Return asks for the commit, and the event loop has
  // to run before the form's field is checked.
  QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(Form.FAlignment, fixtures::taRightJustify);
}

} // namespace
