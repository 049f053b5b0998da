#pragma once
// Writing a property list's instance as form-description text, through the platform's form
// writer (docs/form_descriptions.md).

#include "PropList/property_list.h"

namespace proplist {

// The statements that set the list's instance as its root's form description would: one line
// per stored value that differs from its default, named by the dotted path below the list's
// top-level instance ("FormFactor.Width = 320" for the nested list of FormFactor); empty for a
// list without an instance. Raises platform::EFormWriteError naming the dotted path for a
// value that has no text, and platform::Exception for a list without a root.
platform::String WriteProperties(const TPropertyList& AList);

// The form description of the list's root with the components it owns. Raises as
// platform::WriteForm does, and platform::Exception for a list without a root.
platform::String WriteRootForm(const TPropertyList& AList);

} // namespace proplist
