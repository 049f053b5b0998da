#pragma once
// TPropertyInspector: a filter box, the property tree of one object with in-place editors,
// and a status line; every successful write can be undone. Any Qt program whose classes are
// registered can embed it.

#include <functional>
#include <memory>
#include <vector>

#include <QString>
#include <QStringList>
#include <QWidget>

#include "PropList/property_list.h"

class QAction;
class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QTreeView;
class QUndoStack;

namespace propview {

class TPropertyDelegate;
class TPropertyModel;

class TPropertyInspector : public QWidget {
  Q_OBJECT
public:
  explicit TPropertyInspector(QWidget* AParent = nullptr);
  ~TPropertyInspector() override;

  // Inspects AInstance, with ARoot as the component that component references and event
  // handlers are resolved in (usually the form that owns AInstance); nulls show nothing.
  // The rows expanded and the current row stay where the new tree has the same dotted paths.
  // Another object than before empties the undo history. Both must outlive the inspection:
  // call SetObject(nullptr, nullptr) before freeing them.
  void SetObject(platform::TComponent* ARoot, platform::TObject* AInstance);
  // Inspects several objects at once: the items they all have (same dotted path and type),
  // a value that differs among them as "(different)", and every write to all of them as one
  // step of the history. The first object leads (its tree gives the rows and the order);
  // none shows nothing. As SetObject otherwise.
  void SetObjects(platform::TComponent* ARoot, const std::vector<platform::TObject*>& AInstances);
  // The objects inspected, the lead first.
  std::vector<platform::TObject*> Instances() const;
  platform::TComponent* Root() const noexcept;
  platform::TObject* Instance() const noexcept;

  // Builds the tree again after the inspected object changed its structure, keeping the
  // expanded rows and the current row (by dotted path). An error shows in the status line.
  void Rebuild();
  // Reads every value again (after a change made elsewhere).
  void Refresh();

  // Shows only the items whose name, display name or dotted path contains AText (letter case
  // ignored) and the items above them.
  void SetFilterText(const QString& AText);
  QString FilterText() const;
  // Puts the rows under their category headers (on by default; an object none of whose
  // properties declares a category shows a flat list either way); off shows a flat list.
  void SetGrouped(bool AGrouped);
  bool Grouped() const;
  // Orders the rows as the registration blocks declare them instead of by name (off by default).
  void SetDeclarationOrder(bool ADeclarationOrder);
  bool DeclarationOrder() const;
  // The text of the status line: the last error, or the last value written.
  QString StatusText() const;
  // The text of the description pane under the tree: TPropertyModel::Description of the
  // current row, empty without one.
  QString DescriptionText() const;

  // The history of writes, for a host's Edit menu.
  QUndoStack* UndoStack() const noexcept { return FUndoStack; }
  // Undo (Ctrl+Z) and redo (Ctrl+Shift+Z, Ctrl+Y) of the history, with their shortcuts active
  // while the focus is in the widget; a host puts them in its Edit menu and may widen their
  // context (Qt::WindowShortcut) so that they work anywhere in its window.
  QAction* UndoAction() const noexcept { return FUndoAction; }
  QAction* RedoAction() const noexcept { return FRedoAction; }
  // Resets the current row's value to its declared default (Ctrl+R, and the tree's context
  // menu); enabled while that value differs from its default.
  QAction* ResetAction() const noexcept { return FResetAction; }
  // Give the current row a default-constructed value (an optional, a pointer that owns its
  // record) and clear it (the tree's context menu); each is enabled while it applies.
  QAction* CreateAction() const noexcept { return FCreateAction; }
  QAction* ClearAction() const noexcept { return FClearAction; }
  // Moves the focus to the filter box (Ctrl+F).
  QAction* FilterAction() const noexcept { return FFilterAction; }
  // The checkable switches beside the filter box: SetGrouped and SetDeclarationOrder.
  QAction* GroupAction() const noexcept { return FGroupAction; }
  QAction* DeclarationOrderAction() const noexcept { return FDeclarationOrderAction; }
  TPropertyModel* Model() const noexcept { return FModel; }
  // The model the tree shows (the filter over Model()).
  QSortFilterProxyModel* FilterModel() const noexcept { return FFilter; }
  QTreeView* View() const noexcept { return FView; }
  // The editors of the tree's values, where an embedding program gives a type its own editor.
  TPropertyDelegate* Delegate() const noexcept { return FDelegate; }

