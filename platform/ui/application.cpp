/*
 * Runs the program's life cycle over Qt: Initialize, then the creation of forms, then Run, which
 * blocks in the event loop and finalizes afterwards. The application owns the forms as components.
 * Finalize may run twice, from Run and from the destructor, and finds nothing left the second
 * time.
 */
#include "platform/ui/application.h"

#include <cstdlib>
#include <iostream>

#include <QApplication>
#include <QPixmap>
#include <QTimer>

#include "platform/objects/class_registry.h"
#include "platform/rtti/registration.h"
#include "platform/ui/combo_edit.h"
#include "platform/ui/event_guard.h"
#include "platform/ui/std_controls.h"

namespace platform::ui {

TApplication Application;

void RegisterControls() {
  RegisterClasses({TLabel::StaticClass(), TEdit::StaticClass(), TButton::StaticClass(), TComboEdit::StaticClass()});
}

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() { Finalize(); }

void TApplication::Initialize() {
  if (!QCoreApplication::instance()) {
    // QApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "proptree";
    static char* argv[] = {name, nullptr};
    FQtApplication = std::make_unique<QApplication>(argc, argv);
  }
  RegisterControls();
}

// The pointer is only compared with the owned components, so a main form freed meanwhile reads as
// null.
TForm* TApplication::MainForm() const noexcept { return ComponentIndex(FMainForm) >= 0 ? FMainForm : nullptr; }

void TApplication::Run() {
  TForm* form = MainForm();
  if (!form || !qApp) return;
  GuardEvent([form] { form->Show(); });
  if (const char* path = std::getenv("PROPTREE_SCREENSHOT"); path && *path) {
    const QString file = QString::fromLocal8Bit(path);
    // Runs inside the event loop, after the form has had time to paint. The form is looked up
    // again because it may be gone by then, and the program ends whether or not a picture was
    // saved.
    QTimer::singleShot(300, qApp, [this, file] {
      if (TForm* main = MainForm(); main && !main->Window()->grab().save(file, "PNG"))
        std::cerr << "The picture could not be saved to " << file.toStdString() << '\n';
      Terminate();
    });
  }
  QApplication::exec();
  Finalize();
}

void TApplication::Terminate() { QCoreApplication::quit(); }

void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

// The order matters: widgets must be destroyed while the QApplication still exists. Components go
// last to first.
void TApplication::Finalize() {
  while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
  FMainForm = nullptr;
  FQtApplication.reset();
}

PLATFORM_PUBLISH(TApplication)

} // namespace platform::ui
