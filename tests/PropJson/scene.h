#pragma once
// A scene of plain records held by value, for the JSON tests of records and of the schema: a
// record field, a record of records behind a getter and setter, a read-only record, and
// properties with declared ranges and descriptions. scene.cpp holds the blocks.

#include <cstdint>

#include "platform/objects/object.h"
#include "platform/rtti/type_declarations.h"
#include "platform/text/text.h"
#include "support/test_types.h"

namespace jsonscene {

PLATFORM_DEFINE_ENUM(TBlend, uint8_t, bmOpaque, bmAdd, bmMultiply)

struct Vec3 {
  double X = 0;
  double Y = 0;
  double Z = 0;
};
PLATFORM_RECORD(Vec3)

// Layer takes 0 to 10; Tint is a record inside the record.
struct Material {
  platform::String Name = u"plain";
  TBlend Blend = bmOpaque;
  int32_t Layer = 0;
  Vec3 Tint{1, 1, 1};
};
PLATFORM_RECORD(Material)

// Origin is a record field, Material a record behind a getter and a setter that counts its
// calls and refuses the name "lead", Anchor a record behind a getter alone.
class TScene : public platform::TPersistent {
  PLATFORM_CLASS(TScene, platform::TPersistent)
public:
  Material GetMaterial() const { return FMaterial; }
  void SetMaterial(const Material& value);
  Vec3 GetAnchor() const { return FAnchor; }

  Vec3 FOrigin;
  uint8_t FLevel = 3;
  double FWeight = 1;
  fixtures::TBorderIcons FIcons{fixtures::biSystemMenu};
  Material FMaterial;
  Vec3 FAnchor{1, 2, 3};
  int32_t MaterialWrites = 0;
};

} // namespace jsonscene
