/*
 * Shows the properties of one or several objects in a filtered tree and edits them with undo. The
 * model works on its own indexes while the tree holds those of the filter, so indexes are mapped
 * between the two, and rows are remembered by dotted path, which can be looked up again after the
 * rows are remade. A write, from an editor or a method, goes to the model; the model's signals
 * come back to the handlers here, which report the outcome and push an undo command. Undo and redo
 * write through the model again with FApplyingHistory set, so that the same handlers push nothing.
 * A change that remakes rows runs between saving and restoring the expanded rows and the current
 * one.
 */
#include "PropView/property_inspector.h"

#include <utility>

#include <QAccessible>
#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QToolButton>
#include <QTreeView>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>

#include "PropView/property_accessibility.h"
#include "PropView/property_delegate.h"
#include "PropView/property_model.h"

namespace propview {

// One successful write, to each object inspected. The write has happened when the command is
// pushed, so its first redo does nothing; later ones write the text again by path. Undo gives
// each object back its own text.
class TPropertyInspector::TWriteCommand : public QUndoCommand {
public:
  // ABefore holds one text for each object inspected, since their values may have differed; AAfter
  // is the single text written to them all.
  TWriteCommand(TPropertyInspector& AOwner, QString APath, QStringList ABefore, QString AAfter)
      : FOwner(AOwner), FPath(std::move(APath)), FBefore(std::move(ABefore)), FAfter(std::move(AAfter)) {
    setText(QStringLiteral("Set %1").arg(FPath));
  }
  void undo() override { FOwner.ApplyFromHistory(FPath, FBefore); }
  void redo() override {
    // QUndoStack::push calls redo at once. The exchange returns true that one time and leaves
    // FFirst false, so the next redo, which follows an undo, does write.
    if (std::exchange(FFirst, false)) return;
    // The new text is repeated to match the count of old ones: with three objects and the text 5
    // the list is 5, 5, 5.
    FOwner.ApplyFromHistory(FPath, QStringList(FBefore.size(), FAfter));
  }

private:
  TPropertyInspector& FOwner;
  QString FPath;
  QStringList FBefore;
  QString FAfter;
  bool FFirst = true;
};

// One change of a container's size, to each object inspected, as snapshots of the containers
// before and after. The change has happened when the command is pushed, so its first redo does
// nothing.
class TPropertyInspector::TElementsCommand : public QUndoCommand {
public:
  TElementsCommand(TPropertyInspector& AOwner, QString APath, const QString& AWhat, TPropertyModel::TSnapshots ABefore,
                   TPropertyModel::TSnapshots AAfter)
      : FOwner(AOwner), FPath(std::move(APath)), FBefore(std::move(ABefore)), FAfter(std::move(AAfter)) {
    // The text arrives ready made, because one command class serves different changes; the undo
    // and redo actions show it after their own word.
    setText(AWhat);
  }
  void undo() override { FOwner.ApplyElementsFromHistory(FPath, FBefore); }
  void redo() override {
    if (std::exchange(FFirst, false)) return;
    // Both directions restore a whole snapshot instead of repeating the operation, so a removed
    // element comes back with its contents, not as a new one.
    FOwner.ApplyElementsFromHistory(FPath, FAfter);
  }

private:
  TPropertyInspector& FOwner;
  QString FPath;
  TPropertyModel::TSnapshots FBefore;
  TPropertyModel::TSnapshots FAfter;
  bool FFirst = true;
};

namespace {

// The filter of the tree: an item every object inspected has, whose name or path contains
// the filter text (or with such an item beneath it).
class TSharedFilter : public QSortFilterProxyModel {
public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
  bool filterAcceptsRow(int ARow, const QModelIndex& AParent) const override {
    // A container's element rows are made as they are shown: without a filter text or
    // companions to check they all pass, unread.
    if (filterRegularExpression().pattern().isEmpty() && AParent.data(TPropertyModel::ElementsRole).toInt() != 0 &&
        !static_cast<const TPropertyModel*>(sourceModel())->HasCompanions())
      return true;
    const QModelIndex index = sourceModel()->index(ARow, 0, AParent);
    // An item that some inspected object lacks is refused before its name is compared, so no
    // filter text brings it back by its own match.
    if (!index.data(TPropertyModel::SharedRole).toBool()) return false;
    return QSortFilterProxyModel::filterAcceptsRow(ARow, AParent);
  }
};

// The dotted paths of the expanded rows beneath AParent.
void CollectExpanded(const QTreeView& AView, const QModelIndex& AParent, QStringList& APaths) {
  // For the top level AParent is invalid; its data is empty and reads as 0, so the early return
  // below does not stop the walk at its start.
  const QAbstractItemModel* model = AView.model();
  // Elements without rows of their own are never expanded: their rows need not be made.
  if (AParent.data(TPropertyModel::ElementsRole).toInt() == 1) return;
  for (int row = 0; row < model->rowCount(AParent); ++row) {
    const QModelIndex child = model->index(row, 0, AParent);
    // A collapsed row is skipped with all beneath it, so expansion hidden inside a closed branch
    // is not remembered.
    if (!AView.isExpanded(child)) continue;
    // The parent's path goes in before those of its children, so RestoreViewState opens the rows
    // from the outside in.
    APaths << child.data(TPropertyModel::PathRole).toString();
    CollectExpanded(AView, child, APaths);
  }
}

// Keys of the tree: F2 or Enter edits the current row's value, Space toggles its check box,
// Right and Left move between the name and the value (Right expands a collapsed row first).
class TTreeKeys : public QObject {
public:
  using QObject::QObject;

protected:
  // A key that types a printable character (Shift allowed), not a shortcut or a move.
  static bool IsTyped(const QKeyEvent& AKey) {
    // The keypad modifier is let through so that digits of the number pad count as typed; Ctrl,
    // Alt and Meta make the key a shortcut.
    if (AKey.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return false;
    const QString text = AKey.text();
    // A space is printable but is kept out, because Space toggles the check box further down.
    return !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace();
  }

  // Returning true consumes the key; returning false hands it on to the tree, which then acts on
  // it in its own way.
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
    auto* view = qobject_cast<QTreeView*>(AWatched);
    if (!view || AEvent->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(AEvent);
    // Without a current row the sibling is invalid too, and the key is left to the tree.
    const QModelIndex value = view->currentIndex().siblingAtColumn(TPropertyModel::ValueColumn);
    if (!value.isValid()) return false;
    const Qt::ItemFlags flags = value.flags();
    const QModelIndex current = view->currentIndex();
    // A character typed on a row's name edits its value, as one typed on the value does: the
    // view opens the value's editor with the key once the value is current.
    if (IsTyped(*key) && current.column() == TPropertyModel::NameColumn && (flags & Qt::ItemIsEditable)) {
      view->setCurrentIndex(value);
      return false;
    }
    // From here on a key counts only without modifiers, so Shift+Enter or Ctrl+Right stay with the
    // tree; the keypad's own Enter and arrows still pass.
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    switch (key->key()) {
    case Qt::Key_Right:
      // From the name to the value, once the row's children (if any) show.
      if (current.column() != TPropertyModel::NameColumn) return false;
      // The tree itself expands the collapsed row on this press; the next Right then moves to the
      // value.
      if (view->model()->hasChildren(current) && !view->isExpanded(current)) return false;
      view->setCurrentIndex(value);
      return true;
    case Qt::Key_Left:
      // On the name column Left is left to the tree, which collapses the row or goes to its
      // parent.
      if (current.column() != TPropertyModel::ValueColumn) return false;
      view->setCurrentIndex(value.siblingAtColumn(TPropertyModel::NameColumn));
      return true;
    case Qt::Key_F2:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!(flags & Qt::ItemIsEditable)) return false;
      view->setCurrentIndex(value);
      view->edit(value);
      return true;
    case Qt::Key_Space:
      if (!(flags & Qt::ItemIsUserCheckable)) return false;
      // The new state goes through the filter to the model as an ordinary edit. A partially
      // checked box counts as not checked and so becomes checked.
      view->model()->setData(
          value, value.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked ? Qt::Unchecked : Qt::Checked,
          Qt::CheckStateRole);
      return true;
    default:
      return false;
    }
  }
};

} // namespace

// The order of the steps matters in places: the model is set on the tree before the tree is named
// or its selection model is connected, and the filter is attached to the model before the
// inspector listens to the model's resets. The objects made here get a Qt parent, which deletes
// them.
TPropertyInspector::TPropertyInspector(QWidget* AParent)
    : QWidget(AParent), FModel(new TPropertyModel(this)), FFilter(new TSharedFilter(this)),
      FFilterEdit(new QLineEdit(this)), FView(new QTreeView(this)), FDescription(new QLabel(this)),
      FStatus(new QLabel(this)), FUndoStack(new QUndoStack(this)) {
  FFilter->setSourceModel(FModel);
  FFilter->setFilterRole(TPropertyModel::FilterRole);
  // Matches FGroupAction, which is checked below before its signal is connected and therefore does
  // not tell the model itself.
  FModel->SetGrouped(true);
  FFilter->setFilterCaseSensitivity(Qt::CaseInsensitive);
  // Keeps the ancestors of a match visible: a filter of "Width" that matches FormFactor.Width also
  // keeps the FormFactor row, though that name does not match.
  FFilter->setRecursiveFilteringEnabled(true);

  FFilterEdit->setAccessibleName(QStringLiteral("filter"));
  FFilterEdit->setPlaceholderText(QStringLiteral("Filter by name or path"));
  FFilterEdit->setClearButtonEnabled(true);
  // The clear button is a tool button over an action of the line edit; both get a name.
  for (QAction* action : FFilterEdit->actions()) action->setText(QStringLiteral("Clear filter"));
  for (QToolButton* button : FFilterEdit->findChildren<QToolButton*>())
    button->setAccessibleName(QStringLiteral("Clear filter"));
  connect(FFilterEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
    // A fixed string is escaped, so the dot in "FormFactor.Width" matches a dot and not any
    // character.
    FFilter->setFilterFixedString(text);
    // Matches may lie in collapsed rows, so everything is opened while a filter is set. Clearing
    // the text collapses nothing.
    if (!text.isEmpty()) FView->expandAll();
  });

