/*
 * Indexed must refuse a getter that takes no index parameter.
 */
#include "snippet.h"

namespace snippet {
#if PROPTREE_MISTAKE
PLATFORM_PUBLISH(TBox, .Indexed<&TBox::GetHeight>(u"Height", 1))
#else
PLATFORM_PUBLISH(TBox, .Indexed<&TBox::GetSide>(u"Height", 1))
#endif
} // namespace snippet
