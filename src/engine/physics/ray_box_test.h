#pragma once

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_types.h"

namespace Engine {

/// Tests boxes against a ray whose length shrinks as nearer hits are found: where the ray enters and leaves
/// the box along each axis, the near side and the far side chosen once by the way the ray points. A ray
/// meets some thirty boxes on its way to what it hits, so what a test costs counts.
class RayBoxTest {
 public:
  RayBoxTest(const btVector3& origin, const btVector3& direction, const float& distance)
      : origin(origin), direction(direction), distance(distance) {
    for (int axis = 0; axis < 3; ++axis) {
      const float way = direction[axis];
      inverse[axis] = 1 / (std::abs(way) < kTiny ? kTiny : way);
      turned[axis] = inverse[axis] < 0;
    }
  }

  struct Stretch {
    float enter;
    float leave;  ///< The ray meets the box where this is no less than `enter`.
  };
  /// Where the ray is within the box, of its length.
  Stretch Across(const btVector3& min, const btVector3& max) const {
    const btVector3* sides[2] = {&min, &max};
    Stretch stretch{0, distance};
    for (int axis = 0; axis < 3; ++axis) {
      stretch.enter = std::max(stretch.enter, ((*sides[turned[axis]])[axis] - origin[axis]) * inverse[axis]);
      stretch.leave =
          std::min(stretch.leave, ((*sides[1 - turned[axis]])[axis] - origin[axis]) * inverse[axis]);
    }
    return stretch;
  }

  bool Meets(const btVector3& min, const btVector3& max) const {
    const Stretch stretch = Across(min, max);
    return stretch.enter <= stretch.leave;
  }

  const btVector3& Origin() const { return origin; }
  const btVector3& Direction() const { return direction; }
  const btVector3& Inverse() const { return inverse; }
  float Distance() const { return distance; }

  /// Of a ray's direction, under which it counts as running square to an axis.
  static constexpr float kTiny = 1e-12f;

 private:
  btVector3 origin;
  btVector3 direction;
  btVector3 inverse;
  int turned[3];  ///< 1 where the ray runs towards the low side, which it then meets last.
  const float& distance;
};

}  // namespace Engine