  // The tree's accessible interface is made at the first query, which setAccessibleName
  // already makes: the model must be in place by then.
  [[maybe_unused]] static const bool accessible = (QAccessible::installFactory(&PropertyTreeAccessible), true);
  FView->setModel(FFilter);
  FView->setAccessibleName(QStringLiteral("properties"));
  // The tree does not take ownership of its delegate, so the delegate gets the tree as its parent.
  FDelegate = new TPropertyDelegate(FView);
  FView->setItemDelegate(FDelegate);
  // Lets the tree take the height of one row for all of them instead of measuring each, which
  // matters for containers with many elements.
  FView->setUniformRowHeights(true);
  FView->setAlternatingRowColors(true);
  FView->setAllColumnsShowFocus(true);
  // A double click is absent because the handler below deals with it in both columns.
  // AnyKeyPressed is what opens the editor when TTreeKeys moves to the value and passes the typed
  // key on.
  FView->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  FView->header()->setStretchLastSection(true);
  FView->header()->resizeSection(TPropertyModel::NameColumn, 180);
  // The filter object sees key presses before the tree handles them; it lives as long as the tree,
  // its parent.
  FView->installEventFilter(new TTreeKeys(FView));
  // A double click on the name also edits the value, since the index is moved to the value column
  // first.
  connect(FView, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
    const QModelIndex value = index.siblingAtColumn(TPropertyModel::ValueColumn);
    if (value.flags() & Qt::ItemIsEditable) FView->edit(value);
  });

  FDescription->setAccessibleName(QStringLiteral("description"));
  FDescription->setWordWrap(true);
  // Plain text keeps a description that contains angle brackets from being read as markup.
  FDescription->setTextFormat(Qt::PlainText);
  FDescription->setTextInteractionFlags(Qt::TextSelectableByMouse);
  FDescription->setFrameShape(QFrame::StyledPanel);
  // Room for about three lines keeps the tree from changing height as short descriptions come and
  // go.
  FDescription->setMinimumHeight(FDescription->fontMetrics().lineSpacing() * 3);
  FDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  FStatus->setAccessibleName(QStringLiteral("status"));
  FStatus->setWordWrap(true);
  FStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);

  FGroupAction = new QAction(QStringLiteral("Group by &Category"), this);
  FGroupAction->setCheckable(true);
  FGroupAction->setChecked(true);
  // The toggle is the one path by which the grouping changes later: SetGrouped sets the action's
  // check mark and lets this handler tell the model.
  connect(FGroupAction, &QAction::toggled, this, [this](bool on) { Relayout([this, on] { FModel->SetGrouped(on); }); });
  FDeclarationOrderAction = new QAction(QStringLiteral("&Declaration Order"), this);
  FDeclarationOrderAction->setCheckable(true);
  connect(FDeclarationOrderAction, &QAction::toggled, this, [this](bool on) {
    Relayout([this, on] { FModel->SetOrder(on ? TPropertyModel::TOrder::Declaration : TPropertyModel::TOrder::Name); });
  });
  auto* bar = new QHBoxLayout;
  bar->setSpacing(4);
  bar->addWidget(FFilterEdit, 1);
  for (QAction* action : {FGroupAction, FDeclarationOrderAction}) {
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    // The mnemonic mark is dropped from a copy of the text: "Group by &Category" is read out as
    // "group by category" and the action keeps its own text.
    button->setAccessibleName(action->text().remove(QLatin1Char('&')).toLower());
    bar->addWidget(button);
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addLayout(bar);
  layout->addWidget(FView, 1);
  layout->addWidget(FDescription);
  layout->addWidget(FStatus);

  // The stack keeps these two actions enabled or disabled and puts the command's text into theirs,
  // so UpdateActions leaves them alone.
  FUndoAction = FUndoStack->createUndoAction(this);
  FUndoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
  FRedoAction = FUndoStack->createRedoAction(this);
  FRedoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  FResetAction = new QAction(QStringLiteral("Reset to &Default"), this);
  FResetAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  connect(FResetAction, &QAction::triggered, this,
          [this] { ResetValue(FView->currentIndex().data(TPropertyModel::PathRole).toString()); });
  FCreateAction = new QAction(QStringLiteral("&Make Value"), this);
  connect(FCreateAction, &QAction::triggered, this,
          [this] { CreateValue(FView->currentIndex().data(TPropertyModel::PathRole).toString()); });
  FClearAction = new QAction(QStringLiteral("&Clear Value"), this);
  connect(FClearAction, &QAction::triggered, this,
          [this] { ClearValue(FView->currentIndex().data(TPropertyModel::PathRole).toString()); });
  FFilterAction = new QAction(QStringLiteral("&Filter"), this);
  FFilterAction->setShortcut(QKeySequence::Find);
  connect(FFilterAction, &QAction::triggered, this, [this] {
    FFilterEdit->setFocus(Qt::ShortcutFocusReason);
    FFilterEdit->selectAll();
  });
  for (QAction* action : {FUndoAction, FRedoAction, FResetAction, FFilterAction}) {
    // The shortcuts work while the focus is in the inspector or a child of it, so the same keys
    // elsewhere in the window keep their meaning. Adding the action to this widget is what makes
    // its shortcut active here.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(action);
  }
  // The tree's context menu offers the reset for the row clicked (a click makes it current).
  FView->setContextMenuPolicy(Qt::ActionsContextMenu);
  FView->addAction(FResetAction);
  FView->addAction(FCreateAction);
  FView->addAction(FClearAction);
  for (QAction* action : {FResetAction, FCreateAction, FClearAction}) action->setEnabled(false);
  // The selection model exists once the tree has its model. Setting another model on the tree
  // would replace it, and this connection would have to be made again.
  connect(FView->selectionModel(), &QItemSelectionModel::currentChanged, this, &TPropertyInspector::UpdateActions);
  connect(FModel, &QAbstractItemModel::dataChanged, this, &TPropertyInspector::UpdateActions);
  connect(FModel, &QAbstractItemModel::modelReset, this, &TPropertyInspector::UpdateActions);
  // Slots run in the order they were connected. The filter joined the model at setSourceModel, so
  // it and the tree have already reset when the categories are expanded.
  connect(FModel, &QAbstractItemModel::modelReset, this, &TPropertyInspector::ExpandCategories);

  FAddElementAction = new QAction(QStringLiteral("&Add Element"), this);
  connect(FAddElementAction, &QAction::triggered, this, [this] {
    // The current row may be the container or one of its elements; both lead to the same
    // container, so the button works from either.
    const QModelIndex container = FModel->ContainerOf(FFilter->mapToSource(FView->currentIndex()));
    const QString path = container.data(TPropertyModel::PathRole).toString();
    const proplist::TProperty* P = FModel->Property(container);
    if (!P || !P->IsMap()) {
      AppendElement(path);
      return;
    }
    // A map needs a key before the element can be made. Cancelling the dialog leaves this false
    // and changes nothing; an empty key confirmed with OK is passed on to the model.
    bool given = false;
    const QString key = QInputDialog::getText(this, QStringLiteral("Add Element"),
                                              QStringLiteral("Key of the new element of %1:").arg(path),
                                              QLineEdit::Normal, QString(), &given);
    if (given) AddKey(path, key);
  });
  FInsertElementAction = new QAction(QStringLiteral("&Insert Element"), this);
  connect(FInsertElementAction, &QAction::triggered, this, [this] { InsertElement(CurrentPath()); });
  FRemoveElementAction = new QAction(QStringLiteral("Re&move Element"), this);
  connect(FRemoveElementAction, &QAction::triggered, this, [this] { RemoveElement(CurrentPath()); });
  FMoveUpAction = new QAction(QStringLiteral("Move &Up"), this);
  connect(FMoveUpAction, &QAction::triggered, this, [this] { MoveElement(CurrentPath(), -1); });
  FMoveDownAction = new QAction(QStringLiteral("Move Do&wn"), this);
  connect(FMoveDownAction, &QAction::triggered, this, [this] { MoveElement(CurrentPath(), 1); });
  FClearElementsAction = new QAction(QStringLiteral("&Clear Elements"), this);
  connect(FClearElementsAction, &QAction::triggered, this, [this] {
    ClearElements(
        FModel->ContainerOf(FFilter->mapToSource(FView->currentIndex())).data(TPropertyModel::PathRole).toString());
  });
  // The element buttons have a row of their own, so that they leave the filter its width.
  auto* elementBar = new QHBoxLayout;
  elementBar->setSpacing(4);
  for (QAction* action : {FAddElementAction, FInsertElementAction, FRemoveElementAction, FMoveUpAction, FMoveDownAction,
                          FClearElementsAction}) {
    FView->addAction(action);
    action->setEnabled(false);
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setAccessibleName(action->text().remove(QLatin1Char('&')).toLower());
    elementBar->addWidget(button);
  }
  elementBar->addStretch(1);
  // Position 1 puts the row between the filter bar and the tree, which were added earlier.
  layout->insertLayout(1, elementBar);
  // The undo history hangs on the next two connections: a command is pushed when the model reports
  // a change, not where the change is asked for, so edits made in the tree and through the methods
  // are recorded alike.
  connect(FModel, &TPropertyModel::ElementsChanged, this, &TPropertyInspector::OnElementsChanged);
  connect(FModel, &TPropertyModel::ValueWritten, this, &TPropertyInspector::OnValueWritten);
  connect(FModel, &TPropertyModel::WriteFailed, this, [this](const QString& path, const QString& message) {
    ShowStatus(message, true);
    emit WriteFailed(path, message);
  });
}

