/*
 * Publishes a std::vector<bool>, whose elements are proxies, under PROPTREE_MISTAKE, otherwise a
 * std::deque<bool>.
 */
#include <deque>
#include <vector>

#include "snippet.h"

namespace snippet {
struct TFlags {
#if PROPTREE_MISTAKE
  std::vector<bool> Bits;
#else
  std::deque<bool> Bits;
#endif
};
PLATFORM_PUBLISH(TFlags, .Property<&TFlags::Bits>(u"Bits"))
} // namespace snippet
