/*
 * Lays rings of points around the muzzle in the gun's local x and y plane and converts them to
 * world points.
 */
#include "gameplay/guns/gun.h"

#include <cmath>

namespace Brokkel::Runtime {

std::vector<Vec3> Gun::BulletSpawnCoords(int total, float radius) const {
  std::vector<Vec3> points;
  // The total is checked only between rings: 5 gives 1 + 3 + 5 = 9 points, and 0 gives none.
  for (int ring = 0; std::ssize(points) < total; ++ring) {
    const int count = 2 * ring + 1;
    for (int i = 0; i < count; ++i) {
      const float angle = glm::radians(360.0f * float(i) / float(count));
      const Vec3 offset = Vec3(std::sin(angle), std::cos(angle), 0) * (float(ring) * radius);
      points.push_back(Object().TransformPoint(bulletSpawn->LocalPosition() + offset));
    }
  }
  return points;
}

}  // namespace Brokkel::Runtime
