#pragma once
// The form-description reader: fills an existing form from the text description of it and of
// its components. The format is described in docs/form_descriptions.md.

#include <cstdint>

#include "platform/objects/component.h"
#include "platform/text/exception.h"

namespace platform {

// A form description that cannot be read or applied. The message begins with "Line N: ".
class EFormError : public Exception {
public:
  EFormError(int32_t ALine, StringView ADetail);
  // The line of the description (counted from 1) where the fault lies.
  [[nodiscard]] int32_t Line() const noexcept { return FLine; }

private:
  int32_t FLine;
};

// Reads the description into AForm, whose root object block it describes: makes each nested
// component by its registered class name with AForm as owner, names it, stores it in AForm's
// published field of that name, sets the properties listed, resolves references to
// components and methods once everything is read, and then calls Loaded on each component
// made and on AForm. Raises EFormError for a bad description; the components made so far are
// then freed, and AForm's fields, name and references set by the reader are restored (other
// properties of AForm keep the values written before the fault).
void ReadForm(TComponent& AForm, StringView ADescription);

} // namespace platform
