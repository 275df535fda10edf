/*
 * Passes the widget's click on to a virtual method and fetches the feedback services on creation.
 */
#include "ui/common/button_abstract.h"

#include "core/game_config.h"
#include "framework/services/service_container.h"

namespace Brokkel::Runtime::UI {

void ButtonAbstract::OnCreate() {
  button = Object().Get<Button>();
  // The lambda calls the virtual OnClick, so a derived button's override runs in place of the
  // feedback below.
  button->OnClick.Subscribe(*this, [this] { OnClick(); });
  soundHandler = ServiceContainer::Global().Get<ISoundHandler>();
  vibrationHandler = ServiceContainer::Global().Get<IVibrationHandler>();
}

void ButtonAbstract::OnClick() {
  soundHandler->PlaySFX(GameConfig::CLICK_BUTTON);
  vibrationHandler->Haptic(HapticType::MediumImpact);
}

}  // namespace Brokkel::Runtime::UI
