/*
 * Keeps one live form, the list of its components and a property inspector in step. Opened text is
 * made into a form first, and only then does Adopt swap it in, refill the list and mark the result
 * as saved. A choice made in the list, by Ctrl+click or by a direct call ends in Inspect, which
 * hands the objects to the inspector. Whether work is unsaved rests on the inspector's undo stack
 * together with a flag for edits that the stack no longer holds. Failures to open or save become a
 * stored message and a false result, which the menu handlers show in a box.
 */
#include "Inspector/inspector_window.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QUndoStack>

#include "Inspector/form_document.h"
#include "PropView/property_model.h"
#include "platform/ui/control.h"

namespace inspector {

using platform::String;
using platform::qt::CurrentErrorText;
using propview::ToQString;

namespace {

const QString DescriptionFilter =
    QStringLiteral("Form descriptions (*.form *.txt);;JSON documents (*.json);;All files (*)");

// The text of one list row, such as "btnFind: TButton".
QString ItemText(const platform::TComponent& AComponent) {
  return ToQString(AComponent.Name()) + QStringLiteral(": ") + ToQString(AComponent.ClassName().view());
}

} // namespace

TInspectorWindow::TInspectorWindow()
    : FInspector(new propview::TPropertyInspector), FComponents(new QListWidget),
      FQuestion([this](const QString& text) {
        return QMessageBox::question(this, QStringLiteral("Unsaved changes"), text,
                                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
      }) {
  FComponents->setAccessibleName(QStringLiteral("components"));
  auto* splitter = new QSplitter(Qt::Vertical);
  // The splitter becomes the parent of both widgets and the window that of the splitter, so Qt
  // deletes them and the raw pointers need no delete.
  splitter->addWidget(FComponents);
  splitter->addWidget(FInspector);
  // Extra height goes to the inspector, at index 1.
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({150, 470});
  setCentralWidget(splitter);
  resize(400, 640);

  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&Open..."), QKeySequence::Open, this, &TInspectorWindow::OpenChosenFile);
  file->addAction(QStringLiteral("&Save"), QKeySequence::Save, this, &TInspectorWindow::SaveChosen);
  file->addAction(QStringLiteral("Save &As..."), QKeySequence::SaveAs, this, &TInspectorWindow::SaveAsChosen);
  file->addSeparator();
  file->addAction(QStringLiteral("&Quit"), QKeySequence::Quit, this, &QWidget::close);
  // The inspector's own undo and redo, with their shortcuts working anywhere in this window.
  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  for (QAction* action :
       {FInspector->UndoAction(), FInspector->RedoAction(), FInspector->ResetAction(), FInspector->FilterAction()}) {
    action->setShortcutContext(Qt::WindowShortcut);
    edit->addAction(action);
  }
  // The form hides when it is closed; this brings it back.
  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  view->addAction(QStringLiteral("Show &Form"), this, [this] {
    if (FForm) FForm->Show();
  });

  // The selection chooses what the inspector shows, however it is made: keys, the mouse, or
  // an assistive tool (which selects without moving the current row).
  // Several components selected show together.
  FComponents->setSelectionMode(QAbstractItemView::ExtendedSelection);
  connect(FComponents, &QListWidget::itemSelectionChanged, this, [this] {
    // selectedItems promises no order, so the rows are sorted to let the topmost lead: 4 and 2
    // become 2, 4. An empty selection matches neither branch and leaves the inspector as it is.
    QList<int> rows;
    for (const QListWidgetItem* item : FComponents->selectedItems()) rows << FComponents->row(item);
    std::sort(rows.begin(), rows.end());
    if (rows.size() == 1) SelectComponent(rows.front());
    else if (rows.size() > 1) SelectComponents(rows);
  });
  // An edit may change a component's Name, which the list rows show.
  connect(FInspector, &propview::TPropertyInspector::ValueChanged, this, &TInspectorWindow::UpdateComponentNames);
  // Undoing back to the state last opened or saved leaves nothing unsaved.
  connect(FInspector->UndoStack(), &QUndoStack::cleanChanged, this, &TInspectorWindow::UpdateTitle);
  UpdateTitle();
}

// FForm is destroyed before the base class deletes the child widgets, so the inspector outlives
// the form and must let go of its objects first.
TInspectorWindow::~TInspectorWindow() { FInspector->SetObject(nullptr, nullptr); }

// Returns false so that callers can record the message and leave in one statement.
bool TInspectorWindow::Fail(const QString& AMessage) {
  FLastError = AMessage;
  statusBar()->showMessage(AMessage);
  return false;
}

bool TInspectorWindow::Open(const String& AText, const QString& AFileName) {
  try {
    // The new form is complete before Adopt is entered, so text that cannot be read leaves the
    // open form, its file name and its history alone.
    Adopt(IsJsonFile(AFileName) ? MakeFormFromJson(platform::ToUtf8(AText)) : MakeForm(AText), AFileName);
  } catch (...) {
    // The reader's message does not come with the file name here, so it is put in front;
    // ReadTextFile's own errors already carry it.
    const QString where = AFileName.isEmpty() ? QString() : QFileInfo(AFileName).fileName() + QStringLiteral(": ");
    return Fail(where + CurrentErrorText());
  }
  FLastError.clear();
  return true;
}

bool TInspectorWindow::OpenFile(const QString& AFileName) {
  String text;
  try {
    text = ReadTextFile(AFileName);
  } catch (...) {
    return Fail(CurrentErrorText());
  }
  return Open(text, AFileName);
}

bool TInspectorWindow::OpenDemo() { return Open(DemoDescription(), QString()); }

void TInspectorWindow::Adopt(std::unique_ptr<platform::ui::TForm> AForm, const QString& AFileName) {
  // Assigning FForm destroys the old form, so the inspector has to drop its pointers before that,
  // and the old form's visibility has to be read before it too.
  FInspector->SetObject(nullptr, nullptr);
  const bool wasVisible = FForm && FForm->Window()->isVisible();
  FForm = std::move(AForm);
  FFileName = AFileName;
  FillComponentList();
  // Comes after the list is filled, because selecting row 0 there runs Inspect, which can set
  // FChangedBeyondHistory.
  MarkSaved();
  // Ctrl+click on the form picks the control under the mouse.
  FForm->Window()->installEventFilter(this);
  // Qt delivers a mouse press to the innermost widget, so a filter on the window alone would miss
  // clicks on its controls.
  for (QWidget* widget : FForm->Window()->findChildren<QWidget*>()) widget->installEventFilter(this);
  if (wasVisible) FForm->Show();
  statusBar()->showMessage(AFileName.isEmpty() ? QStringLiteral("Opened the demo window's own description")
                                               : QStringLiteral("Opened %1").arg(AFileName));
}

void TInspectorWindow::FillComponentList() {
  // After a swap these pointers belong to a destroyed form, so they go before a signal from the
  // list could look one up.
  FListed.clear();
  FComponents->clear();
  if (!FForm) return;
  // A row number is also an index into FListed: the form is 0 and its component i is i + 1.
  FListed.push_back(FForm.get());
  for (int32_t i = 0; i < FForm->ComponentCount(); ++i) FListed.push_back(FForm->Components(i));
  for (const platform::TComponent* component : FListed) FComponents->addItem(ItemText(*component));
  FComponents->setCurrentRow(0);
}

void TInspectorWindow::UpdateComponentNames() {
  // Stops at the shorter of the two, since FListed is already full while the list is still gaining
  // its rows.
  for (int row = 0; row < FComponents->count() && row < static_cast<int>(FListed.size()); ++row)
    FComponents->item(row)->setText(ItemText(*FListed[static_cast<std::size_t>(row)]));
}

void TInspectorWindow::SelectComponent(int ARow) {
  if (ARow < 0 || ARow >= static_cast<int>(FListed.size())) return;
  const QList<QListWidgetItem*> selected = FComponents->selectedItems();
  // Moving the row can raise the selection signal, which calls this method again; the nested call
  // finds nothing more to select, and Inspect ignores a repeat of the same objects.
  if (FComponents->currentRow() != ARow || selected.size() != 1 || FComponents->row(selected.front()) != ARow)
    FComponents->setCurrentRow(ARow, QItemSelectionModel::ClearAndSelect);
  Inspect({FListed[static_cast<std::size_t>(ARow)]});
}

void TInspectorWindow::SelectComponents(const QList<int>& ARows) {
  std::vector<platform::TObject*> chosen;
  for (const int row : ARows)
    if (row >= 0 && row < static_cast<int>(FListed.size())) chosen.push_back(FListed[static_cast<std::size_t>(row)]);
  // With no valid row left, the inspector keeps what it shows. The list's own selection is not
  // changed here.
  if (!chosen.empty()) Inspect(chosen);
}

void TInspectorWindow::Inspect(const std::vector<platform::TObject*>& AObjects) {
  // Showing the same objects again would needlessly cost the user the undo history.
  if (AObjects == FInspector->Instances()) return;
  // Other objects empty the history: the changes in it can no longer be undone.
  FChangedBeyondHistory |= !FInspector->UndoStack()->isClean();
  FInspector->SetObjects(FForm.get(), AObjects);
}

// The flag covers what the stack forgets: edit one component, choose another, and the new history
// is clean although the form still differs from its file.
bool TInspectorWindow::IsModified() const { return FChangedBeyondHistory || !FInspector->UndoStack()->isClean(); }

int TInspectorWindow::RowOfWidget(const QWidget* AWidget) const {
  if (!FForm) return -1;
  // Climbs from the widget through its parents, so a press on an inner part of a control, such as
  // the edit field of a combo box, finds the control's row, and the innermost listed control wins.
  for (const QWidget* widget = AWidget; widget; widget = widget->parentWidget()) {
    if (widget == FForm->Window()) return 0;
    for (std::size_t row = 1; row < FListed.size(); ++row) {
      // Components that are not controls have no widget to match and are passed over.
      const auto* control = dynamic_cast<const platform::ui::TControl*>(FListed[row]);
      if (control && control->Widget() == widget) return static_cast<int>(row);
    }
  }
  return -1;
}

bool TInspectorWindow::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AEvent->type() != QEvent::MouseButtonPress) return false;
  const auto* mouse = static_cast<QMouseEvent*>(AEvent);
  // The modifiers must be exactly Ctrl; Ctrl+Shift+click goes to the control as usual.
  if (mouse->button() != Qt::LeftButton || mouse->modifiers() != Qt::ControlModifier) return false;
  const int row = RowOfWidget(qobject_cast<QWidget*>(AWatched));
  if (row < 0) return false;
  SelectComponent(row);
  // Swallows the press, so that picking a button does not also click it.
  return true;
}

