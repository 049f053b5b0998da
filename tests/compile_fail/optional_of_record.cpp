/*
 * An optional property may hold a plain integer; the mistaken variant wraps a published record
 * instead.
 */
#include <optional>

#include "snippet.h"

namespace snippet {
struct Size {
  int32_t W = 0;
};
PLATFORM_PUBLISH(Size, .Property<&Size::W>(u"W"))

struct Frame {
#if PROPTREE_MISTAKE
  std::optional<Size> Extent;
#else
  std::optional<int32_t> Extent;
#endif
};
PLATFORM_PUBLISH(Frame, .Property<&Frame::Extent>(u"Extent"))
} // namespace snippet
