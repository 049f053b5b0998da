/*
 * Implements must refuse an interface the class does not derive from: TBox lacks IGreeter, whereas
 * TGreeter inherits it.
 */
#include "snippet.h"

namespace snippet {
struct IGreeter : virtual IInterface {
  PLATFORM_INTERFACE(IGreeter, IInterface, "{6A0B4C1E-9D2F-4E38-8B71-3C5D2E9F0A14}")
};
class TGreeter : public TComponent, public IGreeter {
  PLATFORM_CLASS(TGreeter, TComponent)
public:
  using TComponent::TComponent;
};
#if PROPTREE_MISTAKE
PLATFORM_PUBLISH(TBox, .Implements<IGreeter>())
#else
PLATFORM_PUBLISH(TGreeter, .Implements<IGreeter>())
#endif
} // namespace snippet
