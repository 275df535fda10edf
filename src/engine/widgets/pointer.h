#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

/// A component that hears of fingers. A press goes from the topmost ray target under it up to the nearest
/// object with a handler, and there to every handler. An object follows one finger at a time.
class PointerHandler : public Component {
 public:
  virtual void OnPointerDown() {}
  /// Follows every OnPointerDown: wherever the finger lifts, when it is cancelled, even on an inactive
  /// object.
  virtual void OnPointerUp() {}
  /// After OnPointerUp, if the finger lifted over the object that it pressed.
  virtual void OnPointerClick() {}
};

namespace Pointer {

/// The objects of all ray targets at a screen point, on every canvas, topmost first.
std::vector<Ref<SceneObject>> Raycast(Vec2 screenPoint);

/// The frame's step that hands this frame's presses and releases to the handlers.
void Dispatch();

}  // namespace Pointer
}  // namespace Engine
