/*
 * Shows the current exception through ShowMessage; if that fails too, standard error takes over,
 * keeping noexcept.
 */
#include "platform/ui/event_guard.h"

#include <iostream>

#include "platform/ui/message_service.h"
#include "platform/ui/qt_convert.h"

namespace platform::ui {

void ShowEscapedException() noexcept {
  try {
    ShowMessage(FromQString(CurrentErrorText()));
  } catch (...) {
    std::cerr << "An error could not be shown\n";
  }
}

} // namespace platform::ui
