/*
 * Stored qualifies the entry just before it, so it must be refused after a Field, even with a
 * property earlier in the block.
 */
#include "snippet.h"

namespace snippet {
#if PROPTREE_MISTAKE
PLATFORM_PUBLISH(TBox,
  .Property<&TBox::GetCaption, &TBox::SetCaption>(u"Caption")
  .Field<&TBox::FPartner>(u"Partner").Stored(false))
#else
PLATFORM_PUBLISH(TBox,
  .Property<&TBox::GetCaption, &TBox::SetCaption>(u"Caption").Stored(false)
  .Field<&TBox::FPartner>(u"Partner"))
#endif
} // namespace snippet
