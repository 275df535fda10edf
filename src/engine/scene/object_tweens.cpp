/*
 * Builds tweens that read and write an object's local pose through small lambdas. The plain ones
 * hand a getter, a setter and a target value to TweenValue. The punches instead capture a rest
 * pose and add a fading wave to it.
 */
#include "engine/scene/object_tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

Tween TweenLocalAxis(SceneObject& object, int axis, float to, float seconds) {
  // Reads the whole position anew on each step, so tweens of X and Y can run side by side.
  const auto set = [&object, axis](float value) {
    Vec3 position = object.LocalPosition();
    position[axis] = value;
    object.SetLocalPosition(position);
  };
  return TweenValue(
      object, [&object, axis] { return object.LocalPosition()[axis]; }, set, to, seconds);
}

// With vibrato 10, 1 second and elasticity 0.5 there are 10 half waves: `way` 0.05 gives 0.95 of
// the strength, 0.15 gives -0.85 * 0.5 = -0.425, and 1 gives zero.
Vec3 Swing(const Punch& punch, float way) {
  const float swings = std::max(2.0f, std::floor(float(punch.vibrato) * punch.seconds));
  const float wave = std::sin(way * swings * std::numbers::pi_v<float>) * (1 - way);
  return punch.strength * (wave < 0 ? wave * punch.elasticity : wave);
}

}  // namespace

Tween TweenScale(SceneObject& object, Vec3 to, float seconds) {
  return TweenValue(
      object, [&object] { return object.LocalScale(); }, [&object](Vec3 v) { object.SetLocalScale(v); }, to,
      seconds);
}

Tween TweenLocalPosition(SceneObject& object, Vec3 to, float seconds) {
  return TweenValue(
      object, [&object] { return object.LocalPosition(); }, [&object](Vec3 v) { object.SetLocalPosition(v); },
      to, seconds);
}

Tween TweenLocalX(SceneObject& object, float to, float seconds) {
  return TweenLocalAxis(object, 0, to, seconds);
}

Tween TweenLocalY(SceneObject& object, float to, float seconds) {
  return TweenLocalAxis(object, 1, to, seconds);
}

Tween PunchScale(SceneObject& object, const Punch& punch) {
  const auto begin = [&object, punch]() -> Tween::Pose {
    // The rest scale is read when `begin` runs, not when the tween is made.
    return [&object, punch, rest = object.LocalScale()](float way) {
      object.SetLocalScale(rest + Swing(punch, way));
    };
  };
  return Tween(object, punch.seconds, begin).SetEase(Ease::Linear);
}

Tween PunchRotation(SceneObject& object, const Punch& punch) {
  const auto begin = [&object, punch]() -> Tween::Pose {
    return [&object, punch, rest = object.LocalRotation()](float way) {
      // Multiplied on the right, so the swing turns about the object's own axes at rest.
      object.SetLocalRotation(rest * FromEuler(Swing(punch, way)));
    };
  };
  return Tween(object, punch.seconds, begin).SetEase(Ease::Linear);
}

}  // namespace Engine
