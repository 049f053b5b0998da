/*
 * Presents a tree view that shows a property model to assistive technology through Qt's
 * accessibility interfaces, as a table of name and value cells under column headers. Qt calls the
 * factory function at the end with an object; a tree over a property model gets a tree interface,
 * which makes header and cell interfaces on request and keeps their registered ids in two hashes.
 * Cells hold no copy of the data: reads go to the model through a persistent index, and edits go
 * back through setData. A table model change, or the end of the tree interface, deletes the
 * registered children.
 */
#include "PropView/property_accessibility.h"

#include <algorithm>
#include <utility>

#include <QAbstractProxyModel>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTreeView>

#include "PropView/property_model.h"

namespace propview {
namespace {

// The name of the action that opens the value's editor.
const QString EditAction = QStringLiteral("edit");

// Steps down through stacked proxies, such as a filter over a sorter, to the model at the bottom
// and tests that one. A null model, given or met as a proxy's source, yields false because
// qobject_cast of null is null.
bool ShowsPropertyModel(const QAbstractItemModel* AModel) {
  while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(AModel)) AModel = proxy->sourceModel();
  return qobject_cast<const TPropertyModel*>(AModel) != nullptr;
}

class TTreeAccessible;

// A cell of the tree: a name or a value.
class TCellAccessible : public QAccessibleInterface,
                        public QAccessibleTableCellInterface,
                        public QAccessibleActionInterface,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
  TCellAccessible(QTreeView* AView, const QModelIndex& AIndex) : FView(AView), FIndex(AIndex) {}

  // Each case casts to the named base before the result becomes void*: with several bases each
  // subobject has its own address, and a bare this would point at the wrong one. The text
  // interfaces are offered only while the value is editable, judged anew at each request, so a
  // check box or a name that cannot be edited exposes no text.
  void* interface_cast(QAccessible::InterfaceType AType) override {
    switch (AType) {
    case QAccessible::TableCellInterface:
      return static_cast<QAccessibleTableCellInterface*>(this);
    case QAccessible::ActionInterface:
      return static_cast<QAccessibleActionInterface*>(this);
    case QAccessible::TextInterface:
      return IsEditable() ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    case QAccessible::EditableTextInterface:
      return IsEditable() ? static_cast<QAccessibleEditableTextInterface*>(this) : nullptr;
    default:
      return nullptr;
    }
  }

