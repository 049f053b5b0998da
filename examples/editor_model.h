#pragma once
// A level editor's model as it stands: plain structs held by value, a std::string name, an
// enumeration, 64 bits of flags, and a colour of a rendering library that the editor cannot
// change. The structs have no base class and no macro inside; editor_model_blocks.cpp
// publishes them from outside, and the PLATFORM_RECORD lines let other files find those blocks.

#include <cstdint>
#include <string>

#include "platform/objects/component.h"
#include "platform/rtti/type_declarations.h"

// A rendering library's header: a packed colour and the functions that read and write it.
namespace render {

struct Color {
  uint32_t Rgba = 0xFFFFFFFFu;
};
inline uint8_t Channel(const Color& c, int shift) { return static_cast<uint8_t>(c.Rgba >> shift); }
inline void SetChannel(Color& c, int shift, uint8_t v) {
  c.Rgba = (c.Rgba & ~(0xFFu << shift)) | (uint32_t{v} << shift);
}
inline uint8_t Red(const Color& c) { return Channel(c, 24); }
inline uint8_t Green(const Color& c) { return Channel(c, 16); }
inline uint8_t Blue(const Color& c) { return Channel(c, 8); }
inline uint8_t Alpha(const Color& c) { return Channel(c, 0); }
inline void SetRed(Color& c, uint8_t v) { SetChannel(c, 24, v); }
inline void SetGreen(Color& c, uint8_t v) { SetChannel(c, 16, v); }
inline void SetBlue(Color& c, uint8_t v) { SetChannel(c, 8, v); }
inline void SetAlpha(Color& c, uint8_t v) { SetChannel(c, 0, v); }

} // namespace render

// Declared by the editor, inside the library's namespace.
namespace render {
PLATFORM_RECORD(Color)
}

// The editor's own model.
namespace editor {

struct Vec3 {
  float X = 0;
  float Y = 0;
  float Z = 0;
};

struct Transform {
  Vec3 Position;
  Vec3 Rotation;
  Vec3 Scale{1, 1, 1};
};
PLATFORM_RECORD(Vec3)
PLATFORM_RECORD(Transform)

enum class BlendMode : uint8_t { Opaque, Masked, Translucent, Additive };
PLATFORM_ENUM(BlendMode, Opaque, Masked, Translucent, Additive)

struct Material {
  std::string Shader = "standard";
  BlendMode Blend = BlendMode::Opaque;
  render::Color Tint;
};
PLATFORM_RECORD(Material)

// What the editor and the renderer do with an entity: one bit each, over 64 bits.
enum class EntityFlags : uint64_t {
  None = 0,
  CastShadow = 1ull << 0,
  ReceiveShadow = 1ull << 1,
  Static = 1ull << 2,
  EditorOnly = 1ull << 40,
  Locked = 1ull << 63,
};
PLATFORM_FLAGS(EntityFlags, CastShadow, ReceiveShadow, Static, EditorOnly, Locked)

struct Entity {
  std::string Name;
  Transform Place;
  Material Look;
  EntityFlags Flags = EntityFlags::CastShadow;
};
PLATFORM_RECORD(Entity)

// The document the editor saves: a component holding its entities by value.
class TScene : public platform::TComponent {
  PLATFORM_CLASS(TScene, platform::TComponent)
public:
  using TComponent::TComponent;
  Entity Player;
  Entity Lamp;
};

} // namespace editor