// The members holding the lists are destroyed before the Qt children, the model among them.
// Without the calls here the model would for a while point at deleted lists.
TPropertyInspector::~TPropertyInspector() {
  // The model refers to the lists; it goes first.
  FModel->SetCompanions({});
  FModel->SetPropertyList(nullptr);
}

platform::TComponent* TPropertyInspector::Root() const noexcept { return FList ? FList->Root() : nullptr; }

platform::TObject* TPropertyInspector::Instance() const noexcept { return FList ? FList->Instance() : nullptr; }

// A null instance becomes an empty set of objects, which empties the inspector.
void TPropertyInspector::SetObject(platform::TComponent* ARoot, platform::TObject* AInstance) {
  SetObjects(ARoot, AInstance ? std::vector<platform::TObject*>{AInstance} : std::vector<platform::TObject*>{});
}

// The object shown in the tree comes first and the companions follow in the order they were given,
// so the result can be compared with the argument of SetObjects.
std::vector<platform::TObject*> TPropertyInspector::Instances() const {
  std::vector<platform::TObject*> instances;
  if (FList) instances.push_back(FList->Instance());
  for (const auto& list : FCompanions) instances.push_back(list->Instance());
  return instances;
}

void TPropertyInspector::SetObjects(platform::TComponent* ARoot, const std::vector<platform::TObject*>& AInstances) {
  // The same root with the same objects in the same order changes nothing and keeps the undo
  // history. Another order counts as a change, because the first object is the one whose list the
  // tree shows.
  if (ARoot == Root() && AInstances == Instances()) return;
  const TViewState state = SaveViewState();
  // The commands hold paths and old texts of the previous objects; replayed on the new ones they
  // would write foreign values.
  FUndoStack->clear();
  // The model lets go of the companions and the main list before the lists are deleted below.
  FModel->SetCompanions({});
  FModel->SetPropertyList(nullptr);
  FList.reset();
  FCompanions.clear();
  ShowStatus({}, false);
  if (AInstances.empty()) return;
  std::vector<std::unique_ptr<proplist::TPropertyList>> lists;
  for (platform::TObject* instance : AInstances) {
    auto list = std::make_unique<proplist::TPropertyList>(nullptr);
    // An object that fails to load is reported in the status line and its list is kept all the
    // same, so there is one list for each object and lists.front() exists.
    try {
      list->SetRoot(ARoot);
      list->SetInstance(instance);
    } catch (const platform::Exception& e) {
      ShowStatus(ToQString(e.Message()), true);
    }
    lists.push_back(std::move(list));
  }
  FList = std::move(lists.front());
  std::vector<proplist::TPropertyList*> companions;
  // The first list feeds the tree and the others become companions: three objects give one shown
  // list and two companions. The plain pointer is taken before the move, which does not change the
  // address of the list.
  for (std::size_t k = 1; k < lists.size(); ++k) {
    companions.push_back(lists[k].get());
    FCompanions.push_back(std::move(lists[k]));
  }
  FModel->SetPropertyList(FList.get());
  FModel->SetCompanions(std::move(companions));
  // Paths are compared, not objects, so going from one object to another with the same properties
  // keeps the rows open and the same property current.
  RestoreViewState(state);
}

