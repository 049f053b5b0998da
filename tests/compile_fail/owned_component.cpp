/*
 * With PROPTREE_MISTAKE set, TEasel publishes a unique_ptr to TBox, which is itself a component;
 * otherwise one to TPen, a plain TPersistent.
 */
#include <memory>

#include "snippet.h"

namespace snippet {
class TPen : public TPersistent {
  PLATFORM_CLASS(TPen, TPersistent)
public:
  int32_t Width = 0;
};

class TEasel : public TComponent {
  PLATFORM_CLASS(TEasel, TComponent)
public:
  using TComponent::TComponent;
#if PROPTREE_MISTAKE
  std::unique_ptr<TBox> Held;
#else
  std::unique_ptr<TPen> Held;
#endif
};
PLATFORM_PUBLISH(TPen, .Property<&TPen::Width>(u"Width"))
PLATFORM_PUBLISH(TEasel, .Property<&TEasel::Held>(u"Held"))
} // namespace snippet
