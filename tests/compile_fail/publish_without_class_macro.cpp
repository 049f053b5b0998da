/*
 * Publishes a property of TPlain, whose PLATFORM_CLASS line disappears when PROPTREE_MISTAKE is
 * set.
 */
#include "snippet.h"

namespace snippet {
class TPlain : public TPersistent {
#if !PROPTREE_MISTAKE
  PLATFORM_CLASS(TPlain, TPersistent)
#endif
public:
  int32_t FSize = 0;
};
PLATFORM_PUBLISH(TPlain, .Property<&TPlain::FSize>(u"Size"))
} // namespace snippet