void TPropertyInspector::Rebuild() {
  const TViewState state = SaveViewState();
  // A failed rebuild is reported, not thrown, and the view state is restored in either case, as
  // far as its paths still exist.
  try {
    FModel->Rebuild();
  } catch (const platform::Exception& e) {
    ShowStatus(ToQString(e.Message()), true);
  }
  RestoreViewState(state);
}

// Has to run before the model changes, since it reads the paths from the rows as they stand.
TPropertyInspector::TViewState TPropertyInspector::SaveViewState() const {
  TViewState state;
  CollectExpanded(*FView, {}, state.Expanded);
  const QModelIndex current = FView->currentIndex();
  state.Current = current.data(TPropertyModel::PathRole).toString();
  state.CurrentColumn = current.isValid() ? current.column() : 0;
  return state;
}

void TPropertyInspector::RestoreViewState(const TViewState& AState) {
  // A path that no longer exists gives an invalid index, which the tree ignores.
  for (const QString& path : AState.Expanded) FView->expand(FFilter->mapFromSource(FModel->IndexOfPath(path)));
  // The column is restored along with the row, so a user who was on the value stays there. If the
  // path is gone, the current index is left as the change made it.
  if (const QModelIndex again = FModel->IndexOfPath(AState.Current, AState.CurrentColumn); again.isValid())
    FView->setCurrentIndex(FFilter->mapFromSource(again));
}

