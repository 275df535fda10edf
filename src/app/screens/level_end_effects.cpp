/*
 * Makes two effects for the end of a level: a hidden victory display with confetti and a cheer,
 * and a template for the flight of the rocket launcher's button. The first is built once and shown
 * by activating it, while the second is built anew for each instance and so shows the gun of that
 * moment.
 */
#include "app/screens/level_end_effects.h"

#include "app/screens/playing_screen.h"
#include "app/screens/window.h"
#include "core/interfaces/supply.h"
#include "engine/widgets/screen_particles.h"
#include "framework/services/service_container.h"
#include "ui/common/popup_scale.h"
#include "ui/level/gun_btn_fx.h"

namespace Brokkel::App {
namespace {

using namespace Runtime::UI;

/// `direction` is the range of degrees that it shoots in.
void AddConfettiCannon(SceneObject& parent, Vec2 anchor, Vec2 direction) {
  AddWidget(parent, "Confetti", At(anchor, {0, -300}, {20, 300}))
      .Add<ScreenParticles>(ScreenParticles::Settings{
          .texture = LoadTexture("effects/confetti.png"),
          .colors = {Theme::kGold, Theme::kGreen, Theme::kBlue, Theme::kRed, Theme::kOrange, kWhite},
          .count = 80,
          .emitSeconds = 0.25f,
          .lifetime = {1.4f, 1.7f},
          .size = {26, 48},
          .speed = {1200, 4200},
          .direction = direction,
          .spin = {-360, 360},
          .flutter = 2,
          .gravity = 1500,
          .drag = 2.6f});
}

}  // namespace

SceneObject& AddVictory(SceneObject& parent) {
  SceneObject& victory = Hidden(AddWidget(parent, "Victory"));
  // The two cannons mirror each other: 40 to 85 degrees on the left becomes 180 - 85 = 95 to 180 -
  // 40 = 140 on the right, so both shoot up and inwards.
  AddConfettiCannon(victory, Anchor::kLeft, {40, 85});
  AddConfettiCannon(victory, Anchor::kRight, {95, 140});

  SceneObject& cheer =
      AddLabel(victory, At({0, 440}, {960, 200}), "Demolished!", Theme::kHeadline.Colored(Theme::kGold))
          .Object();
  // Tied to activation, so the cheer pops up together with the victory display and not when it is
  // built.
  cheer.Add<PopupScale>(PopupScale::Settings{.scaleOutTime = 0.45f, .activeOnEnable = true});
  return victory;
}

Template GunFlightTemplate() {
  return Template("GunBtnFX", [](SceneObject& root) {
    WidgetRect::Of(root).Place(Inset());
    // Taps stop here while the gun flies: the level is won, and its reward is paid once the new guns are
    // shown.
    root.Add<Image>(Image::Settings{.color = kTransparent, .rayTarget = true});

    // Has the size of the real button, so that it can pass for it. The sunburst is added before
    // the card to lie behind it, and reaches 160 units past each edge.
    SceneObject& flyer = AddWidget(root, "Flyer", At({0, 0}, kGunButtonSize));
    AddSunburst(flyer, Inset(-160), Theme::kGold);
    // Runs on instantiation, so a gun supplier must be bound in the global container by then.
    const auto gun = ServiceContainer::Global().Get<IGunSupplier>()->CurrentGun(GunType::RocketLauncher);
    AddIcon(AddCard(flyer, Inset()).Object(), Inset(14, 24, 14, 10), "").SetTexture(gun->icon);
    root.Add<GunBtnFX>(GunBtnFX::Parts{flyer});
  });
}

}  // namespace Brokkel::App
