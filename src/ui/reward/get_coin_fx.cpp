/*
 * Plays the reward kept from the last level as a chain of awaited steps, then sets it to 0 in the
 * GameManager so that it isn't played again.
 */
#include "ui/reward/get_coin_fx.h"

#include "engine/widgets/widget_tweens.h"
#include "framework/services/service_container.h"

namespace Brokkel::Runtime::UI {
namespace {

constexpr float kFadeInSeconds = 0.3f;

}  // namespace

Routine GetCoinFX::Open_IE() {
  const Ref<GameManager> gameManager = ServiceContainer::Global().Get<GameManager>();
  parts.hideableGroup->SetAlpha(0);
  // An invisible group still takes touches, so they are turned off separately until the steps are
  // done.
  parts.hideableGroup->SetBlocksRays(false);

  const int reward = gameManager->GoldGiveLastLevel();
  if (reward > 0) {
    // The gold already includes the reward: with 150 gold and a reward of 50 the counter starts at
    // 100, and ShowGoldModify_IE later brings it to 150.
    parts.goldStatBar->ShowFakeValue(gameManager->PlayerGold() - reward);
    co_await FlyCoins_IE();
    co_await parts.goldStatBar->ShowGoldModify_IE(reward);
  }

  TweenAlpha(*parts.hideableGroup, 1, kFadeInSeconds);
  parts.hideableGroup->SetBlocksRays(true);
  gameManager->SetGoldGiveLastLevel(0);
  Object().SetActive(false);
}

Routine GetCoinFX::FlyCoins_IE() {
  parts.fx->Object().SetActive(true);
  co_await Raised(parts.fx->OnLastParticleFinished);
  parts.fx->Object().SetActive(false);
}

}  // namespace Brokkel::Runtime::UI
