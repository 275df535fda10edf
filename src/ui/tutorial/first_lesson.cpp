/*
 * Leads the player through the first level in one coroutine: zoom, swipe, then shoot, each step
 * awaited and followed by its milestone. The first two steps read raw input and drive the camera
 * directly, while the third only watches the bullet count. The lesson is saved as done after the
 * third step, not at the end of the level.
 */
#include <algorithm>

#include "adskit/ad_manager.h"
#include "engine/graphics/camera_brain.h"
#include "engine/input/input.h"
#include "engine/storage/store.h"
#include "engine/timing/time.h"
#include "framework/services/service_container.h"
#include "framework/utilities/game_utilities.h"
#include "gameplay/analytics.h"
#include "gameplay/camera/camera_control_button.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/guns/gun_controller.h"
#include "ui/tutorial/tutorial_window.h"

namespace Brokkel::Runtime::UI {
namespace {

constexpr float kOpeningFieldOfView = 60;
constexpr float kZoomSeconds = 0.3f;
constexpr int kShotsToLearn = 10;
// Far enough back that no click seems recent: even at time 0 it lies 99 seconds in the past, well
// over the one second that Shoot_IE tests for.
constexpr double kLongAgo = -99;

/// Looks through the spotlight, which lies over the button.
bool IsPointerOnRightButton() {
  return std::ranges::any_of(Pavok::GameUtilities::GetEventSystemRaycastResults(),
                             [](const Ref<SceneObject>& hit) {
                               const auto* button = hit->Find<CameraControlButton>();
                               return button != nullptr && button->GetDirection() == Direction::Right;
                             });
}

}  // namespace

Routine TutorialWindow::TutLevel1_IE() {
  AdManager::Instance()->HideNormalBanner();
  co_await EndOfFrame();

  ServiceContainer::Scene().Get<GunController>()->SetLockedGun(true);
  Pavok::GameUtilities::GetCamera()->Object().Get<CameraBrain>().SetDefaultBlend(0);
  gameStateController->ChangeState(GameState::SetupCamera);
  ServiceContainer::Scene().Get<CameraController>()->ZoomToValue(kOpeningFieldOfView);

  // The blocked screen keeps the guns and the camera from acting, so the two steps move the camera
  // themselves.
  parts.hanTut->SetActive(false);
  BlockScreen();
  co_await Zoom_IE();
  Analytics::LogMilestone("FTUE_drag_zoom");
  co_await Swipe_IE();
  Analytics::LogMilestone("FTUE_slide_rotate");
  co_await Shoot_IE();
  Analytics::LogMilestone("FTUE_tap_shoot");

  // Saved before the wait for the end, so leaving during the rest of the level still keeps the
  // lesson done.
  SaveStore().SaveBool(SaveKey(1), true);
  parts.content->SetActive(false);
  AdManager::Instance()->ShowNormalBanner();
  co_await WaitForState_IE(GameState::End);
  Analytics::LogMilestone("FTUE_finish_level1");
}

Routine TutorialWindow::Zoom_IE() const {
  const Ref<CameraController> camera = ServiceContainer::Scene().Get<CameraController>();
  parts.zoomVisual->SetActive(true);
  // Adds up only the time with two or more fingers down, so the pinch may be made in several goes:
  // 0.2 seconds, a pause, and a little over 0.1 more end the step. The fingers needn't move, as
  // only their number is tested.
  for (float zoomed = 0; zoomed <= kZoomSeconds;) {
    if (Input::Touches().size() >= 2) {
      zoomed += Time::Delta();
      camera->Zoom(-1);
    }
    // Stands outside the test so that frames without two fingers yield as well; otherwise the loop
    // would spin without ever letting a frame pass.
    co_await EndOfFrame();
  }
  parts.zoomVisual->SetActive(false);
}

Routine TutorialWindow::Swipe_IE() const {
  const Ref<CameraController> camera = ServiceContainer::Scene().Get<CameraController>();
  parts.rotateHint->SetActive(true);
  // The button is tested only at the press. After that the pointer may slide off it, and the
  // camera turns until the release, which ends the step however short the hold was.
  while (!Input::PointerPressed() || !IsPointerOnRightButton()) {
    // Placed again each frame, so the hand follows the button if the layout moves it.
    ShowTutHand(parts.rightControlBtn->Position(), false);
    co_await NextFrame();
  }
  while (Input::PointerHeld()) {
    camera->HandleRotate(CameraController::RotateState::Hold, Direction::Right);
    co_await EndOfFrame();
  }
  parts.rotateHint->SetActive(false);
}

Routine TutorialWindow::Shoot_IE() {
  const Ref<GunController> guns = ServiceContainer::Scene().Get<GunController>();
  ShowShootingHint();
  bool tapHoldDesIsShow = true;
  // Forgets earlier clicks. One less than a second old would start hiding the hint in the first
  // frame.
  lastClickTime = kLongAgo;

  const int maxBullet = guns->CurrentBullet();
  // Shots are counted by the drop in bullets: from 30, the step ends at 20. The gun therefore has
  // to start with at least 10.
  while (maxBullet - guns->CurrentBullet() < kShotsToLearn) {
    if (tapHoldDesIsShow && Time::Now() - lastClickTime < 1) {
      // A click stays recent for many frames; this lets only the first of them start the hiding.
      tapHoldDesIsShow = false;
      Start(WaitToHideTapHoldDes_IE());
    }
    co_await EndOfFrame();
  }
}

}  // namespace Brokkel::Runtime::UI
