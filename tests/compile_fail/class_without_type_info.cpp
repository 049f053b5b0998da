/*
 * A published property whose class type is declared without type information must not compile;
 * declaring it with PLATFORM_CLASS does.
 */
#include "snippet.h"

namespace snippet {
class TPlain : public TPersistent {
#if PROPTREE_MISTAKE
  PLATFORM_CLASS_NO_TYPEINFO(TPlain, TPersistent)
#else
  PLATFORM_CLASS(TPlain, TPersistent)
#endif
};
class TPanel : public TPersistent {
  PLATFORM_CLASS(TPanel, TPersistent)
public:
  TPlain* FPlain = nullptr;
};
PLATFORM_PUBLISH(TPanel, .Property<&TPanel::FPlain>(u"Plain"))
} // namespace snippet
