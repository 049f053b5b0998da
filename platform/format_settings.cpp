/*
 * Defines the shared global settings object, which starts with its type's defaults.
 */
#include "platform/format_settings.h"

namespace platform {

TFormatSettings FormatSettings;

} // namespace platform
