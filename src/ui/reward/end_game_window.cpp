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
  TweenLocalX(*parts.arrow, -parts.arrow->LocalPosition().x, kSwingSeconds)
      .SetEase(Ease::InOutCubic)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
  parts.nextLevelBtn->OnClick.Subscribe(*this, [this] { NextLevelBtnClick(); });
  parts.rewardBtn->OnClick.Subscribe(*this, [this] { RewardBtnClick(); });

  AdManager::Instance()->ShowMrec(
      GameUtils::GetMrecScreenPos(*parts.mrecPos, &GameUI::Above(Object()).GetCamera()));
}

void EndGameWindow::OnUpdate() {
  if (!isPaid) UpdateMulti(MultiplierUnderArrow());
}

void EndGameWindow::OnDestroy() {
  // At shutdown the kit may have gone first.
  if (const auto adManager = AdManager::Instance()) adManager->ResetMrec();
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
  parts.rewardMultiTxt->SetText(fmt::format("+{}", MultipliedReward()));
}

int EndGameWindow::MultipliedReward() const {
  return Saturate(int64_t(reward) * multiReward);
}

void EndGameWindow::NextLevelBtnClick() {
  if (isPaid) return;
  soundHandler->PlaySFX(GameConfig::CLICK_BUTTON);
  PayAndMoveOn(reward, GetCoinType::free);
}

void EndGameWindow::RewardBtnClick() {
  if (isPaid) return;
  soundHandler->PlaySFX(GameConfig::CLICK_BUTTON);
  AdManager::Instance()->ShowReward(WhileAlive(*this, [this] { OnRewardSuccess(); }), {}, "EndLevelUI",
                                    "gold");
}

void EndGameWindow::OnRewardSuccess() {
  if (isPaid) return;
  PayAndMoveOn(MultipliedReward(), GetCoinType::ads);
  Tweens::Kill(*parts.arrow);
}

void EndGameWindow::PayAndMoveOn(int gold, GetCoinType type) {
  isPaid = true;
  PayLevelReward(*gameManager, *levelSupplier, gold, type);
  gameManager->SetGoldGiveLastLevel(gold);
  gameManager->ReloadScene();
}

}  // namespace Brokkel::Runtime::UI
