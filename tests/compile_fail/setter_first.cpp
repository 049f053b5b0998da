/*
 * Accessors go getter first, then setter; the reverse order must not compile.
 */
#include "snippet.h"

namespace snippet {
#if PROPTREE_MISTAKE
PLATFORM_PUBLISH(TBox, .Property<&TBox::SetCaption, &TBox::GetCaption>(u"Caption"))
#else
PLATFORM_PUBLISH(TBox, .Property<&TBox::GetCaption, &TBox::SetCaption>(u"Caption"))
#endif
} // namespace snippet
