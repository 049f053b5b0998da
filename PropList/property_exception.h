#pragma once

#include "platform/text/exception.h"

namespace proplist {

// The property model's one exception class: a text that cannot be applied to a property.
class EPropertyException : public platform::Exception {
public:
  using Exception::Exception;
};

} // namespace proplist
