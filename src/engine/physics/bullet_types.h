#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/base/math.h"

// Private to the physics, like every header that includes this one.
namespace Engine {

inline btVector3 ToBullet(Vec3 v) {
  return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w).normalized(),
                     ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace Engine