  // The view pointer clears itself when the view is destroyed, and the index turns invalid when
  // its row is removed or the model resets. Methods that reach through either one need this check
  // first.
  bool isValid() const override { return FView && FIndex.isValid(); }
  // A cell has no QObject, so Qt cannot find it by object; the tree registers it by hand and
  // reaches it by id.
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FView.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text AText) const override {
    if (!isValid()) return {};
    switch (AText) {
    case QAccessible::Name:
      return FIndex.data(Qt::DisplayRole).toString();
    case QAccessible::Value:
      // The edit text is the value; a cell in another column has a name but an empty value.
      return FIndex.column() == TPropertyModel::ValueColumn ? FIndex.data(Qt::EditRole).toString() : QString();
    case QAccessible::Description:
      return FIndex.data(Qt::AccessibleDescriptionRole).toString();
    default:
      return {};
    }
  }
  // Setting the value writes the text, as the editor would.
  void setText(QAccessible::Text AText, const QString& AValue) override {
    if (AText == QAccessible::Value && IsEditable()) Write(AValue);
  }
  QRect rect() const override {
    if (!isValid()) return {};
    // visualRect answers in viewport coordinates, while accessibility expects screen coordinates,
    // so the corner is mapped and the size kept.
    const QRect place = FView->visualRect(FIndex);
    return QRect(FView->viewport()->mapToGlobal(place.topLeft()), place.size());
  }
  QAccessible::Role role() const override { return QAccessible::TreeItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    const Qt::ItemFlags flags = FIndex.flags();
    state.selectable = true;
    state.focusable = true;
    state.selected = isSelected();
    // The current cell counts as focused only while the view itself holds the keyboard focus.
    state.focused = FView->hasFocus() && FView->currentIndex() == FIndex;
    state.checkable = flags.testFlag(Qt::ItemIsUserCheckable);
    state.checked = FIndex.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    state.editable = IsEditable();
    // Read-only is reported for the value column alone, and a value that can be toggled is not
    // read-only even though its text cannot be edited.
    state.readOnly =
        FIndex.column() == TPropertyModel::ValueColumn && !(flags & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable));
    // Child rows hang from column 0, so the value cell of the same row never reports itself as
    // expandable.
    if (FIndex.column() == 0 && FView->model()->hasChildren(FIndex)) {
      state.expandable = true;
      state.expanded = FView->isExpanded(FIndex);
      state.collapsed = !state.expanded;
    }
    return state;
  }

  // The table cell.
  bool isSelected() const override {
    return isValid() && FView->selectionModel() && FView->selectionModel()->isSelected(FIndex);
  }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return FIndex.column(); }
  int rowIndex() const override;
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  // The actions: edit the value, toggle a check box, expand or collapse a row, make it current.
  QStringList actionNames() const override {
    QStringList names;
    if (!isValid()) return names;
    if (IsEditable()) names << EditAction;
    if (FIndex.flags() & Qt::ItemIsUserCheckable) names << toggleAction();
    // Taking the answer from state() keeps the action list in step with the reported state: a cell
    // offers expand or collapse exactly when it is expandable, and only the one that would change
    // something.
    if (state().expandable)
      names << (FView->isExpanded(FIndex) ? QStringLiteral("collapse") : QStringLiteral("expand"));
    names << setFocusAction();
    return names;
  }
  // The edit and toggle conditions are tested again here, since the cell's flags may have changed
  // after the client read the action names. An unknown name does nothing.
  void doAction(const QString& AName) override {
    if (!isValid()) return;
    if (AName == EditAction && IsEditable()) {
      // Made current first, so that the focused state and the tree's focusChild name the cell
      // being edited.
      FView->setCurrentIndex(FIndex);
      FView->edit(FIndex);
    } else if (AName == toggleAction() && (FIndex.flags() & Qt::ItemIsUserCheckable)) {
      const bool checked = FIndex.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
      // A box in any state but checked, partially checked included, becomes checked. The write
      // uses the check state role and so bypasses Write, which handles edit text.
      FView->model()->setData(FIndex, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    } else if (AName == QLatin1String("expand")) {
      FView->expand(FIndex);
    } else if (AName == QLatin1String("collapse")) {
      FView->collapse(FIndex);
    } else if (AName == setFocusAction()) {
      FView->setCurrentIndex(FIndex);
    }
  }
  QStringList keyBindingsForAction(const QString& AName) const override {
    if (AName == EditAction) return {QStringLiteral("F2")};
    if (AName == toggleAction()) return {QStringLiteral("Space")};
    return {};
  }

  // The text of an editable value: what its editor starts with.
  void selection(int, int* AStart, int* AEnd) const override { *AStart = *AEnd = 0; }
  // The text comes from the model and not from an open editor, so there is no cursor or selection
  // to report: the queries answer 0 and the setters do nothing.
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  // The range is half open: for the value "True", 1 to 3 gives "ru".
  QString text(int AStart, int AEnd) const override { return Value().mid(AStart, AEnd - AStart); }
  int characterCount() const override { return static_cast<int>(Value().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  // Brings the whole cell into view, whichever part of the text was asked for.
  void scrollToSubstring(int, int) override { FView->scrollTo(FIndex); }
  QString attributes(int, int* AStart, int* AEnd) const override {
    *AStart = *AEnd = 0;
    return {};
  }

  // Each change writes the whole new text through the model, as one step of the history.
  void deleteText(int AStart, int AEnd) override { replaceText(AStart, AEnd, {}); }
  void insertText(int AOffset, const QString& AText) override { replaceText(AOffset, AOffset, AText); }
  // Insertion and deletion both end here. The start is clamped first because it is the lower bound
  // for the end, and std::clamp needs its bounds in order. With the value "320", replacing 1 to 2
  // by "5" writes "350"; inserting "0" at 9 clamps both ends to 3 and writes "3200".
  void replaceText(int AStart, int AEnd, const QString& AText) override {
    if (!IsEditable()) return;
    QString value = Value();
    AStart = std::clamp(AStart, 0, static_cast<int>(value.size()));
    AEnd = std::clamp(AEnd, AStart, static_cast<int>(value.size()));
    Write(value.replace(AStart, AEnd - AStart, AText));
  }

  const QPersistentModelIndex& Index() const noexcept { return FIndex; }

private:
  // Includes validity, so a true result also means that the view and the index can be used.
  bool IsEditable() const { return isValid() && FIndex.flags().testFlag(Qt::ItemIsEditable); }
  QString Value() const { return isValid() ? FIndex.data(Qt::EditRole).toString() : QString(); }
  // Callers check IsEditable first, as the view is used here without a test. Text equal to the
  // current value is not written, so it causes no setData call.
  void Write(const QString& AText) {
    if (AText != Value()) FView->model()->setData(FIndex, AText, Qt::EditRole);
  }

  QPointer<QTreeView> FView;
  // Persistent, so the cell stays with its item when rows are inserted or moved above it.
  QPersistentModelIndex FIndex;
};

// A column header of the tree.
class THeaderAccessible : public QAccessibleInterface {
public:
  THeaderAccessible(QTreeView* AView, int AColumn) : FView(AView), FColumn(AColumn) {}
  bool isValid() const override { return FView && FColumn < FView->model()->columnCount(); }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FView.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text AText) const override {
    if (AText != QAccessible::Name || !isValid()) return {};
    return FView->model()->headerData(FColumn, Qt::Horizontal).toString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QHeaderView* header = FView->header();
    // The section position already allows for horizontal scrolling and is relative to the header
    // widget, hence the mapping through the header and not the viewport.
    const QPoint topLeft = header->mapToGlobal(QPoint(header->sectionViewportPosition(FColumn), 0));
    return QRect(topLeft, QSize(header->sectionSize(FColumn), header->height()));
  }
  QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
  QAccessible::State state() const override { return {}; }
  int Column() const noexcept { return FColumn; }

private:
  QPointer<QTreeView> FView;
  int FColumn;
};

// The tree: children are the header cells (when the header shows), then the cells of each
// row shown, row by row, as the tree view numbers them in its accessibility events.
class TTreeAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
  explicit TTreeAccessible(QTreeView* AView) : QAccessibleWidget(AView, QAccessible::Tree) {}
  // The children live in Qt's registry and not in this object, so they must be deleted explicitly
  // or they would outlive the tree.
  ~TTreeAccessible() override { Forget(); }

  void* interface_cast(QAccessible::InterfaceType AType) override {
    if (AType == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(AType);
  }

  // The cast holds because the constructor accepts nothing but a QTreeView.
  QTreeView* View() const { return static_cast<QTreeView*>(widget()); }
  int Columns() const { return View()->model() ? View()->model()->columnCount() : 0; }
  // Given as a number so that it can be added to or taken from a row number when converting child
  // indexes.
  int HeaderRows() const { return View()->isHeaderHidden() ? 0 : 1; }
  // The rows shown, in order (column 0).
  QModelIndexList Rows() const {
    // indexBelow descends into expanded rows and passes over the contents of collapsed ones, and
    // it also goes beyond the part scrolled into view. The list is built afresh on each call, so
    // expansion changes need no bookkeeping, at a cost that grows with the number of rows.
    QModelIndexList rows;
    if (!View()->model()) return rows;
    for (QModelIndex row = View()->model()->index(0, 0); row.isValid(); row = View()->indexBelow(row)) rows << row;
    return rows;
  }
  // Rows lists column 0 only, so an index from the value column is moved there before the search.
  // Gives -1 for a row hidden in a collapsed parent.
  int RowOf(const QModelIndex& AIndex) const { return static_cast<int>(Rows().indexOf(AIndex.siblingAtColumn(0))); }

  int childCount() const override { return (static_cast<int>(Rows().size()) + HeaderRows()) * Columns(); }
  QAccessibleInterface* child(int AIndex) const override {
    const int columns = Columns();
    // The test for zero columns also guards the division below.
    if (AIndex < 0 || columns == 0 || AIndex >= childCount()) return nullptr;
    // With two columns and a visible header, child 5 is 5 / 2 - 1 = row 1, column 1. Child 1 gives
    // row -1, which means the header of column 1.
    const int row = AIndex / columns - HeaderRows();
    const int column = AIndex % columns;
    if (row < 0) return Header(column);
    return Cell(Rows().at(row).siblingAtColumn(column));
  }
  // The inverse of child, and the two must change together: row 1, column 1 under a visible header
  // gives (1 + 1) * 2 + 1 = 5. Headers come first, so their index is simply their column.
  int indexOfChild(const QAccessibleInterface* AChild) const override {
    if (const auto* header = dynamic_cast<const THeaderAccessible*>(AChild)) return header->Column();
    const auto* cell = dynamic_cast<const TCellAccessible*>(AChild);
    if (!cell || !cell->isValid()) return -1;
    const int row = RowOf(cell->Index());
    return row < 0 ? -1 : (row + HeaderRows()) * Columns() + cell->Index().column();
  }
  QAccessibleInterface* childAt(int AX, int AY) const override {
    const QPoint place = View()->viewport()->mapFromGlobal(QPoint(AX, AY));
    const QModelIndex index = View()->indexAt(place);
    return index.isValid() ? Cell(index) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const QModelIndex current = View()->currentIndex();
    return current.isValid() ? Cell(current) : nullptr;
  }

  // The table.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // Rows are counted here without the header, unlike in child: with two columns and a visible
  // header, cellAt(1, 1) and child(5) are the same cell.
  QAccessibleInterface* cellAt(int ARow, int AColumn) const override {
    const QModelIndexList rows = Rows();
    if (ARow < 0 || ARow >= rows.size() || AColumn < 0 || AColumn >= Columns()) return nullptr;
    return Cell(rows.at(ARow).siblingAtColumn(AColumn));
  }
  int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> cells;
    if (View()->selectionModel())
      for (const QModelIndex& index : View()->selectionModel()->selectedIndexes()) cells << Cell(index);
    return cells;
  }
  QString columnDescription(int AColumn) const override {
    return View()->model() ? View()->model()->headerData(AColumn, Qt::Horizontal).toString() : QString();
  }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
  int columnCount() const override { return Columns(); }
  int rowCount() const override { return static_cast<int>(Rows().size()); }
  QList<int> selectedColumns() const override { return {}; }
  // The numbers are positions among the rows shown, the same numbering that cellAt and selectRow
  // take.
  QList<int> selectedRows() const override {
    QList<int> selected;
    const QModelIndexList rows = Rows();
    for (int row = 0; row < rows.size(); ++row)
      if (isRowSelected(row)) selected << row;
    return selected;
  }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int ARow) const override {
    const QModelIndexList rows = Rows();
    // The selection model wants the row's number within its parent, not its position on display:
    // the first child of an expanded top row is shown as row 1 but is row 0 of that parent.
    return ARow >= 0 && ARow < rows.size() && View()->selectionModel() &&
           View()->selectionModel()->isRowSelected(rows.at(ARow).row(), rows.at(ARow).parent());
  }
  // Selecting a row makes it the current row, as a click does.
  bool selectRow(int ARow) override {
    const QModelIndexList rows = Rows();
    if (ARow < 0 || ARow >= rows.size()) return false;
    View()->setCurrentIndex(rows.at(ARow));
    return true;
  }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int ARow) override {
    const QModelIndexList rows = Rows();
    if (ARow < 0 || ARow >= rows.size() || !View()->selectionModel()) return false;
    // The Rows flag extends the deselection from column 0 to the whole row, value cell included.
    View()->selectionModel()->select(rows.at(ARow), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    return true;
  }
  bool unselectColumn(int) override { return false; }
  // Rows come and go with every reset, expansion and filter: the cells are made again.
  void modelChange(QAccessibleTableModelChangeEvent*) override { Forget(); }

private:
  // Returns the same interface for the same cell as long as it stays valid. An entry whose
  // interface is gone or no longer valid is deleted, and its id is replaced by the insert below.
  QAccessibleInterface* Cell(const QModelIndex& AIndex) const {
    const QPersistentModelIndex key(AIndex);
    if (const auto found = FCells.constFind(key); found != FCells.constEnd()) {
      if (QAccessibleInterface* cell = QAccessible::accessibleInterface(*found); cell && cell->isValid()) return cell;
      QAccessible::deleteAccessibleInterface(*found);
    }
    auto* cell = new TCellAccessible(View(), AIndex);
    // Registration hands the cell to Qt's registry, so it must be freed by
    // deleteAccessibleInterface with its id and never by delete.
    FCells.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
  }
  QAccessibleInterface* Header(int AColumn) const {
    if (const auto found = FHeaders.constFind(AColumn); found != FHeaders.constEnd())
      return QAccessible::accessibleInterface(*found);
    auto* header = new THeaderAccessible(View(), AColumn);
    FHeaders.insert(AColumn, QAccessible::registerAccessibleInterface(header));
    return header;
  }
  // Interfaces handed out earlier are destroyed here, so pointers to them must not be kept across
  // a model change. The ids are recorded nowhere else in the tree, so the deletions must come
  // before the hashes are cleared.
  void Forget() {
    for (const QAccessible::Id id : std::as_const(FCells)) QAccessible::deleteAccessibleInterface(id);
    for (const QAccessible::Id id : std::as_const(FHeaders)) QAccessible::deleteAccessibleInterface(id);
    FCells.clear();
    FHeaders.clear();
  }

  // Mutable because the const lookups, such as child and cellAt, create their cells on first
  // request. Ids are stored instead of pointers so that an interface deleted elsewhere is looked
  // up as null and not left dangling.
  mutable QHash<QPersistentModelIndex, QAccessible::Id> FCells;
  mutable QHash<int, QAccessible::Id> FHeaders;
};

// Defined after the tree class because it needs the complete type. The row is counted among the
// rows shown, without the header; -1 stands for an invalid cell, a row not shown, or a parent that
// is not this kind of tree.
int TCellAccessible::rowIndex() const {
  if (!isValid()) return -1;
  const auto* tree = dynamic_cast<const TTreeAccessible*>(parent());
  return tree ? tree->RowOf(FIndex) : -1;
}

} // namespace

// Has the signature of a QAccessible interface factory, where null means that the object is not
// handled here and Qt goes on to its other factories. The model is examined at the time of the
// call, so a view without its property model yet is declined. The caller takes over the new
// interface.
QAccessibleInterface* PropertyTreeAccessible(const QString&, QObject* AObject) {
  auto* view = qobject_cast<QTreeView*>(AObject);
  if (!view || !ShowsPropertyModel(view->model())) return nullptr;
  return new TTreeAccessible(view);
}

} // namespace propview
