/*
 * A set type must be declared with PLATFORM_SET before it is published; a plain alias of TSet is
 * refused.
 */
#include "snippet.h"

namespace snippet {
enum TShade : uint8_t { shLight, shDark };
PLATFORM_ENUM(TShade, shLight, shDark)
#if PROPTREE_MISTAKE
using TShades = TSet<TShade>;
#else
PLATFORM_SET(TShades, TShade)
#endif
class TPanel : public TPersistent {
  PLATFORM_CLASS(TPanel, TPersistent)
public:
  TShades FShades;
};
PLATFORM_PUBLISH(TPanel, .Property<&TPanel::FShades>(u"Shades"))
} // namespace snippet
