// The publishing blocks of the editor's model: one line per member and nothing else.
#include "editor_model.h"

#include "platform/rtti/registration.h"

namespace render {
// The four channels share one packed Rgba, so each is published as a getter and setter pair. A
// setter replaces its own byte only: Green set to 128 turns 0xFFFFFFFF into 0xFF80FFFF.
PLATFORM_PUBLISH(Color,
  .Property<&Red, &SetRed>(u"Red")
  .Property<&Green, &SetGreen>(u"Green")
  .Property<&Blue, &SetBlue>(u"Blue")
  .Property<&Alpha, &SetAlpha>(u"Alpha"))
} // namespace render

namespace editor {
// Paths use the published names, not the C++ ones: Entity's Place is published as Transform, so
// Player.Transform.Position.Y reaches Player.Place.Position.Y.
PLATFORM_PUBLISH(Vec3,
  .Property<&Vec3::X>(u"X")
  .Property<&Vec3::Y>(u"Y")
  .Property<&Vec3::Z>(u"Z"))

PLATFORM_PUBLISH(Transform,
  .Property<&Transform::Position>(u"Position")
  .Property<&Transform::Rotation>(u"Rotation")
  .Property<&Transform::Scale>(u"Scale"))

PLATFORM_PUBLISH(Material,
  .Property<&Material::Shader>(u"Shader")
  .Property<&Material::Blend>(u"Blend")
  .Property<&Material::Tint>(u"Tint"))

PLATFORM_PUBLISH(Entity,
  .Property<&Entity::Name>(u"Name")
  .Property<&Entity::Place>(u"Transform")
  .Property<&Entity::Look>(u"Material")
  .Property<&Entity::Flags>(u"Flags"))

PLATFORM_PUBLISH(TScene,
  .Property<&TScene::Player>(u"Player")
  .Property<&TScene::Lamp>(u"Lamp"))
} // namespace editor
