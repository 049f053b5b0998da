#pragma once
// The platform's edge between Qt and event handlers: an exception that escapes a handler is
// shown in a message box and goes no further, so Qt never sees a C++ exception.

#include <utility>

namespace platform::ui {

// Shows the message of the exception being handled through the message service. Call it only
// inside a catch block; it never raises.
void ShowEscapedException() noexcept;

// Runs an event handler; an exception it raises is shown and the caller goes on.
template <class F>
void GuardEvent(F&& handler) noexcept {
  try {
    std::forward<F>(handler)();
  } catch (...) {
    ShowEscapedException();
  }
}

} // namespace platform::ui
