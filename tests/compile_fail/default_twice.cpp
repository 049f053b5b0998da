/*
 * A second Default on one property must not compile, even with Stored in between.
 */
#include "snippet.h"

namespace snippet {
#if PROPTREE_MISTAKE
PLATFORM_PUBLISH(TBox, .Property<&TBox::FWidth>(u"Width").Default(0).Stored(true).Default(1))
#else
PLATFORM_PUBLISH(TBox, .Property<&TBox::FWidth>(u"Width").Default(0).Stored(true))
#endif
} // namespace snippet