bool TInspectorWindow::Save() {
  if (FFileName.isEmpty()) return Fail(QStringLiteral("The form has no file yet; use Save As"));
  return SaveAs(FFileName);
}

bool TInspectorWindow::SaveAs(const QString& AFileName) {
  if (!FForm) return Fail(QStringLiteral("No form is open"));
  try {
    // The text is built before the file is touched, so a form that cannot be written out leaves
    // the old file intact.
    WriteTextFile(AFileName, IsJsonFile(AFileName) ? platform::FromUtf8(FormJson(*FForm)) : DescribeForm(*FForm));
  } catch (...) {
    return Fail(CurrentErrorText());
  }
  // Set only after the write succeeded, so a failed Save As keeps the former file, and before
  // MarkSaved, which puts the name in the title.
  FFileName = AFileName;
  FLastError.clear();
  MarkSaved();
  statusBar()->showMessage(QStringLiteral("Saved %1").arg(AFileName));
  return true;
}

void TInspectorWindow::MarkSaved() {
  // Cleared first because setClean can run UpdateTitle through cleanChanged. The direct call below
  // is still needed, as a stack that is already clean sends no signal.
  FChangedBeyondHistory = false;
  FInspector->UndoStack()->setClean();
  UpdateTitle();
}

void TInspectorWindow::UpdateTitle() {
  const QString name = !FFileName.isEmpty() ? QFileInfo(FFileName).fileName()
                       : FForm              ? QStringLiteral("(demo window)")
                                            : QStringLiteral("(no form)");
  // Qt replaces "[*]" with an asterisk while the window is marked modified.
  setWindowTitle(name + QStringLiteral("[*] - Property Inspector"));
  setWindowModified(IsModified());
}

