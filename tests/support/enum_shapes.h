#pragma once
// Enumerations of every shape (widths from 8 to 64 bits, signed and unsigned, with gaps,
// negative values and extremes) and flag enumerations, some registered at global scope with
// their qualified names as a program with its own model would.

#include <cstdint>
#include <limits>

#include "platform/rtti/registration.h"

namespace shapes {

enum class Tiny : int8_t { Low = -3, Mid = 0, High = 5 };
PLATFORM_ENUM(Tiny, Low, Mid, High)

enum Gaps16 : uint16_t { gA = 1, gB = 10, gC = 1000 };
PLATFORM_ENUM(Gaps16, gA, gB, gC)

enum class Extremes32 : int32_t {
  Min = std::numeric_limits<int32_t>::min(),
  Zero = 0,
  Max = std::numeric_limits<int32_t>::max()
};
PLATFORM_ENUM(Extremes32, Min, Zero, Max)

enum class High32 : uint32_t { Lo = 0, Hi = 0xFFFFFFF0u };
PLATFORM_ENUM(High32, Lo, Hi)

enum class FromFive : int { Five = 5, Six, Seven };
PLATFORM_ENUM(FromFive, Five, Six, Seven)

PLATFORM_DEFINE_ENUM(Dense64, uint64_t, dA, dB, dC)

enum class Signed64 : int64_t { Neg = std::numeric_limits<int64_t>::min(), Small = 1, Big = int64_t{1} << 40 };

enum class Unsigned64 : uint64_t { Zero = 0, Top = std::numeric_limits<uint64_t>::max() };
PLATFORM_ENUM(Unsigned64, Zero, Top)

// A flag enumeration of 8 bits whose elements skip a bit.
enum TLayer : uint8_t { lyNone = 0, lyBack = 1, lyFront = 4 };
PLATFORM_FLAGS(TLayer, lyBack, lyFront)

} // namespace shapes

namespace game {

enum class BlendMode : uint8_t { Opaque, Translucent = 4, Additive = 8 };

// A flag enumeration over 64 bits, with a value of no bit and one of several.
enum class RenderFlags : uint64_t {
  None = 0,
  CastShadow = 1,
  EditorOnly = 2,
  Static = uint64_t{1} << 40,
  Hidden = uint64_t{1} << 63,
  Visible = CastShadow | EditorOnly,
};

constexpr RenderFlags operator|(RenderFlags a, RenderFlags b) {
  return static_cast<RenderFlags>(static_cast<uint64_t>(a) | static_cast<uint64_t>(b));
}

} // namespace game

namespace shapes {
enum class Priority : uint8_t { Low = 2, Normal, High };
} // namespace shapes

// At global scope, by qualified names.
PLATFORM_ENUM_FROM(shapes::Priority, Low, Normal, High)
PLATFORM_ENUM(shapes::Signed64, Neg, Small, Big)
PLATFORM_ENUM(game::BlendMode, Opaque, Translucent, Additive)
PLATFORM_FLAGS(game::RenderFlags, CastShadow, EditorOnly, Static, Hidden)
PLATFORM_SET(TBlendModes, game::BlendMode)
