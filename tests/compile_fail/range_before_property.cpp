/*
 * Chains Range before Property when PROPTREE_MISTAKE is set, after it otherwise.
 */
#include "snippet.h"

namespace snippet {
#if PROPTREE_MISTAKE
PLATFORM_PUBLISH(TBox, .Range(0, 9).Property<&TBox::FWidth>(u"Width"))
#else
PLATFORM_PUBLISH(TBox, .Property<&TBox::FWidth>(u"Width").Range(0, 9))
#endif
} // namespace snippet
