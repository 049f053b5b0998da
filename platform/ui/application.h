#pragma once
// TApplication: the application object over a Qt application, and the global Application.

#include <concepts>
#include <memory>
#include <utility>

#include "platform/objects/component.h"
#include "platform/ui/form.h"

class QApplication;

namespace platform::ui {

// Registers the classes of the standard controls with the class registry; calling it again
// does nothing.
void RegisterControls();

class TApplication : public TComponent {
  PLATFORM_CLASS(TApplication, TComponent)
public:
  TApplication();
  // Frees the forms and the Qt application that Initialize made.
  ~TApplication() override;

  // Starts the Qt application (or adopts the one that runs) and registers the controls;
  // calling it again does nothing.
  void Initialize();
  // Makes a form of class T owned by the application, stores it in AReference as soon as it
  // exists, and fills it from its description; the first form made is the main form. On a
  // failure the form is freed, AReference is null and the error passes on.
  template <class T>
    requires std::derived_from<T, TForm>
  void CreateForm(T*& AReference);
  // Shows the main form and runs the event loop until it closes; then frees the forms. With
  // the environment variable PROPTREE_SCREENSHOT set to a file name, it saves a picture of the
  // main form there instead and stops.
  void Run();
  // Ends the event loop.
  void Terminate();
  // Handles the events that are waiting, then returns.
  void ProcessMessages();
  // Frees every form, and the Qt application when Initialize made it.
  void Finalize();

  // The main form, or null.
  TForm* MainForm() const noexcept;

private:
  std::unique_ptr<QApplication> FQtApplication;
  TForm* FMainForm = nullptr;
};

// The program's application object.
extern TApplication Application;

template <class T>
  requires std::derived_from<T, TForm>
void TApplication::CreateForm(T*& AReference) {
  AReference = nullptr;
  AReference = new T(this);
  try {
    AReference->AfterConstruction();
  } catch (...) {
    delete std::exchange(AReference, nullptr);
    throw;
  }
  if (!MainForm()) FMainForm = AReference;
}

} // namespace platform::ui
