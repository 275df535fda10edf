/*
 * One linear tween drives both the ring and the seconds, which are worked out from the fill.
 */
#include "ui/hud/reload_bullet_ui.h"

#include "engine/base/numbers.h"
#include "engine/widgets/widget_tweens.h"

namespace Brokkel::Runtime::UI {

void ReloadBulletUI::Show(float maxTime, float time) {
  parts.visual->SetActive(true);
  ShowSecondsLeft(time);

  Tweens::Kill(*parts.fill);
  // With maxTime 2 and time 0.5 the ring starts at 0.75, and (1 - 0.75) * 2 gives 0.5 back.
  parts.fill->SetFillAmount((maxTime - time) / maxTime);
  TweenFill(*parts.fill, 1, time)
      .SetEase(Ease::Linear)
      .OnUpdate([this, maxTime] { ShowSecondsLeft((1 - parts.fill->FillAmount()) * maxTime); })
      .OnComplete([this] { Hide(); });
}

void ReloadBulletUI::ShowSecondsLeft(float seconds) const {
  parts.timer->SetText(NumberText(RoundTo(seconds, 1)));
}

}  // namespace Brokkel::Runtime::UI
