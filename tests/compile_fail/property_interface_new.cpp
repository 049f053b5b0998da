/*
 * A plain new of TPropertyInterface must not compile; NewComponent creates one for the given
 * owner.
 */
#include "PropIntf/property_interface.h"

namespace snippet {
propintf::TPropertyInterface* Make(platform::TComponent* owner) {
#if PROPTREE_MISTAKE
  return new propintf::TPropertyInterface(owner);
#else
  return platform::NewComponent<propintf::TPropertyInterface>(owner);
#endif
}
} // namespace snippet
