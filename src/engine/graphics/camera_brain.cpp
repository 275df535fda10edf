/*
 * Late in each frame, picks the virtual camera of highest priority, blends towards its view and
 * writes the result to the Camera, with the shake put on top. `shown` holds the view without the
 * shake, so a later blend doesn't start from a shaken pose.
 */
#include "engine/graphics/camera_brain.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/timing/ease.h"
#include "engine/timing/time.h"

namespace Engine {
namespace {

constexpr float kShakeSeconds = 0.35f;
constexpr float kShakeDegrees = 0.3f;        ///< For a force of 1. An angle shakes alike at any distance.
constexpr Vec3 kShakeFrequency{71, 53, 37};  ///< Radians a second, about each axis.

VirtualCamera* FindLive() {
  const auto cameras = Roster<VirtualCamera>::All();
  // On equal priority the first in the roster wins.
  return cameras.empty() ? nullptr : std::ranges::max(cameras, {}, &VirtualCamera::Priority);
}

VirtualCamera::View Blend(const VirtualCamera::View& from, const VirtualCamera::View& to, float way) {
  return {glm::mix(from.position, to.position, way), glm::slerp(from.rotation, to.rotation, way),
          glm::mix(from.fieldOfView, to.fieldOfView, way)};
}

}  // namespace

void CameraBrain::AddImpulse(float force) {
  if (force <= ShakeLeft()) return;
  impulseForce = force;
  impulseTime = Time::Now();
}

void CameraBrain::OnLateUpdate() {
  VirtualCamera* next = FindLive();
  if (next == nullptr) return;
  if (next != live.Get()) {
    // The view last shown may itself be halfway through a blend; starting from it avoids a jump.
    blendFrom = shown;
    blendStart = Time::Now();
    // Cuts if there is no live camera to blend from, as on the first run.
    blendSeconds = live ? defaultBlend : 0;
    live = next;
  }
  shown = live->CurrentView();
  const auto blended = float(Time::Now() - blendStart);
  if (blended < blendSeconds)
    shown = Blend(blendFrom, shown, Evaluate(Ease::InOutSine, blended / blendSeconds));

  Object().SetPose(shown.position, shown.rotation * Shake());
  Object().Get<Camera>().SetFieldOfView(shown.fieldOfView);
}

Quat CameraBrain::Shake() const {
  const Vec3 phase = kShakeFrequency * float(Time::Now() - impulseTime);
  return FromEuler(glm::sin(phase) * (ShakeLeft() * kShakeDegrees));
}

float CameraBrain::ShakeLeft() const {
  // Fades as a square: after 0.175 of the 0.35 seconds, left is 0.5 and a force of 2 counts as
  // 0.5.
  const float left = std::max(1 - float(Time::Now() - impulseTime) / kShakeSeconds, 0.0f);
  return impulseForce * left * left;
}

}  // namespace Engine