  // Writes the value at a dotted path as the editor would (undo history, status line);
  // false when the path names no item or the text is refused.
  bool WriteValue(const QString& APath, const QString& AText);
  // Writes the default the property at a dotted path declares, as WriteValue writes a text;
  // false (with the reason in the status line) when it declares none or the write fails.
  bool ResetValue(const QString& APath);
  // Gives the property at a dotted path a default-constructed value, or clears it, as
  // WriteValue writes a text (undo history, status line); false (with the reason in the
  // status line) when it cannot or the write fails. Expanded rows stay expanded.
  bool CreateValue(const QString& APath);
  bool ClearValue(const QString& APath);

  // Changes of a container's size, as the element actions make them (one step of the undo
  // history each, the status line, the expanded rows kept): the path names the container
  // (AppendElement, ClearElements, AddKey) or one of its elements; false, with the reason in
  // the status line, when the path names none or the container refuses.
  bool AppendElement(const QString& AContainerPath);
  bool InsertElement(const QString& AElementPath);
  bool RemoveElement(const QString& AElementPath);
  bool MoveElement(const QString& AElementPath, int ADelta);
  bool ClearElements(const QString& AContainerPath);
  bool AddKey(const QString& AMapPath, const QString& AKey);
  bool RenameKey(const QString& AElementPath, const QString& AKey);
  // The element actions of the tree's context menu and of the buttons beside the filter box,
  // for the current row (a container's or an element's), enabled where the container can take
  // them. Adding to a map asks for the key.
  QAction* AddElementAction() const noexcept { return FAddElementAction; }
  QAction* InsertElementAction() const noexcept { return FInsertElementAction; }
  QAction* RemoveElementAction() const noexcept { return FRemoveElementAction; }
  QAction* MoveElementUpAction() const noexcept { return FMoveUpAction; }
  QAction* MoveElementDownAction() const noexcept { return FMoveDownAction; }
  QAction* ClearElementsAction() const noexcept { return FClearElementsAction; }

signals:
  // A value changed through the inspector: an edit, an undo or a redo.
  void ValueChanged(const QString& APath);
  // A write was refused; AMessage is the error's message, also shown in the status line.
  void WriteFailed(const QString& APath, const QString& AMessage);

private:
  class TWriteCommand;
  class TElementsCommand;
  // The expanded rows and the current row, by dotted path.
  struct TViewState {
    QStringList Expanded;
    QString Current;
    int CurrentColumn = 0;
  };

  TViewState SaveViewState() const;
  void RestoreViewState(const TViewState& AState);
  // Runs a change of the model's layout, keeping the expanded rows and the current row.
  void Relayout(const std::function<void()>& AChange);
  // Opens every category header.
  void ExpandCategories();

  void ShowStatus(const QString& AText, bool AError);
  // Enables the actions that depend on the current row.
  void UpdateActions();
  void OnValueWritten(const QString& APath, const QString& ABefore, const QString& AAfter);
  // Applies a text from the undo history.
  // Applies texts from the undo history, one for each object inspected.
  void ApplyFromHistory(const QString& APath, const QStringList& ATexts);
  void OnElementsChanged(const QString& APath, const QString& AWhat);
  // Puts back containers from the undo history, one snapshot for each object inspected.
  void ApplyElementsFromHistory(const QString& APath,
                                const std::vector<std::shared_ptr<const proplist::TElementsSnapshot>>& ASnapshots);
  // Runs a change of a container's size on the model's index at APath, keeping the view state.
  bool ChangeElements(const QString& APath, const std::function<bool(const QModelIndex&)>& AChange);
  // The dotted path of the current row.
  QString CurrentPath() const;

  std::unique_ptr<proplist::TPropertyList> FList;
  std::vector<std::unique_ptr<proplist::TPropertyList>> FCompanions;
  TPropertyModel* FModel;
  QSortFilterProxyModel* FFilter;
  QLineEdit* FFilterEdit;
  QTreeView* FView;
  TPropertyDelegate* FDelegate = nullptr;
  QLabel* FDescription;
  QLabel* FStatus;
  QUndoStack* FUndoStack;
  QAction* FUndoAction = nullptr;
  QAction* FRedoAction = nullptr;
  QAction* FResetAction = nullptr;
  QAction* FCreateAction = nullptr;
  QAction* FClearAction = nullptr;
  QAction* FFilterAction = nullptr;
  QAction* FGroupAction = nullptr;
  QAction* FDeclarationOrderAction = nullptr;
  QAction* FAddElementAction = nullptr;
  QAction* FInsertElementAction = nullptr;
  QAction* FRemoveElementAction = nullptr;
  QAction* FMoveUpAction = nullptr;
  QAction* FMoveDownAction = nullptr;
  QAction* FClearElementsAction = nullptr;
  bool FApplyingHistory = false;
};

} // namespace propview