bool TInspectorWindow::MayDiscardChanges() {
  if (!IsModified()) return true;
  switch (FQuestion(QStringLiteral("The form has unsaved changes. Save them?"))) {
  case QMessageBox::Discard:
    return true;
  case QMessageBox::Save:
    if (FFileName.isEmpty()) SaveAsChosen();
    else if (!Save()) QMessageBox::warning(this, windowTitle(), FLastError);
    // Asks the state and not the save: a cancelled file dialog or a failed write leaves the form
    // modified, so the answer is false.
    return !IsModified();
  default:
    return false;
  }
}

void TInspectorWindow::closeEvent(QCloseEvent* AEvent) {
  if (!MayDiscardChanges()) {
    AEvent->ignore();
    return;
  }
  AEvent->accept();
  // The form is a window of its own and would stay on the screen after this one closes.
  if (FForm) FForm->Hide();
}

void TInspectorWindow::ShowBeside() {
  if (!FForm) return show();
  // Shown first, because the window frame has no real size before that. With the frame at x = 100
  // and 400 wide, right() is 499 and this window goes to 515.
  FForm->Show();
  const QRect form = FForm->Window()->frameGeometry();
  move(form.right() + 16, form.top());
  show();
}

void TInspectorWindow::OpenChosenFile() {
  if (!MayDiscardChanges()) return;
  const QString file =
      QFileDialog::getOpenFileName(this, QStringLiteral("Open form description"), {}, DescriptionFilter);
  if (!file.isEmpty() && !OpenFile(file)) QMessageBox::warning(this, QStringLiteral("Open"), FLastError);
}

void TInspectorWindow::SaveChosen() {
  if (FFileName.isEmpty()) return SaveAsChosen();
  if (!Save()) QMessageBox::warning(this, QStringLiteral("Save"), FLastError);
}

void TInspectorWindow::SaveAsChosen() {
  const QString file =
      QFileDialog::getSaveFileName(this, QStringLiteral("Save form description"), FFileName, DescriptionFilter);
  // A cancelled dialog gives an empty name, and nothing changes.
  if (!file.isEmpty() && !SaveAs(file)) QMessageBox::warning(this, QStringLiteral("Save As"), FLastError);
}

} // namespace inspector
