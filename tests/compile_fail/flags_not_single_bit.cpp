#include "snippet.h"

// A flag enumeration lists its single-bit enumerators; None and combinations are values.
namespace snippet {
enum TFlags : uint32_t { flNone = 0, flA = 1, flB = 2, flBoth = flA | flB };
#if PROPTREE_MISTAKE
PLATFORM_FLAGS(TFlags, flNone, flA, flB, flBoth)
#else
PLATFORM_FLAGS(TFlags, flA, flB)
#endif
} // namespace snippet
