#include "platform/ui/event_guard.h"

#include <exception>
#include <iostream>

#include "platform/text/exception.h"
#include "platform/ui/message_service.h"

namespace platform::ui {

void ShowEscapedException() noexcept {
  try {
    String message;
    try {
      throw;
    } catch (const Exception& e) {
      message = e.Message();
    } catch (const std::exception& e) {
      message = FromUtf8(e.what());
    } catch (...) {
      message = u"An unknown error occurred";
    }
    ShowMessage(message);
  } catch (...) {
    std::cerr << "An error could not be shown\n";
  }
}

} // namespace platform::ui