void TPropertyInspector::Refresh() { FModel->Refresh(); }

// AChange is called once and before the return, so callers may capture locals by reference to
// carry a result out. It must not keep view indexes across the change.
void TPropertyInspector::Relayout(const std::function<void()>& AChange) {
  const TViewState state = SaveViewState();
  AChange();
  RestoreViewState(state);
}

// Runs on each model reset, before RestoreViewState. That function expands rows but never
// collapses any, so categories are open after a reset. Without grouping the top rows are no
// headers and nothing happens.
void TPropertyInspector::ExpandCategories() {
  for (int row = 0; row < FFilter->rowCount(); ++row)
    if (const QModelIndex header = FFilter->index(row, 0); header.data(TPropertyModel::CategoryHeaderRole).toBool())
      FView->expand(header);
}

// Setting the state it already has emits no toggled signal, so the tree is not laid out again.
void TPropertyInspector::SetGrouped(bool AGrouped) { FGroupAction->setChecked(AGrouped); }

bool TPropertyInspector::Grouped() const { return FModel->Grouped(); }

void TPropertyInspector::SetDeclarationOrder(bool ADeclarationOrder) {
  FDeclarationOrderAction->setChecked(ADeclarationOrder);
}

bool TPropertyInspector::DeclarationOrder() const { return FModel->Order() == TPropertyModel::TOrder::Declaration; }

