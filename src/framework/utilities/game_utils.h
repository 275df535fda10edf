#pragma once

#include "framework/utilities/game_utilities.h"

namespace Brokkel::GameUtils {

/// Where an object is on the screen, seen through `camera` or else through the main one.
inline Vec2 GetMrecScreenPos(const SceneObject& transform, Ref<Camera> camera = nullptr) {
  return (camera ? camera : Pavok::GameUtilities::GetCamera())->WorldToScreen(transform.Position());
}

}  // namespace Brokkel::GameUtils
