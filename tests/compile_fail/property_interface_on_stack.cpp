#include "PropIntf/property_interface.h"

namespace snippet {
// A descendant that inherits the constructors is refused in the same way.
class TMyInterface : public propintf::TPropertyInterface {
  PLATFORM_CLASS(TMyInterface, propintf::TPropertyInterface)
public:
  using TPropertyInterface::TPropertyInterface;
};

int32_t Count(platform::TComponent* owner) {
#if PROPTREE_MISTAKE
  TMyInterface tree(owner);
  return tree.Count();
#else
  return platform::NewComponent<TMyInterface>(owner)->Count();
#endif
}
} // namespace snippet
