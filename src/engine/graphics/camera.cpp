/*
 * Maps points between the world and the screen, builds the view and projection matrices and
 * gathers what to draw. The point conversions and Projection all take the size of the view from
 * HalfView, so they agree on what fills the screen.
 */
#include "engine/graphics/camera.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"

namespace Engine {

Camera* Camera::Main() {
  for (Camera* camera : Roster<Camera>::All()) {
    if (camera->settings.isMain) return camera;
  }
  return nullptr;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  const Vec3 view = glm::conjugate(Object().Rotation()) * (world - Object().Position());
  const Vec2 half = HalfView(view.z);
  // At depth 0 a perspective view has no size, so the point is put at the centre instead of
  // dividing by zero.
  const Vec2 offset = half.y != 0 ? Vec2(view) / half : Vec2(0);
  return {(offset + 1.0f) * 0.5f * Screen::Size(), view.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  const Vec2 offset = Vec2(screen) / Screen::Size() * 2.0f - 1.0f;
  return Object().Position() + Object().Rotation() * Vec3(offset * HalfView(screen.z), screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 origin = ScreenToWorld({screen, settings.nearPlane});
  return {origin, glm::normalize(ScreenToWorld({screen, settings.farPlane}) - origin)};
}

Mat4 Camera::WorldToView() const {
  // The translation applies first, then the inverse rotation.
  return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::Projection() const {
  const Vec2 half = HalfView(settings.nearPlane);
  const auto project = settings.orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
  return project(-half.x, half.x, -half.y, half.y, settings.nearPlane, settings.farPlane);
}

void Camera::Collect(DrawList& list) const {
  // A subject that was destroyed reads as empty, and the layers count again.
  if (subject) {
    subject->Draw(*this, list);
    return;
  }
  for (const Visual* visual : Roster<Visual>::All()) {
    if ((settings.layers & MaskOf(visual->Object().Layer())) != 0) visual->Draw(*this, list);
  }
}

Vec2 Camera::HalfView(float depth) const {
  // At 60 degrees and depth 10, half the height is 10 * tan(30), about 5.77; a 1600 by 900 screen
  // makes half the width about 10.26.
  const float height = settings.orthographic ? settings.orthographicSize
                                             : depth * std::tan(glm::radians(settings.fieldOfView) / 2);
  return {height * Screen::Size().x / Screen::Size().y, height};
}

}  // namespace Engine
