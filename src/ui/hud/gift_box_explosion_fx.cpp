/*
 * Puts the amount at a screen point, holds it there and fades it out.
 */
#include "ui/hud/gift_box_explosion_fx.h"

#include <fmt/core.h>

#include "engine/widgets/widget_tweens.h"
#include "ui/level/game_ui.h"

namespace Brokkel::Runtime::UI {
namespace {

constexpr float kShownSeconds = 2;
constexpr float kFadeSeconds = 1;

}  // namespace

void GiftBoxExplosionFX::Show(int amount, Vec2 screenPos) {
  parts.amountTxt->SetText(fmt::format("+{}", amount));

  const Vec2 world = GameUI::Above(Object()).GetCamera().ScreenToWorld({screenPos, 0});
  Object().SetPosition({world, 0});
  // A world depth of 0 can still be a local depth under the parent, so this flattens it.
  Object().SetLocalPosition({Vec2(Object().LocalPosition()), 0});
  Object().SetActive(true);

  // Fading starts after 2 seconds and takes 1.
  TweenAlpha(*parts.canvasGroup, 0, kFadeSeconds).SetDelay(kShownSeconds).OnComplete([this] {
    Object().SetActive(false);
  });
}

}  // namespace Brokkel::Runtime::UI
