/*
 * Default needs a property before it; opening the block with it must not compile.
 */
#include "snippet.h"

namespace snippet {
#if PROPTREE_MISTAKE
PLATFORM_PUBLISH(TBox, .Default(0).Property<&TBox::FWidth>(u"Width"))
#else
PLATFORM_PUBLISH(TBox, .Property<&TBox::FWidth>(u"Width").Default(0))
#endif
} // namespace snippet
