/*
 * Publishes the two records and the scene under the names that JSON uses, and holds the setter
 * through which a material can be refused. Anchor is published with a getter alone, which makes it
 * read-only.
 */
#include "scene.h"

#include "platform/rtti/registration.h"

namespace jsonscene {

void TScene::SetMaterial(const Material& value) {
  // Counted before the check, so a refused call raises MaterialWrites too, while FMaterial keeps
  // its old value.
  ++MaterialWrites;
  if (value.Name == u"lead") throw platform::Exception(u"Lead is no material for a scene");
  FMaterial = value;
}

PLATFORM_PUBLISH(Vec3, .Property<&Vec3::X>(u"X").Property<&Vec3::Y>(u"Y").Property<&Vec3::Z>(u"Z"))

PLATFORM_PUBLISH(Material,
                 .Property<&Material::Name>(u"Name")
                 .Property<&Material::Blend>(u"Blend")
                 .Property<&Material::Layer>(u"Layer").Range(0, 10).Description(u"Drawn above lower layers.")
                 .Property<&Material::Tint>(u"Tint"))

PLATFORM_PUBLISH(TScene,
                 .Property<&TScene::FOrigin>(u"Origin").Description(u"Where the scene starts.")
                 .Property<&TScene::FLevel>(u"Level")
                 .Property<&TScene::FWeight>(u"Weight").Range(0, 100)
                 .Property<&TScene::FIcons>(u"Icons")
                 .Property<&TScene::GetMaterial, &TScene::SetMaterial>(u"Material")
                 .Property<&TScene::GetAnchor>(u"Anchor"))

} // namespace jsonscene
