/*
 * A block for TBox must refuse a member of the unrelated class TOther.
 */
#include "snippet.h"

namespace snippet {
#if PROPTREE_MISTAKE
PLATFORM_PUBLISH(TBox, .Property<&TOther::FDepth>(u"Depth"))
#else
PLATFORM_PUBLISH(TBox, .Property<&TBox::FWidth>(u"Depth"))
#endif
} // namespace snippet
