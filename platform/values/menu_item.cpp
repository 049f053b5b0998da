/*
 * Publishes the menu item's Text property through its getter and setter.
 */
#include "platform/values/menu_item.h"

#include "platform/rtti/registration.h"

namespace platform {

PLATFORM_PUBLISH(TMenuItem, .Property<&TMenuItem::Text, &TMenuItem::SetText>(u"Text"))

} // namespace platform
