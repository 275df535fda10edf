#pragma once

#include "engine/scene/scene_object.h"
#include "engine/timing/tween.h"

// Tweens of an object's local pose. The object is their target.
namespace Engine {

Tween TweenScale(SceneObject& object, Vec3 to, float seconds);
Tween TweenLocalPosition(SceneObject& object, Vec3 to, float seconds);
Tween TweenLocalX(SceneObject& object, float to, float seconds);
Tween TweenLocalY(SceneObject& object, float to, float seconds);

/// A knock that swings to and fro, dies away and leaves the object as it was.
struct Punch {
  Vec3 strength{0};  ///< Added to the scale, or to the angles in degrees.
  float seconds = 1;
  int vibrato = 10;      ///< Swings a second.
  float elasticity = 1;  ///< How far it swings back past the start, 0 to 1.
};

Tween PunchScale(SceneObject& object, const Punch& punch);
Tween PunchRotation(SceneObject& object, const Punch& punch);

}  // namespace Engine