// The line edit's textChanged signal applies the filter, so text set from code and text typed act
// the same.
void TPropertyInspector::SetFilterText(const QString& AText) { FFilterEdit->setText(AText); }

QString TPropertyInspector::FilterText() const { return FFilterEdit->text(); }

QString TPropertyInspector::StatusText() const { return FStatus->text(); }

bool TPropertyInspector::ResetValue(const QString& APath) {
  // IndexOfPath gives an index of the model itself, not of the filter, so the methods that take a
  // path also reach rows the filter hides.
  const QModelIndex index = FModel->IndexOfPath(APath, TPropertyModel::ValueColumn);
  const proplist::TProperty* P = FModel->Property(index);
  if (!P || !TPropertyModel::HasDefault(*P)) {
    ShowStatus(QStringLiteral("%1 has no default").arg(APath), true);
    return false;
  }
  return FModel->ResetToDefault(index);
}

bool TPropertyInspector::CreateValue(const QString& APath) {
  const QModelIndex index = FModel->IndexOfPath(APath, TPropertyModel::ValueColumn);
  const proplist::TProperty* P = FModel->Property(index);
  if (!P || !TPropertyModel::CanCreate(*P)) {
    ShowStatus(QStringLiteral("%1 cannot be given a value").arg(APath), true);
    return false;
  }
  bool done = false;
  // Giving a property its value can bring rows beneath it, so the expanded rows and the current
  // one are kept across the change. The result leaves the lambda through done.
  Relayout([&] { done = FModel->CreateValue(index); });
  return done;
}

