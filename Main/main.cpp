#include "Main/main_form.h"
#include "PropIntf/property_interface.h"
#include "platform/ui/application.h"
#include "platform/ui/event_guard.h"

int main() {
  using platform::ui::Application;
  try {
    propintf::RegisterComponents();
    Application.Initialize();
    Application.CreateForm(demo::frmMain);
    Application.Run();
  } catch (...) {
    platform::ui::ShowEscapedException();
    Application.Finalize();
    return 1;
  }
  return 0;
}
