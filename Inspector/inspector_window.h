#pragma once
// TInspectorWindow: the inspector program's main window. It keeps one live form made from a
// form description, lists the form and its components, and shows the property inspector on
// the one chosen; the File menu opens and saves descriptions and JSON documents.

#include <functional>
#include <memory>
#include <vector>

#include <QMainWindow>
#include <QMessageBox>
#include <QString>

#include "PropView/property_inspector.h"
#include "platform/ui/form.h"

class QListWidget;

namespace inspector {

class TInspectorWindow : public QMainWindow {
  Q_OBJECT
public:
  // Asked before unsaved changes would be dropped; answers Save, Discard or Cancel.
  using TQuestion = std::function<QMessageBox::StandardButton(const QString& AText)>;

  TInspectorWindow();
  ~TInspectorWindow() override;

  // Opens the description in the file (a JSON document when its name ends in ".json") and
  // shows its form in place of the open one. A file that cannot be read or made into a form
  // keeps the open form; LastError tells why.
  bool OpenFile(const QString& AFileName);
  // Opens the demo window's own description (no file yet: Save asks for one).
  bool OpenDemo();
  // Writes the open form to its file; false (LastError tells why) without a file or on failure.
  bool Save();
  // Writes the open form to another file, which becomes its file: as JSON when its name ends
  // in ".json", else as a form description.
  bool SaveAs(const QString& AFileName);

  // The file of the open form; empty for the demo's own description.
  QString FileName() const { return FFileName; }
  // Whether the open form changed since it was opened or saved: changes that undo has not
  // taken back, or any made before another component was chosen (which empties the history).
  bool IsModified() const;
  // The message of the last failure of OpenFile, OpenDemo, Save or SaveAs.
  QString LastError() const { return FLastError; }

  platform::ui::TForm* Form() const noexcept { return FForm.get(); }
  propview::TPropertyInspector* Inspector() const noexcept { return FInspector; }
  QListWidget* ComponentList() const noexcept { return FComponents; }
  // Shows the component at that row of the list in the inspector (row 0 is the form).
  void SelectComponent(int ARow);
  // Shows the components at those rows together (the first row's leads); rows outside the
  // list are ignored.
  void SelectComponents(const QList<int>& ARows);
  // The row of the list whose control shows the widget (or holds it, within the form); 0 for
  // the form's window, -1 for a widget outside the form.
  int RowOfWidget(const QWidget* AWidget) const;
  // Places the form and this window side by side and shows both.
  void ShowBeside();

  // Replaces the question asked before unsaved changes are dropped (by default a message box).
  void SetQuestion(TQuestion AQuestion) { FQuestion = std::move(AQuestion); }
  // Whether unsaved changes may go: true when there are none, or the answer is Discard, or
  // Save and the save succeeded.
  bool MayDiscardChanges();

protected:
  void closeEvent(QCloseEvent* AEvent) override;
  // Ctrl+click on the live form chooses the control clicked.
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  // Makes the form from the text of the file (a description, or JSON by the file's name).
  bool Open(const platform::String& AText, const QString& AFileName);
  void Adopt(std::unique_ptr<platform::ui::TForm> AForm, const QString& AFileName);
  bool Fail(const QString& AMessage);
  void FillComponentList();
  // Inspects those objects, noting that the history of unsaved changes goes.
  void Inspect(const std::vector<platform::TObject*>& AObjects);
  void UpdateComponentNames();
  // The form as it stands is the saved one.
  void MarkSaved();
  void UpdateTitle();
  void OpenChosenFile();
  void SaveChosen();
  void SaveAsChosen();

  std::unique_ptr<platform::ui::TForm> FForm;
  std::vector<platform::TComponent*> FListed;
  propview::TPropertyInspector* FInspector;
  QListWidget* FComponents;
  QString FFileName;
  QString FLastError;
  bool FChangedBeyondHistory = false;
  TQuestion FQuestion;
};

} // namespace inspector
