/*
 * A property takes one Category; the mistaken variant adds a second after Range.
 */
#include "snippet.h"

namespace snippet {
#if PROPTREE_MISTAKE
PLATFORM_PUBLISH(TBox, .Property<&TBox::FWidth>(u"Width").Category(u"Layout").Range(0, 9).Category(u"Size"))
#else
PLATFORM_PUBLISH(TBox, .Property<&TBox::FWidth>(u"Width").Category(u"Layout").Range(0, 9))
#endif
} // namespace snippet
