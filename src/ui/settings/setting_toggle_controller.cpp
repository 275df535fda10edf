/*
 * Swaps a switch's state objects at once and slides its handle between an x and its negative,
 * while isAnimating turns further clicks away until the slide is complete.
 */
#include "ui/settings/setting_toggle_controller.h"

#include "core/game_config.h"
#include "engine/widgets/widget_tweens.h"
#include "framework/services/service_container.h"

namespace Brokkel::Runtime::UI {

void SettingToggleController::SetValue(bool value) {
  m_Value = value;
  parts.handleOffState->SetActive(!value);
  parts.offState->SetActive(!value);

  // Without this, a slide still running would pull the handle against the new one.
  Tweens::Kill(parts.handleRect->Object());
  TweenAnchoredX(*parts.handleRect, value ? handlePosition : -handlePosition, timeAnim)
      .SetUnscaled()
      .OnComplete([this] { isAnimating = false; });
}

void SettingToggleController::OnClick() {
  if (isAnimating) return;
  isAnimating = true;
  // SetValue is virtual, so a click also carries out what a subclass adds to it.
  SetValue(!Value());
  soundHandler->PlaySFX(GameConfig::CLICK_BUTTON);
}

void SettingToggleController::OnFirstFrame() {
  // Taken while the handle still stands at on: an x of 20 makes off -20. SetValue mustn't run
  // before this.
  handlePosition = parts.handleRect->AnchoredPosition().x;
  soundHandler = ServiceContainer::Global().Get<ISoundHandler>();
}

}  // namespace Brokkel::Runtime::UI
