/*
 * Giving Stored twice for one indexed property must not compile, even when the values differ.
 */
#include "snippet.h"

namespace snippet {
#if PROPTREE_MISTAKE
PLATFORM_PUBLISH(TBox, .Indexed<&TBox::GetSide, &TBox::SetSide>(u"Top", 1).Stored(false).Stored(true))
#else
PLATFORM_PUBLISH(TBox, .Indexed<&TBox::GetSide, &TBox::SetSide>(u"Top", 1).Stored(false))
#endif
} // namespace snippet
