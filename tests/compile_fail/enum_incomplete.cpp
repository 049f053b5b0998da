/*
 * A PLATFORM_ENUM list that leaves out the last enumerator must not compile.
 */
#include "snippet.h"

namespace snippet {
enum TShade : uint8_t { shLight, shMedium, shDark };
#if PROPTREE_MISTAKE
PLATFORM_ENUM(TShade, shLight, shMedium)
#else
PLATFORM_ENUM(TShade, shLight, shMedium, shDark)
#endif
} // namespace snippet
