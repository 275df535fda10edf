/*
 * A click pays for the next step with gold or, when gold is short, with a rewarded advertisement.
 * Both ways lead to UpgradeBuff, which raises the current buff's level or, once that is at its
 * maximum, unlocks the next buff and plays the card effect. The services are looked up on the
 * first frame, and from then on each change of the player's gold redraws the button.
 */
#include "ui/buffs/buff_upgrade_button.h"

#include <utility>

#include "adskit/ad_manager.h"
#include "framework/services/service_container.h"
#include "ui/common/until_inactive.h"

namespace Brokkel::Runtime::UI {

void BuffUpgradeButton::UpgradeBuff() {
  if (!buffSO->IsMaxLevel()) {
    buffUpgradeable->UpgradeCurrentBuff();
  } else if (buffUpgradeable->TryUnlockNextBuff()) {
    // The exchange puts the new buff into buffSO before the routine gets the old one. UpdateVisual
    // below therefore draws the new buff, while the routine's own shared pointer keeps the old one
    // alive across its waits.
    Start(UpgradeEffect_IE(std::exchange(buffSO, buffUpgradeable->CurrentBuff())));
  }
  UpdateVisual();
}

void BuffUpgradeButton::OnFirstFrame() {
  buffUpgradeable = ServiceContainer::Global().Get<IBuffUpgradeable>();
  gameManager = ServiceContainer::Global().Get<GameManager>();
  buffUnlockedUI = ServiceContainer::Scene().Get<IBuffUnlockedUI>();
  upgradeEffectWindow = ServiceContainer::Scene().Get<UpgradeEffectWindow>();
  buffSO = buffUpgradeable->CurrentBuff();
  starProgress = Object().FindInChildren<StarProgress>();
  canvasGroup = Object().Get<AlphaGroup>();

  UpdateVisual();
  gameManager->OnPlayerGoldChanged.Subscribe(*this, [this](int) { UpdateVisual(); });
}

void BuffUpgradeButton::OnClick() {
  if (!buffSO || buffUpgradeable->IsMaxbuff()) return;
  // With a cost of 100, 99 gold leads to the advertisement and exactly 100 is paid in gold. The
  // advertisement's branch returns before the base class plays the click feedback.
  if (gameManager->PlayerGold() < buffSO->CurrentUpgradeCost()) {
    AdManager::Instance()->ShowReward(WhileAlive(*this, [this] { UpgradeBuff(); }), {}, "Btn Upgrade Buff",
                                      "Upgrade Buff");
    return;
  }
  gameManager->ChangeGold(-int64_t(buffSO->CurrentUpgradeCost()), [this] { UpgradeBuff(); });
  ButtonAbstract::OnClick();
}

void BuffUpgradeButton::UpdateVisual() const {
  if (!buffSO) return;
  parts.icon->SetTexture(buffSO->icon);
  parts.titleTxt->SetText(buffSO->title);
  starProgress->UpdateMaxStar(int(buffSO->upgradeConfigs.size()));
  starProgress->UpdateStar(buffSO->level);
  parts.upgradeCostTxt->SetText(std::to_string(buffSO->CurrentUpgradeCost()));

  // The same comparison as in OnClick, so picture and click agree on when gold is short.
  parts.ads->SetActive(gameManager->PlayerGold() < buffSO->CurrentUpgradeCost());
  parts.maxState->SetActive(buffUpgradeable->IsMaxbuff());
  parts.levelupable->SetActive(!buffUpgradeable->IsMaxbuff() && buffSO->IsMaxLevel());
}

Routine BuffUpgradeButton::UpgradeEffect_IE(std::shared_ptr<const BuffSO> oldBuff) const {
  const UpgradeEffectWindow::Data card{oldBuff->icon, oldBuff->CurrentUpgradeCost(), Object().Position(),
                                       oldBuff->title};
  canvasGroup->SetAlpha(0);
  upgradeEffectWindow->ShowWith(card);
  // ShowWith has already activated the window, so this waits for the end of its animation.
  co_await UntilInactive(upgradeEffectWindow->Object());
  // By now buffSO is the newly unlocked buff, not the one on the card.
  buffUnlockedUI->ShowWith(buffSO);
  canvasGroup->SetAlpha(1);
}

}  // namespace Brokkel::Runtime::UI
