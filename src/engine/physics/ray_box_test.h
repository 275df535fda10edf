#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/physics/bullet_types.h"

namespace Engine {

/// Tests boxes against a ray whose length shrinks as nearer hits are found: where the ray enters and leaves
/// the box along each axis, all three axes in one go. A ray meets some twenty boxes on its way to what it
/// hits, so what a test costs counts.
class RayBoxTest {
 public:
  RayBoxTest(const btVector3& origin, const btVector3& direction, const float& distance)
      : origin(origin), direction(direction), distance(distance) {
    for (int axis = 0; axis < 3; ++axis) {
      const float way = direction[axis];
      inverse[axis] = 1 / (std::abs(way) < kTiny ? kTiny : way);
    }
    start = LanesOf(origin);
    across = LanesOf(inverse);
    turned = across < 0;
  }

  struct Stretch {
    float enter;
    float leave;  ///< The ray meets the box where this is no less than `enter`.
  };
  /// Where the ray is within the box, of its length.
  Stretch Across(const btVector3& min, const btVector3& max) const {
    // All three axes at once.
    const Lanes low = (LanesOf(min) - start) * across;
    const Lanes high = (LanesOf(max) - start) * across;
    const Lanes enter = turned ? high : low;
    const Lanes leave = turned ? low : high;
    return {std::max(std::max(enter[0], enter[1]), std::max(enter[2], 0.0f)),
            std::min(std::min(leave[0], leave[1]), std::min(leave[2], distance))};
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
  /// Four floats that the compiler works on together; the fourth is kept at zero.
  using Lanes = float __attribute__((vector_size(16)));
  using Mask = int __attribute__((vector_size(16)));
  static Lanes LanesOf(const btVector3& v) {
    static_assert(sizeof(btVector3) == sizeof(Lanes));
    Lanes lanes;
    std::memcpy(&lanes, &v, sizeof lanes);
    // Bullet leaves the fourth float as it was, which might be slow to work on.
    return std::bit_cast<Lanes>(std::bit_cast<Mask>(lanes) & Mask{-1, -1, -1, 0});
  }

  btVector3 inverse;
  Lanes start;
  Lanes across;  ///< The inverse of the direction.
  /// All bits set where the ray runs towards the low side, which it then meets last.
  Mask turned;
  const float& distance;
};

}  // namespace Engine
