#pragma once

#include "core/game_config.h"
#include "ui/common/button_abstract.h"
#include "ui/settings/setting_ui_handler.h"

namespace Brokkel::Runtime::UI {

/// Opens the settings, with a click but without a pulse.
class SettingButton final : public ButtonAbstract {
 public:
  explicit SettingButton(Ref<SettingUIHandler> settingUIHandler) : settingUIHandler(settingUIHandler) {}

 private:
  void OnClick() override {
    soundHandler->PlaySFX(GameConfig::CLICK_BUTTON);
    settingUIHandler->TurnOn();
  }

  Ref<SettingUIHandler> settingUIHandler;
};

}  // namespace Brokkel::Runtime::UI