bool TPropertyInspector::ClearValue(const QString& APath) {
  const QModelIndex index = FModel->IndexOfPath(APath, TPropertyModel::ValueColumn);
  const proplist::TProperty* P = FModel->Property(index);
  if (!P || !TPropertyModel::CanClear(*P)) {
    ShowStatus(QStringLiteral("%1 cannot be cleared").arg(APath), true);
    return false;
  }
  bool done = false;
  Relayout([&] { done = FModel->ClearValue(index); });
  return done;
}

// Called when the current row, any data or the whole model changes. With no property at the
// current row P is null, every action set here is disabled and the description is emptied.
void TPropertyInspector::UpdateActions() {
  const proplist::TProperty* P = FModel->Property(FFilter->mapToSource(FView->currentIndex()));
  // A value already at its default leaves the reset disabled, although ResetValue itself asks only
  // whether there is a default.
  FResetAction->setEnabled(P && TPropertyModel::HasDefault(*P) && TPropertyModel::DiffersFromDefault(*P));
  FCreateAction->setEnabled(P && TPropertyModel::CanCreate(*P));
  FClearAction->setEnabled(P && TPropertyModel::CanClear(*P));
  // The element actions: on a container's row, or on an element's, whose container they change.
  const proplist::TProperty* owner = P ? P->OwnerProperty() : nullptr;
  const bool onElement = owner && owner->IsContainer();
  // On an element the owner wins even if the element is a container too: on an inner list of a
  // list of lists, adding and clearing act on the outer list.
  const proplist::TProperty* container = onElement ? owner : P && P->IsContainer() ? P : nullptr;
  const platform::TContainerOps* ops = container && container->TypeData() ? container->TypeData()->Container : nullptr;
  const bool changes = ops && ops->Resizable() && TPropertyModel::IsWritable(*container);
  // Moving elements does not change their number, so a writable sequence of fixed size can still
  // be reordered; maps have no order to change.
  const bool sequence = ops && !ops->IsMap && TPropertyModel::IsWritable(*container);
  // Stays -1 when the row is no element, which also fails the position tests of the two move
  // actions.
  const int32_t position = onElement && P->PropInfo() ? P->PropInfo()->Index : -1;
  const int32_t count = container ? container->Properties()->Count() : 0;
  FAddElementAction->setEnabled(changes);
  FInsertElementAction->setEnabled(changes && sequence && onElement);
  FRemoveElementAction->setEnabled(changes && onElement);
  FMoveUpAction->setEnabled(sequence && onElement && position > 0);
  // With three elements, those at positions 0 and 1 can move down; for position 2 the sum is 3,
  // which is not below the count.
  FMoveDownAction->setEnabled(sequence && onElement && position >= 0 && position + 1 < count);
  FClearElementsAction->setEnabled(changes && count > 0);
  const QString text = P ? TPropertyModel::Description(*P) : QString();
  // This method runs often with the same row current; comparing first spares assistive tools a
  // repeated notice of an unchanged description.
  if (text != FDescription->text()) {
    FDescription->setText(text);
    FDescription->setAccessibleDescription(text);
  }
}

QString TPropertyInspector::DescriptionText() const { return FDescription->text(); }

bool TPropertyInspector::WriteValue(const QString& APath, const QString& AText) {
  const QModelIndex index = FModel->IndexOfPath(APath, TPropertyModel::ValueColumn);
  if (!index.isValid()) {
    ShowStatus(QStringLiteral("Property %1 not found").arg(APath), true);
    return false;
  }
  // Success and failure are reported by the model's signals, which set the status and the history;
  // the return value is for the caller alone.
  return FModel->WriteText(index, AText);
}

void TPropertyInspector::ShowStatus(const QString& AText, bool AError) {
  FStatus->setText(AText);
  // The accessible name stays "status"; assistive tools read the text as its description.
  FStatus->setAccessibleDescription(AText);
  FStatus->setStyleSheet(AError ? QStringLiteral("color: #b00020") : QString());
}

