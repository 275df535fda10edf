/*
 * Fills the View block for the world, for close-ups and for the screen, and tests boxes against
 * what a matrix shows. The two camera views share Through and differ in their light; only OfWorld
 * adds a haze plane.
 */
#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/scene/scene_object.h"

namespace Engine::Render {
namespace {

constexpr Vec3 kOverTheShoulder{-0.45f, 0.7f, -0.55f};

View Through(const Camera& camera, const Environment::Settings& environment) {
  const SceneObject& pose = camera.Object();
  // Dividing by its scales makes right and up reach the picture's edge at distance 1. In a
  // perspective 60 degrees high, projection[1][1] is 1.73 and up is 0.58 long.
  const Mat4 projection = camera.Projection();
  return {.worldToClip = projection * camera.WorldToView(),
          .eye = Vec4(pose.Position(), 1),
          .forward = Vec4(pose.Forward(), 0),
          .right = Vec4(pose.Right() / projection[0][0], 0),
          .up = Vec4(pose.Up() / projection[1][1], 0),
          .toSun = Vec4(-NormalizeOrZero(environment.sunDirection), 0),
          .sun = environment.sun,
          .fill = environment.fill,
          .haze = environment.haze,
          .zenith = environment.zenith};
}

}  // namespace

View View::OfWorld(const Camera& camera, const Environment::Settings& environment) {
  View view = Through(camera, environment);
  const float depthOfEye = glm::dot(view.forward, view.eye);
  // The dot product with a point gives 0 at hazeStart and 1 at hazeEnd: from 20 to 100, a depth of
  // 60 gives 0.5. The minimum avoids a division by zero.
  view.hazePlane = Vec4(Vec3(view.forward), -depthOfEye - environment.hazeStart) /
                   std::max(environment.hazeEnd - environment.hazeStart, 0.001f);
  return view;
}

View View::OfCloseUp(const Camera& camera) {
  // Sunlight runs away from its source, hence the minus, which Through undoes for toSun.
  return Through(camera, {.sunDirection = camera.Object().TransformDirection(-kOverTheShoulder)});
}

View View::OfScreen(Vec2 size) {
  return {.worldToClip = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f)};
}

bool MayBeSeen(const Bounds& box, const Mat4& localToClip) {
  const Mat4 rows = glm::transpose(localToClip);
  const Vec4 centre(box.Centre(), 1);
  const Vec3 half = box.Size() * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (const Vec4 plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
      // The second term is the box's reach towards the plane. Under an identity matrix, a unit box
      // at x = 2 gives 1 - 2 + 0.5 = -0.5 and is out; at x = 1.4 it gives 0.1 and stays.
      if (glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) < 0) return false;
    }
  }
  return true;
}

}  // namespace Engine::Render
