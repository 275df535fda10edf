#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Int3 = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// A rectangle from its bottom-left corner.
struct Rect {
  Vec2 min{0};
  Vec2 size{0};

  Vec2 Max() const { return min + size; }
  Vec2 Centre() const { return min + size * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= Max().x && p.y <= Max().y; }
};

/// An axis-aligned box.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  Vec3 Size() const { return max - min; }
  Vec3 Centre() const { return (min + max) * 0.5f; }
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;  ///< Unit length.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Rolls about z, then pitches about x, then yaws about y.
Quat FromEuler(Vec3 degrees);

/// The inverse of FromEuler, each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);

/// The rotation that points +z along `forward` and keeps +y as upright as it can. None for a zero vector.
Quat LookRotation(Vec3 forward);

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
Vec3 NormalizeOrZero(Vec3 v);

}  // namespace Engine
