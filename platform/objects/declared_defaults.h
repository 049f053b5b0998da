#pragma once
// Declared defaults against new objects: a property's .Default is the value a form description
// leaves out, so it should be the value a new object holds. CheckDeclaredDefaults finds the
// declarations that say otherwise; a program runs it in its tests for the classes it publishes.

#include <concepts>
#include <memory>
#include <vector>

#include "platform/objects/component.h"
#include "platform/text/exception.h"

namespace platform {

// The published properties of ANew, and of the sub-objects (no components) it holds, whose
// declared default differs from the value ANew holds: one text each, "TNote.Size declares 42,
// a new one holds 0", in declaration order. Empty when every declared default agrees.
[[nodiscard]] std::vector<String> DifferingDefaults(TObject& ANew);

// Raises Exception listing every differing default when there is one (DifferingDefaults).
void CheckDeclaredDefaults(TObject& ANew);

// Makes a new object of class AClass as its constructor leaves it (ConstructComponent) and
// checks it. Raises Exception as well for a class that cannot be made by name.
void CheckDeclaredDefaults(TClass AClass);

// Makes a new T and checks it: a component as its constructor leaves it (ConstructComponent,
// without an owner), any other class default-constructed.
template <class T>
  requires std::derived_from<T, TObject>
void CheckDeclaredDefaults() {
  if constexpr (std::derived_from<T, TComponent>) {
    const std::unique_ptr<T> made(ConstructComponent<T>(nullptr));
    CheckDeclaredDefaults(*made);
  } else {
    T made;
    CheckDeclaredDefaults(made);
  }
}

} // namespace platform
