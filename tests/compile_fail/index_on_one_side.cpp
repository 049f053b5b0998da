/*
 * An indexed getter paired with a setter that takes no index must not compile.
 */
#include "snippet.h"

namespace snippet {
#if PROPTREE_MISTAKE
PLATFORM_PUBLISH(TBox, .Indexed<&TBox::GetSide, &TBox::SetHeight>(u"Top", 1))
#else
PLATFORM_PUBLISH(TBox, .Indexed<&TBox::GetSide, &TBox::SetSide>(u"Top", 1))
#endif
} // namespace snippet
