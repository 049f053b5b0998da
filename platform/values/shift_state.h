#pragma once
// TShiftState: the keys and mouse buttons held while an input event happens.

#include <cstdint>

#include "platform/rtti/type_declarations.h"

namespace platform {

PLATFORM_DEFINE_ENUM(TShiftStateElement, uint8_t, ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble)
PLATFORM_SET(TShiftState, TShiftStateElement)

} // namespace platform
