/*
 * A union declared as an opaque type cannot be published as a property; the same block compiles
 * with an int32_t field.
 */
#include "snippet.h"

namespace snippet {
union TBits {
  int32_t AsInteger;
  float AsSingle;
};
PLATFORM_OPAQUE_TYPE(TBits, tkRecord)
class TPanel : public TPersistent {
  PLATFORM_CLASS(TPanel, TPersistent)
public:
#if PROPTREE_MISTAKE
  TBits FBits{};
#else
  int32_t FBits = 0;
#endif
};
PLATFORM_PUBLISH(TPanel, .Property<&TPanel::FBits>(u"Bits"))
} // namespace snippet
