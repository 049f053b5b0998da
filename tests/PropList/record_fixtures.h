#pragma once
// Plain structs and classes published from outside as records: no base class, no macro in
// their bodies. Their blocks are in record_fixtures.cpp; PLATFORM_RECORD lets this file's
// users find them.

#include <cstdint>

#include "platform/objects/object.h"
#include "platform/rtti/type_declarations.h"

namespace records {

struct Vec3 {
  double X = 0;
  double Y = 0;
  double Z = 0;
};
PLATFORM_RECORD(Vec3)

// A record of records: two vectors held by value.
struct Pose {
  Vec3 Position;
  Vec3 Scale{1, 1, 1};
};
PLATFORM_RECORD(Pose)

// Records reached through getters and setters that count their calls; SetOrigin refuses a
// negative X, SetPose a scale of 0 on any axis.
class Transform {
public:
  const Vec3& GetOrigin() const { return FOrigin; }
  void SetOrigin(const Vec3& value);
  Pose GetPose() const { return FPose; }
  void SetPose(Pose value);

  Vec3 Offset;              // a record field
  int32_t Layer = 0;        // a plain field
  int32_t OriginWrites = 0; // calls of SetOrigin
  int32_t PoseWrites = 0;   // calls of SetPose

private:
  Vec3 FOrigin;
  Pose FPose;
};
PLATFORM_RECORD(Transform)

// A record reached read-only through a getter.
class Marker {
public:
  Vec3 GetAt() const { return FAt; }
  Vec3 FAt{1, 2, 3};
};
PLATFORM_RECORD(Marker)

// An object whose properties hold records, as a sub-object would.
class TEntity : public platform::TPersistent {
  PLATFORM_CLASS(TEntity, platform::TPersistent)
public:
  Transform FTransform;
  Transform GetCopy() const { return FTransform; }
  void SetCopy(Transform value) {
    FTransform = value;
    ++CopyWrites;
  }
  int32_t CopyWrites = 0;
};

} // namespace records
