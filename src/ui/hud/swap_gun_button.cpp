/*
 * Swaps guns on a click, then refuses further swaps while a ring fills for the length of the
 * cooldown.
 */
#include "ui/hud/swap_gun_button.h"

#include "engine/timing/time.h"
#include "engine/widgets/widget_tweens.h"
#include "framework/services/service_container.h"

namespace Brokkel::Runtime::UI {

void SwapGunButton::OnFirstFrame() {
  gunSwapable = ServiceContainer::Scene().Get<IGunSwapable>();
  parts.fill->SetFillAmount(0);
}

void SwapGunButton::OnClick() {
  ButtonAbstract::OnClick();
  // The cooldown is tested first, so a click during it never asks for a swap; a refused swap
  // starts no cooldown.
  if (Time::Now() - lastSwapTime <= cooldownTime || !gunSwapable->TrySwapGun()) return;

  lastSwapTime = Time::Now();
  parts.fill->SetFillAmount(0);
  TweenFill(*parts.fill, 1, cooldownTime).SetEase(Ease::Linear).OnComplete([fill = parts.fill] {
    fill->SetFillAmount(0);
  });
}

}  // namespace Brokkel::Runtime::UI
