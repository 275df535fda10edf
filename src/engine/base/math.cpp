/*
 * Turns Euler angles, quaternions and directions into one another, with NormalizeOrZero catching
 * vectors too short to divide by.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the sine just past 1, where asin gives NaN.
  const float sinPitch = std::clamp(-m[2].y, -1.0f, 1.0f);
  // Looking straight up or down, yaw and roll turn about one axis: call all of it yaw.
  const bool vertical = std::abs(sinPitch) > 0.999999f;
  const Vec3 radians{std::asin(sinPitch), vertical ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z),
                     vertical ? 0.0f : std::atan2(m[0].y, m[1].y)};
  // Brings negative angles into range: -90 becomes 270.
  return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

Quat LookRotation(Vec3 forward) {
  const Vec3 z = NormalizeOrZero(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = NormalizeOrZero(glm::cross(kUp, z));
  // Straight up or down, the cross product is zero. With kRight as x, looking up turns +y to
  // -kForward.
  if (x == Vec3(0)) x = kRight;
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vec3 NormalizeOrZero(Vec3 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vec3(0);
}

}  // namespace Engine
