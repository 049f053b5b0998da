#include "snippet.h"

// An enumeration registered with its qualified name: at global scope it is found, in a
// namespace that is not its own it would never be.
namespace game {
enum class BlendMode : uint8_t { Opaque, Additive = 4 };
} // namespace game

#if PROPTREE_MISTAKE
namespace tools {
PLATFORM_ENUM(game::BlendMode, Opaque, Additive)
} // namespace tools
#else
PLATFORM_ENUM(game::BlendMode, Opaque, Additive)
#endif
