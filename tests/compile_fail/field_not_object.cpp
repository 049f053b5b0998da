/*
 * Field must refuse an integer member; the accepted case names an object pointer.
 */
#include "snippet.h"

namespace snippet {
#if PROPTREE_MISTAKE
PLATFORM_PUBLISH(TBox, .Field<&TBox::FWidth>(u"Width"))
#else
PLATFORM_PUBLISH(TBox, .Field<&TBox::FPartner>(u"Partner"))
#endif
} // namespace snippet
