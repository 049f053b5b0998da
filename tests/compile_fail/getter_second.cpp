/*
 * A getter in the setter's position must not compile; GetHeight alone does.
 */
#include "snippet.h"

namespace snippet {
#if PROPTREE_MISTAKE
PLATFORM_PUBLISH(TBox, .Property<&TBox::GetHeight, &TBox::GetHeight>(u"Height"))
#else
PLATFORM_PUBLISH(TBox, .Property<&TBox::GetHeight>(u"Height"))
#endif
} // namespace snippet
