/*
 * Hidden applies to a property, so it must come before Method, not after.
 */
#include "snippet.h"

namespace snippet {
#if PROPTREE_MISTAKE
PLATFORM_PUBLISH(TBox, .Property<&TBox::FWidth>(u"Width").Method<&TBox::Clicked>(u"Clicked").Hidden())
#else
PLATFORM_PUBLISH(TBox, .Property<&TBox::FWidth>(u"Width").Hidden().Method<&TBox::Clicked>(u"Clicked"))
#endif
} // namespace snippet
