#include <cstdlib>
#include <iostream>

#include "Main/main_form.h"
#include "PropIntf/property_interface.h"
#include "platform/ui/application.h"
#include "platform/ui/event_guard.h"
#include "platform/ui/message_service.h"

namespace {

// With PROPTREE_FIND set, the window starts as if the user had typed that name and pressed
// Find (scripts/screenshot uses it). A message from that Find goes to standard error, so that
// no box waits for a user who is not there.
void FindAtStart() {
  const char* name = std::getenv("PROPTREE_FIND");
  if (!name || !*name) return;
  platform::ui::TMessageService previous = platform::ui::SetMessageService(
      [](const platform::String& text) { std::cerr << platform::ToUtf8(text) << '\n'; });
  demo::frmMain->edtName->SetText(platform::FromUtf8(name));
  platform::ui::GuardEvent([] { demo::frmMain->btnFind->Click(); });
  platform::ui::SetMessageService(std::move(previous));
}

} // namespace

int main() {
  using platform::ui::Application;
  try {
    propintf::RegisterComponents();
    Application.Initialize();
    Application.CreateForm(demo::frmMain);
    FindAtStart();
    Application.Run();
  } catch (...) {
    platform::ui::ShowEscapedException();
    Application.Finalize();
    return 1;
  }
  return 0;
}
