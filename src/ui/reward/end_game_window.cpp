#include "ui/reward/end_game_window.h"

#include <cmath>

#include <fmt/core.h>

#include "adskit/ad_manager.h"
#include "core/game_config.h"
#include "engine/base/numbers.h"
#include "engine/scene/object_tweens.h"
#include "framework/services/service_container.h"
#include "framework/utilities/game_utils.h"
#include "ui/level/game_ui.h"

namespace Brokkel::Runtime::UI {
namespace {

/// From one side to the other.
constexpr float kSwingSeconds = 2;

float DistanceFromMiddle(const SceneObject& object) {
  return std::abs(object.LocalPosition().x);
}

}  // namespace

void EndGameWindow::OnCreate() {
  const ServiceContainer& global = ServiceContainer::Global();
  gameManager = global.Get<GameManager>();
  levelSupplier = global.Get<ILevelSupplier>();
  soundHandler = global.Get<ISoundHandler>();

  reward = levelSupplier->GetLevelSO()->reward;
  parts.rewardTxt->SetText(fmt::format("+{}", reward));
  swingReach = DistanceFromMiddle(*parts.arrow);
  Swing();
  parts.nextLevelBtn->OnClick.Subscribe(*this, [this] { NextLevelBtnClick(); });
  parts.rewardBtn->OnClick.Subscribe(*this, [this] { RewardBtnClick(); });

  AdManager::Instance()->ShowMrec(
      GameUtils::GetMrecScreenPos(*parts.mrecPos, &GameUI::Above(Object()).GetCamera()));
}

void EndGameWindow::OnLateUpdate() {
  // After the tweens have moved the arrow, so that the offer drawn is that of the arrow drawn.
  if (!isPaid && !isHeld) UpdateMulti(MultiplierUnderArrow());
}

void EndGameWindow::OnDestroy() {
  // At shutdown the kit may have gone first.
  if (const auto adManager = AdManager::Instance()) adManager->ResetMrec();
}

void EndGameWindow::Swing() {
  if (swingReach <= 0) return;
  const float x = parts.arrow->LocalPosition().x;
  const float to = x >= 0 ? -swingReach : swingReach;
  // A swing that starts again from where the arrow stopped takes its share of the time.
  TweenLocalX(*parts.arrow, to, kSwingSeconds * std::abs(to - x) / (2 * swingReach))
      .SetEase(Ease::InOutCubic)
      .OnComplete([this] { Swing(); });
}

int EndGameWindow::MultiplierUnderArrow() const {
  const float distance = DistanceFromMiddle(*parts.arrow);
  if (distance <= DistanceFromMiddle(*parts.x5bound)) return 5;
  if (distance <= DistanceFromMiddle(*parts.x4bound)) return 4;
  if (distance <= DistanceFromMiddle(*parts.x3bound)) return 3;
  return 2;
}

void EndGameWindow::UpdateMulti(int multi) {
  if (multi == multiReward) return;
  multiReward = multi;
  parts.rewardMultiTxt->SetText(fmt::format("+{}", MultipliedReward(multi)));
}

int EndGameWindow::MultipliedReward(int multi) const {
  return Saturate(int64_t(reward) * multi);
}

void EndGameWindow::NextLevelBtnClick() {
  if (isPaid) return;
  soundHandler->PlaySFX(GameConfig::CLICK_BUTTON);
  PayAndMoveOn(reward, GetCoinType::free);
}

void EndGameWindow::RewardBtnClick() {
  if (isPaid) return;
  soundHandler->PlaySFX(GameConfig::CLICK_BUTTON);
  // The tap comes before this frame's tweens: the arrow is where the player saw it.
  if (!isHeld) UpdateMulti(MultiplierUnderArrow());
  AdManager& ads = *AdManager::Instance();
  // The façade refuses at once and calls nothing back when one has just been shown or none is loaded.
  const bool mayOpen = ads.CanShowFullScreenAd() && ads.IsRewardReady();
  if (mayOpen) HoldArrow();
  // The request carries the multiplier of the tap, whatever the arrow does meanwhile.
  const auto release = WhileAlive(*this, [this] { ReleaseArrow(); });
  ads.ShowReward(WhileAlive(*this, [this, multi = multiReward] { OnRewardSuccess(multi); }), release,
                 "EndLevelUI", "gold", release);
}

void EndGameWindow::HoldArrow() {
  isHeld = true;
  Tweens::Kill(*parts.arrow);
}

void EndGameWindow::ReleaseArrow() {
  if (!isHeld || isPaid) return;
  isHeld = false;
  Swing();
}

void EndGameWindow::OnRewardSuccess(int multi) {
  if (isPaid) return;
  Tweens::Kill(*parts.arrow);
  PayAndMoveOn(MultipliedReward(multi), GetCoinType::ads);
}

void EndGameWindow::PayAndMoveOn(int gold, GetCoinType type) {
  isPaid = true;
  PayLevelReward(*gameManager, *levelSupplier, gold, type);
  gameManager->SetGoldGiveLastLevel(gold);
  gameManager->ReloadScene();
}

}  // namespace Brokkel::Runtime::UI
