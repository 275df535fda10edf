/*
 * Orbits the building by turning the pivot, and zooms by changing the gameplay camera's field of
 * view. The SetupCamera state switches the preview camera off and starts a routine that waits for
 * the blend and then moves the game to Playing. From then on each frame turns the pivot with the
 * rotate state left by the frame before, and afterwards reads the touches to set that state for
 * the next.
 */
#include "gameplay/camera/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/graphics/camera_brain.h"
#include "engine/timing/time.h"
#include "framework/services/service_container.h"
#include "framework/utilities/game_utilities.h"
#include "gameplay/camera/camera_control_button.h"

namespace Brokkel::Runtime {
namespace {

namespace GameUtilities = Pavok::GameUtilities;

}  // namespace

void CameraController::HandleRotate(RotateState state, Direction towards) {
  const float wanted = state == RotateState::Hold ? settings.holdRotateSpeed : settings.autoRotateSpeed;
  // The clamp keeps a long frame from overshooting the wanted speed. With a scale of 2, a frame of
  // 0.1 s closes a fifth of the gap, and one of 0.5 s or more closes it all.
  const float closing = std::clamp(Time::Delta() * settings.changeRotateSpeedScale, 0.0f, 1.0f);
  currentRotateSpeed += (wanted - currentRotateSpeed) * closing;
  Turn((towards == Direction::Right ? -currentRotateSpeed : currentRotateSpeed) * Time::Delta());
}

void CameraController::Zoom(float direct) {
  ZoomToValue(parts.gameplayCamera->FieldOfView() + Time::Delta() * direct * settings.zoomSpeed);
}

void CameraController::ZoomToValue(float fieldOfView) {
  parts.gameplayCamera->SetFieldOfView(
      std::clamp(fieldOfView, settings.fieldOfViewRange.x, settings.fieldOfViewRange.y));
}

// Only the sign of the swipe counts once it is long enough: at 200 degrees a second, a frame of
// 0.02 s turns by 4 degrees for 15 pixels as for 50.
void CameraController::HorizontalHandle(float deltaX) {
  if (std::abs(deltaX) < settings.shortestSwipe) return;
  Turn(std::copysign(settings.rotateSpeed, deltaX) * Time::Delta());
}

void CameraController::VerticalHandle(float deltaY) {
  if (std::abs(deltaY) < settings.shortestSwipe) return;
  Vec3 offset = parts.gameplayCamera->FollowOffset();
  // A positive deltaY lowers the camera and a negative one raises it.
  offset.y -= std::copysign(settings.verticalSpeed, deltaY) * Time::Delta();
  offset.y = std::clamp(offset.y, settings.heightRange.x, settings.heightRange.y);
  parts.gameplayCamera->SetFollowOffset(offset);
}

void CameraController::OnCreate() {
  gameStateController = ServiceContainer::Scene().Get<IGameStateController>();
  // Starts at the idle speed, so that the orbit doesn't have to ease up from zero.
  currentRotateSpeed = settings.autoRotateSpeed;
  gameStateController->OnStateChange().Subscribe(*this, [this](GameState state) {
    if (state != GameState::SetupCamera) return;
    parts.previewCamera->SetActive(false);
    Start(SetupCamera_IE());
  });
}

void CameraController::OnUpdate() {
  if (gameStateController->GetGameState() != GameState::Playing) return;
  HandleRotate(rotateState, direction);

  const std::span<const Touch> touches = Input::Touches();
  if (touches.empty()) {
    ResetRotateState();
  } else if (touches.size() == 1) {
    HandleTouch(touches[0]);
  } else {
    HandlePinch(touches[0], touches[1]);
  }
}

Routine CameraController::SetupCamera_IE() {
  // Waits as long as the brain's default blend, so touches don't act on the camera before that
  // time is over.
  const float blendSeconds = GameUtilities::GetCamera()->Object().Get<CameraBrain>().DefaultBlend();
  co_await GameUtilities::GetWait(blendSeconds);
  gameStateController->ChangeState(GameState::Playing);
}

void CameraController::HandlePinch(const Touch& first, const Touch& second) {
  if (GameUtilities::IsPointerOverUIElement()) return;
  // A second finger ends a held rotate button, and the orbit eases back to its idle speed.
  ResetRotateState();

  const float distance = glm::distance(first.position, second.position);
  // When the second finger has just landed, lastDistance may belong to an earlier pinch, so that
  // frame only records the distance. Later, going from 200 to 210 pixels passes the threshold and
  // zooms in.
  if (second.phase != TouchPhase::Began && std::abs(distance - lastDistance) > settings.shortestPinch) {
    Zoom(distance > lastDistance ? -1 : 1);
  }
  lastDistance = distance;
}

// A hold takes two steps: Began remembers the button and its direction, and a later Stationary
// touch switches to Hold.
void CameraController::HandleTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    const auto hits = GameUtilities::GetEventSystemRaycastResults();
    // Only the front hit is asked, so a button covered by something else doesn't react.
    const auto* button = hits.empty() ? nullptr : hits.front()->Find<CameraControlButton>();
    if (button == nullptr) return;
    isClickControlButton = true;
    direction = button->GetDirection();
  } else if (touch.phase == TouchPhase::Stationary) {
    if (isClickControlButton) rotateState = RotateState::Hold;
  } else if (!touch.IsDown()) {
    ResetRotateState();
  }
}

void CameraController::ResetRotateState() {
  rotateState = RotateState::Auto;
  isClickControlButton = false;
}

void CameraController::Turn(float degrees) {
  // Only the yaw is carried over. Pitch and roll are written as zero, which keeps the pivot
  // upright.
  Object().SetRotation(FromEuler({0, ToEuler(Object().LocalRotation()).y + degrees, 0}));
}

}  // namespace Brokkel::Runtime
