/*
 * Turns a Yes into one reload at most, and lets the end of the level cancel it even after the
 * click.
 */
#include "ui/level/confirm_restart_level_ui.h"

#include "adskit/ad_manager.h"
#include "core/game_config.h"
#include "framework/services/service_container.h"

namespace Brokkel::Runtime::UI {

void ConfirmRestartLevelUI::OnCreate() {
  soundHandler = ServiceContainer::Global().Get<ISoundHandler>();
  gameManager = ServiceContainer::Global().Get<GameManager>();
  parts.yesBtn->OnClick.Subscribe(*this, [this] { YesBtnClick(); });
  parts.noBtn->OnClick.Subscribe(*this, [this] { NoBtnClick(); });
}

void ConfirmRestartLevelUI::Withdraw() {
  // Hiding the panel isn't enough: a restart already handed to the advertisement can still be
  // called, and it checks this flag.
  isWithdrawn = true;
  Object().SetActive(false);
}

void ConfirmRestartLevelUI::YesBtnClick() {
  if (isLeaving || isWithdrawn) return;
  isLeaving = true;
  soundHandler->PlaySFX(GameConfig::CLICK_BUTTON);
  // Serves as both callbacks, and tests the flag again because the level may have ended since the
  // click.
  const auto restart = WhileAlive(*this, [this] {
    if (!isWithdrawn) gameManager->ReloadScene();
  });
  AdManager::Instance()->ShowInterstitial(restart, restart, "BackToHome", /*isIgnorCappingTime=*/false,
                                          /*ignorLevelCondition=*/false);
}

void ConfirmRestartLevelUI::NoBtnClick() const {
  // After a Yes the panel can't be dismissed.
  if (isLeaving || isWithdrawn) return;
  soundHandler->PlaySFX(GameConfig::CLICK_BUTTON);
  Object().SetActive(false);
}

}  // namespace Brokkel::Runtime::UI
