#pragma once
// ShowMessage and the replaceable service behind it.

#include <functional>

#include "platform/text/text.h"

namespace platform::ui {

// Shows a text to the user and returns when the user has closed it.
using TMessageService = std::function<void(const String& AText)>;

// Shows the text through the installed message service (by default a modal box with one
// button) and returns when it is closed.
void ShowMessage(const String& AText);
// Installs a message service and returns the one it replaces; an empty one restores the
// default modal box.
TMessageService SetMessageService(TMessageService AService);

} // namespace platform::ui
