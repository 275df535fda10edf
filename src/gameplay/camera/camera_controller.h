#pragma once

#include "core/enums.h"
#include "core/interfaces/level.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

namespace Brokkel::Runtime {

/// Takes the view from the preview to play, and then orbits the building. Its object is the pivot of the
/// orbit.
class CameraController final : public Component {
 public:
  enum class RotateState { Auto, Hold };

  struct Parts {
    Ref<SceneObject> previewCamera;
    Ref<VirtualCamera> gameplayCamera;  ///< Follows the pivot.
  };

  /// A range is its minimum and its maximum.
  struct Settings {
    Vec2 heightRange{1, 40};           ///< Units above the pivot.
    Vec2 distanceRange{10, 150};       ///< Units. Nothing limits the distance yet.
    Vec2 fieldOfViewRange{37, 54};     ///< Degrees.
    float rotateSpeed = 200;           ///< Degrees a second, for a swipe.
    float verticalSpeed = 30;          ///< Units a second, for a swipe.
    float zoomSpeed = 100;             ///< Degrees of field of view a second.
    float autoRotateSpeed = 7;         ///< Degrees a second, left alone.
    float holdRotateSpeed = 80;        ///< Degrees a second, with a rotate button held.
    float changeRotateSpeedScale = 2;  ///< The share of the gap to the wanted speed that a second closes.
    float shortestSwipe = 10;          ///< Pixels in a frame; a shorter one does nothing.
    float shortestPinch = 1;           ///< Pixels by which the fingers' distance changes in a frame.
  };

  CameraController(Parts parts, Settings settings) : parts(parts), settings(settings) {}

  /// Eases the orbit's speed towards that of `state`, and turns for one frame.
  void HandleRotate(RotateState state, Direction towards);

  /// Zooms for one frame: in for -1, out for +1.
  void Zoom(float direct);
  /// Held to the field of view's range.
  void ZoomToValue(float fieldOfView);

  /// One frame of a swipe of so many pixels. A short one does nothing.
  void HorizontalHandle(float deltaX);
  void VerticalHandle(float deltaY);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Routine SetupCamera_IE();
  void HandlePinch(const Touch& first, const Touch& second);
  void HandleTouch(const Touch& touch);
  void ResetRotateState();
  void Turn(float degrees);

  Parts parts;
  Settings settings;
  Direction direction = Direction::Right;
  RotateState rotateState = RotateState::Auto;
  float currentRotateSpeed = 0;
  float lastDistance = 0;  ///< Pixels between the fingers, a frame ago.
  bool isClickControlButton = false;

  Ref<IGameStateController> gameStateController;
};

}  // namespace Brokkel::Runtime
