/*
 * Default applies to the property before it, so putting it after a Method entry must not compile.
 */
#include "snippet.h"

namespace snippet {
#if PROPTREE_MISTAKE
PLATFORM_PUBLISH(TBox,
  .Property<&TBox::FWidth>(u"Width")
  .Method<&TBox::Clicked>(u"Clicked").Default(0))
#else
PLATFORM_PUBLISH(TBox,
  .Property<&TBox::FWidth>(u"Width").Default(0)
  .Method<&TBox::Clicked>(u"Clicked"))
#endif
} // namespace snippet
