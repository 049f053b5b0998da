#include "platform/text/format_settings.h"

namespace platform {

TFormatSettings FormatSettings;

} // namespace platform