void TPropertyInspector::OnValueWritten(const QString& APath, const QString&, const QString& AAfter) {
  ShowStatus(QStringLiteral("%1 = %2").arg(APath, AAfter), false);
  // LastBefore has the old text of each object: if two widths of 320 and 640 are both set to 500,
  // undo gives back 320 and 640. While history is applied nothing is pushed, since a push in the
  // middle of an undo would discard the commands still to be redone.
  if (!FApplyingHistory) FUndoStack->push(new TWriteCommand(*this, APath, FModel->LastBefore(), AAfter));
  emit ValueChanged(APath);
}

// Empty when no row is current, because an invalid index has no data.
QString TPropertyInspector::CurrentPath() const {
  return FView->currentIndex().data(TPropertyModel::PathRole).toString();
}

// The common path of the element methods: find the row, run the change with the view state kept,
// and pass on the model's answer. An unknown path is reported and AChange is not called.
bool TPropertyInspector::ChangeElements(const QString& APath, const std::function<bool(const QModelIndex&)>& AChange) {
  const QModelIndex index = FModel->IndexOfPath(APath);
  if (!index.isValid()) {
    ShowStatus(QStringLiteral("Property %1 not found").arg(APath), true);
    return false;
  }
  bool done = false;
  Relayout([&] { done = AChange(index); });
  return done;
}

bool TPropertyInspector::AppendElement(const QString& AContainerPath) {
  return ChangeElements(AContainerPath, [this](const QModelIndex& at) { return FModel->AppendElement(at); });
}

bool TPropertyInspector::InsertElement(const QString& AElementPath) {
  return ChangeElements(AElementPath, [this](const QModelIndex& at) { return FModel->InsertElement(at); });
}

bool TPropertyInspector::RemoveElement(const QString& AElementPath) {
  return ChangeElements(AElementPath, [this](const QModelIndex& at) { return FModel->RemoveElement(at); });
}

// ADelta is the distance to move: the Move Up action passes -1 and Move Down passes 1.
bool TPropertyInspector::MoveElement(const QString& AElementPath, int ADelta) {
  return ChangeElements(AElementPath,
                        [this, ADelta](const QModelIndex& at) { return FModel->MoveElement(at, ADelta); });
}

bool TPropertyInspector::ClearElements(const QString& AContainerPath) {
  return ChangeElements(AContainerPath, [this](const QModelIndex& at) { return FModel->ClearElements(at); });
}

bool TPropertyInspector::AddKey(const QString& AMapPath, const QString& AKey) {
  // The key is captured by reference, which holds because ChangeElements runs the lambda before it
  // returns.
  return ChangeElements(AMapPath, [this, &AKey](const QModelIndex& at) { return FModel->AddKey(at, AKey); });
}

bool TPropertyInspector::RenameKey(const QString& AElementPath, const QString& AKey) {
  return ChangeElements(AElementPath, [this, &AKey](const QModelIndex& at) { return FModel->RenameKey(at, AKey); });
}

void TPropertyInspector::OnElementsChanged(const QString& APath, const QString& AWhat) {
  ShowStatus(AWhat, false);
  // The snapshots are handed over while the signal is being handled, when the model's last change
  // is still this one. The push runs redo at once, which the command ignores the first time.
  if (!FApplyingHistory)
    FUndoStack->push(
        new TElementsCommand(*this, APath, AWhat, FModel->LastElementsBefore(), FModel->LastElementsAfter()));
  emit ValueChanged(APath);
}

void TPropertyInspector::ApplyElementsFromHistory(const QString& APath, const TPropertyModel::TSnapshots& ASnapshots) {
  // The model's signals arrive during the call, so the flag has to span the whole of it.
  FApplyingHistory = true;
  bool done = false;
  Relayout([&] { done = FModel->RestoreElements(APath, ASnapshots); });
  FApplyingHistory = false;
  // Listeners are told when the snapshots were restored; a refused restore stays silent here.
  if (done) emit ValueChanged(APath);
}

// ATexts has one text for each object: undo passes the differing old ones, redo the new one
// repeated. The path is looked up anew because rows may have been remade since the command was
// pushed.
void TPropertyInspector::ApplyFromHistory(const QString& APath, const QStringList& ATexts) {
  const QModelIndex index = FModel->IndexOfPath(APath, TPropertyModel::ValueColumn);
  if (!index.isValid()) {
    ShowStatus(QStringLiteral("Property %1 not found").arg(APath), true);
    return;
  }
  FApplyingHistory = true;
  FModel->WriteTexts(index, ATexts);
  FApplyingHistory = false;
}

} // namespace propview
