#include "snippet.h"

// A scoped enumeration whose list leaves out the last enumerator (an alias of a listed value
// needs no entry of its own), compiled with the warning about unhandled switch values off.
#pragma GCC diagnostic ignored "-Wswitch"

namespace snippet {
enum class TLevel : uint16_t { Low, Middle, High, Highest = High };
#if PROPTREE_MISTAKE
PLATFORM_ENUM(TLevel, Low, Middle)
#else
PLATFORM_ENUM(TLevel, Low, Middle, High)
#endif
} // namespace snippet
