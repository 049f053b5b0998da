/*
 * A published map may have integer keys; the mistaken variant uses double keys.
 */
#include <map>

#include "snippet.h"

namespace snippet {
struct TTable {
#if PROPTREE_MISTAKE
  std::map<double, int32_t> Rows;
#else
  std::map<int32_t, int32_t> Rows;
#endif
};
PLATFORM_PUBLISH(TTable, .Property<&TTable::Rows>(u"Rows"))
} // namespace snippet
