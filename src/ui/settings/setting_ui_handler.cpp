#include "ui/settings/setting_ui_handler.h"

#include "adskit/ad_manager.h"
#include "core/game_config.h"
#include "framework/services/service_container.h"

namespace Brokkel::Runtime::UI {

void SettingUIHandler::TurnOn() {
  UIHandler::TurnOn();
  AdManager::Instance()->ShowBottomMrec(/*isHideable=*/false);
}

void SettingUIHandler::TurnOff() {
  popupScale->ScaleIn();
  AdManager::Instance()->UndoMrecState();
  AdManager::Instance()->ShowNormalBanner();
  UIHandler::TurnOff();
}

void SettingUIHandler::OnCreate() {
  popupScale = Object().FindInChildren<PopupScale>();
  soundHandler = ServiceContainer::Global().Get<ISoundHandler>();
  ratePopupController = ServiceContainer::Scene().Get<RatePopupController>();
  parts.closeBtn->OnClick.Subscribe(*this, [this] { CloseBtnClick(); });
  parts.rateusBtn->OnClick.Subscribe(*this, [this] { RateUsBtnClick(); });
}

void SettingUIHandler::OnDestroy() {
  // The scene can go while the window is open, and the rectangle would then cover the next one's buttons.
  const auto adManager = AdManager::Instance();
  if (adManager && Object().IsActive()) adManager->ResetMrec();
}

void SettingUIHandler::CloseBtnClick() {
  // A second closing would undo a state of the medium rectangle that isn't this window's.
  if (IsClosing()) return;
  soundHandler->PlaySFX(GameConfig::CLICK_BUTTON);
  TurnOff();
}

void SettingUIHandler::RateUsBtnClick() const {
  soundHandler->PlaySFX(GameConfig::CLICK_BUTTON);
  ratePopupController->TurnOn();
}

}  // namespace Brokkel::Runtime::UI
