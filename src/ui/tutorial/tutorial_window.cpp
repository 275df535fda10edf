/*
 * Starts the lesson that belongs to the current level, or switches the window off when the level
 * has none or its lesson is already saved as learnt. It also holds the steps that the lesson
 * routines share: spotlight, hand, hints and waits. The first frame fetches the services and picks
 * the lesson; after that each update notes presses and aims the spotlight again while a target is
 * set.
 */
#include "ui/tutorial/tutorial_window.h"

#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/storage/store.h"
#include "engine/timing/time.h"
#include "framework/services/service_container.h"
#include "framework/utilities/game_utilities.h"

namespace Brokkel::Runtime::UI {
namespace {

constexpr int kLastLesson = 3;
constexpr float kHintSeconds = 3;

}  // namespace

std::string TutorialWindow::SaveKey(int level) {
  return fmt::format("Tutorial {} Complete", level);
}

float TutorialWindow::GetRotateEuler(const SceneObject& transform) {
  const float yaw = ToEuler(transform.LocalRotation()).y;
  // A yaw of 350 becomes -10, while exactly 180 stays 180.
  return yaw > 180 ? yaw - 360 : yaw;
}

void TutorialWindow::OnFirstFrame() {
  gameStateController = ServiceContainer::Scene().Get<IGameStateController>();
  TutorialHandle(ServiceContainer::Global().Get<ILevelSupplier>()->LevelId());
}

void TutorialWindow::OnUpdate() {
  if (Input::PointerPressed()) lastClickTime = Time::Now();
  // A button moves when the screen is resized, and outside the hole it could not be pressed.
  if (spotlit) Spotlight(*spotlit, spotlightSize);
}

void TutorialWindow::TutorialHandle(int level) {
  if (level > kLastLesson || SaveStore().LoadBool(SaveKey(level))) {
    Object().SetActive(false);
    return;
  }

  parts.content->SetActive(true);
  // A level can be won in mid-lesson, and the windows that follow must not be covered.
  gameStateController->OnStateChange().Subscribe(*this, [this](GameState state) {
    if (state == GameState::End) parts.content->SetActive(false);
  });

  if (level == 1) TutorialLevel1();
  if (level == 2) TutorialLevel2();
  if (level == 3) TutorialLevel3();
}

void TutorialWindow::ShowTutHand(Vec3 pos, bool isLocal) const {
  parts.hanTut->SetActive(true);
  if (isLocal) {
    parts.hanTut->SetLocalPosition(pos);
  } else {
    parts.hanTut->SetPosition(pos);
  }
}

void TutorialWindow::BlockScreen() const {
  // A hole of no size leaves nothing to touch. Clear the spotlight first: while a target is set,
  // OnUpdate opens the hole again.
  parts.unmaskController->SetBlackScreen(false).Follow(Vec3(0), Vec2(0));
}

void TutorialWindow::Spotlight(const SceneObject& target, Vec2 size) {
  // Remembering the target is what makes OnUpdate repeat this call, until ClearSpotlight forgets
  // it.
  spotlit = target;
  spotlightSize = size;
  parts.unmaskController->SetBlackScreen(true).Follow(target.Position(), size);
  ShowTutHand(target.Position(), false);
}

void TutorialWindow::ClearSpotlight() {
  spotlit = nullptr;
  parts.unmaskController->Hide();
  parts.hanTut->SetActive(false);
}

void TutorialWindow::ShowShootingHint() {
  ClearSpotlight();
  // Comes after the clearing, which hides the hand.
  ShowTutHand(Vec3(0), true);
  parts.tapHoldTxt->SetActive(true);
}

Routine TutorialWindow::WaitToHideTapHoldDes_IE() const {
  co_await Pavok::GameUtilities::GetWait(kHintSeconds);
  parts.tapHoldTxt->SetActive(false);
}

// Looks once a frame, and ends without waiting if the state is already there.
Routine TutorialWindow::WaitForState_IE(GameState state) const {
  while (gameStateController->GetGameState() != state) co_await NextFrame();
}

}  // namespace Brokkel::Runtime::UI
