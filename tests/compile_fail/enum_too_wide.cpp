/*
 * An enumeration with a 64-bit underlying type must be refused; 32 bits are accepted.
 */
#include "snippet.h"

namespace snippet {
#if PROPTREE_MISTAKE
enum TShade : uint64_t { shLight, shDark };
#else
enum TShade : uint32_t { shLight, shDark };
#endif
PLATFORM_ENUM(TShade, shLight, shDark)
} // namespace snippet
