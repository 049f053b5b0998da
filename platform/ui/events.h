#pragma once
// The event types of forms and controls.

#include "platform/rtti/type_declarations.h"

namespace platform::ui {

// What a form does once it may close.
PLATFORM_DEFINE_ENUM(TCloseAction, uint8_t, caNone, caHide, caFree, caMinimize)

PLATFORM_EVENT(TNotifyEvent, void(TObject* Sender))
PLATFORM_EVENT(TCloseEvent, void(TObject* Sender, TCloseAction& Action))
PLATFORM_EVENT(TCloseQueryEvent, void(TObject* Sender, Boolean& CanClose))

} // namespace platform::ui
