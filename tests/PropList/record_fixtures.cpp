/*
 * Defines the setters that count and check whole records, and publishes the fields and accessors
 * by which properties reach them.
 */
#include "record_fixtures.h"

#include "platform/rtti/registration.h"

namespace records {

using platform::Exception;

void Transform::SetOrigin(const Vec3& value) {
  // Counted before the check, so refused calls count too: X = 4, then X = -1, leaves OriginWrites
  // at 2 and FOrigin.X at 4.
  ++OriginWrites;
  if (value.X < 0) throw Exception(u"The origin lies at X >= 0");
  FOrigin = value;
}

void Transform::SetPose(Pose value) {
  ++PoseWrites;
  // Throws before the assignment, so FPose is never partly changed.
  if (value.Scale.X == 0 || value.Scale.Y == 0 || value.Scale.Z == 0) throw Exception(u"A scale of 0 is refused");
  FPose = value;
}

// Order matters: the tests expect Y at index 1.
PLATFORM_PUBLISH(Vec3, .Property<&Vec3::X>(u"X").Property<&Vec3::Y>(u"Y").Property<&Vec3::Z>(u"Z"))

PLATFORM_PUBLISH(Pose, .Property<&Pose::Position>(u"Position").Property<&Pose::Scale>(u"Scale"))

PLATFORM_PUBLISH(Transform,
                 .Property<&Transform::GetOrigin, &Transform::SetOrigin>(u"Origin")
                 .Property<&Transform::GetPose, &Transform::SetPose>(u"Pose")
                 .Property<&Transform::Offset>(u"Offset")
                 .Property<&Transform::Layer>(u"Layer"))

PLATFORM_PUBLISH(Marker, .Property<&Marker::GetAt>(u"At"))

PLATFORM_PUBLISH(TEntity,
                 .Property<&TEntity::FTransform>(u"Transform")
                 .Property<&TEntity::GetCopy, &TEntity::SetCopy>(u"Copy"))

} // namespace records
