#pragma once
// The class registry: the component classes that a form description may name. Classes are
// registered by explicit calls, never during static initialisation. Every function may be
// called from any thread; a look-up takes no lock.

#include <initializer_list>

#include "platform/rtti/type_records.h"

namespace platform {

// Registers the class under its own name; registering it again does nothing. Raises
// Exception when another class holds that name, and for a class that cannot be made by name.
void RegisterClass(TClass AClass);
void RegisterClasses(std::initializer_list<TClass> AClasses);
// Registers the class under another name as well (same rules as RegisterClass).
void RegisterClassAlias(TClass AClass, StringView AAlias);
// Removes every name under which the class is registered; an unregistered class is ignored.
void UnregisterClass(TClass AClass);
// The class registered under that name (letter case ignored), or null.
[[nodiscard]] TClass FindClass(StringView AClassName);

} // namespace platform
