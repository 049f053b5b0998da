/*
 * An enumeration must be declared with PLATFORM_ENUM before a class publishes it; the mistake
 * leaves that declaration out.
 */
#include "snippet.h"

namespace snippet {
enum TShade : uint8_t { shLight, shDark };
#if !PROPTREE_MISTAKE
PLATFORM_ENUM(TShade, shLight, shDark)
#endif
class TPanel : public TPersistent {
  PLATFORM_CLASS(TPanel, TPersistent)
public:
  TShade FShade = shLight;
};
PLATFORM_PUBLISH(TPanel, .Property<&TPanel::FShade>(u"Shade"))
} // namespace snippet
