/*
 * Runs the lessons of the second and third levels as coroutines that wait for gold, clicks,
 * bullets and game states. The second teaches upgrading, starting and shooting in turn. The third
 * watches for an upgrade on the side, while its main path leads from a locked rocket launcher to
 * the swap button. Both save their key before they wait for the level to end.
 */
#include <algorithm>

#include "engine/input/input.h"
#include "engine/storage/store.h"
#include "engine/timing/time.h"
#include "engine/widgets/widget_tweens.h"
#include "framework/services/service_container.h"
#include "framework/utilities/game_utilities.h"
#include "gameplay/analytics.h"
#include "gameplay/guns/gun_controller.h"
#include "ui/common/button_extension.h"
#include "ui/common/until_inactive.h"
#include "ui/tutorial/tutorial_window.h"

namespace Brokkel::Runtime::UI {
namespace {

using ButtonExtension::OnClickWait;

constexpr float kDimSeconds = 1;
constexpr float kSecondsAtEachUpgrade = 3;
constexpr Vec2 kGunSpotlightSize{250};

int PlayerGold() {
  return ServiceContainer::Global().Get<GameManager>()->PlayerGold();
}

}  // namespace

Routine TutorialWindow::TutorialLevel2_IE() {
  BlockScreen();
  // GetCoinFX deactivates itself when the last reward has been shown, and until then its hidden
  // group takes no touches.
  co_await UntilInactive(parts.getCoinFX->Object());
  co_await Upgrade_IE();
  // Saved once the upgrade step is over, so leaving before the level starts doesn't bring that
  // step back into question.
  SaveStore().SaveBool(SaveKey(2), true);

  Spotlight(parts.startGameBtn->Object().Child(0), settings.startGameSize);
  co_await OnClickWait(*parts.startGameBtn);
  Analytics::LogMilestone("FTUE_lv2_taptoplay");

  ShowShootingHint();
  // Presses in the first 0.3 seconds aren't looked at, so the hint stays up at least that long.
  co_await Pavok::GameUtilities::GetWait(0.3f);
  while (!Input::PointerPressed()) co_await NextFrame();
  Start(WaitToHideTapHoldDes_IE());
  parts.content->SetActive(false);
  co_await WaitForState_IE(GameState::End);
  Analytics::LogMilestone("FTUE_finish_level2");
}

Routine TutorialWindow::Upgrade_IE() const {
  parts.prepareSceneDimed->SetAlpha(0);
  parts.prepareSceneDimed->Object().SetActive(true);
  const Tween dimming = TweenAlpha(*parts.prepareSceneDimed, 1, kDimSeconds).SetEase(Ease::InCubic);
  co_await dimming;
  parts.unmaskController->Hide();

  // Only spending gold ends this step, so it is given up when there is nothing that gold could buy.
  const int money = PlayerGold();
  const double start = Time::Now();
  // Affordability is asked again each frame. With no buttons any_of is false, so the remainder
  // below is never taken with a size of 0.
  while (PlayerGold() == money && std::ranges::any_of(parts.upgradeBtns, &StatUpgradeButton::IsAffordable)) {
    // The hand spends 3 seconds at each button in turn. With three buttons, 7 seconds give 7 / 3 =
    // 2, the third button, and 9 seconds give 3 % 3 = 0, the first again.
    const size_t upgradeBtnId =
        size_t((Time::Now() - start) / kSecondsAtEachUpgrade) % parts.upgradeBtns.size();
    ShowTutHand(parts.upgradeBtns[upgradeBtnId]->Object().Position(), false);
    co_await EndOfFrame();
  }
  // The loop can also end with the gold unchanged, when nothing is affordable, and that mustn't be
  // reported as an upgrade.
  if (PlayerGold() != money) Analytics::LogMilestone("FTUE_lv2_first_upgrade");
  parts.prepareSceneDimed->Object().SetActive(false);
}

Routine TutorialWindow::TutorialLevel3_IE() {
  parts.unmaskController->Hide();
  // Started but not awaited, because an upgrade is optional here: the lesson goes on to the start
  // button whether or not the gold changes.
  Start(Level3CheckUpgrade_IE());
  co_await OnClickWait(*parts.startGameBtn);
  Analytics::LogMilestone("FTUE_lv3_taptoplay");

  const Ref<GunController> guns = ServiceContainer::Scene().Get<GunController>();
  guns->SelectGun(GunType::RocketLauncher);
  guns->SetLockedGun(true);
  // The bullets are watched only once play has begun, and the launcher must be empty before the
  // swap is taught.
  co_await WaitForState_IE(GameState::Playing);
  while (guns->CurrentBullet() > 0) co_await NextFrame();

  Spotlight(parts.machineBtn->Object(), kGunSpotlightSize);
  parts.swapHint->SetActive(true);
  // Lifted before the click is awaited, since the player is now meant to change guns.
  guns->SetLockedGun(false);
  co_await OnClickWait(*parts.machineBtn);
  ClearSpotlight();
  Analytics::LogMilestone("FTUE_click_swapgun");

  parts.content->SetActive(false);
  // Saved only after the click on the machine button, so a player who leaves before it hasn't
  // finished this lesson.
  SaveStore().SaveBool(SaveKey(3), true);
  co_await WaitForState_IE(GameState::End);
  Analytics::LogMilestone("FTUE_finish_level3_endtut");
}

Routine TutorialWindow::Level3CheckUpgrade_IE() {
  const int money = PlayerGold();
  while (PlayerGold() == money) co_await NextFrame();
  Analytics::LogMilestone("FTUE_lv3_upgrade");
}

}  // namespace Brokkel::Runtime::UI
