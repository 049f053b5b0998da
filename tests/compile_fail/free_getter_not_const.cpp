/*
 * A free getter takes its object by const reference; the mistaken variant takes TBox&.
 */
#include "snippet.h"

namespace snippet {
#if PROPTREE_MISTAKE
inline int32_t Width(TBox& box) { return box.FWidth; }
#else
inline int32_t Width(const TBox& box) { return box.FWidth; }
#endif
PLATFORM_PUBLISH(TBox, .Property<&Width>(u"Width"))
} // namespace snippet
