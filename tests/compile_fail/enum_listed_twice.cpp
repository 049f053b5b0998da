#include "snippet.h"

// A 64-bit enumeration whose list names an alias (a second name of a listed value).
namespace snippet {
enum class TLevel : uint64_t { Low, High = uint64_t{1} << 40, Top = High };
#if PROPTREE_MISTAKE
PLATFORM_ENUM(TLevel, Low, High, Top)
#else
PLATFORM_ENUM(TLevel, Low, High)
#endif
} // namespace snippet
