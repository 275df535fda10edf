/*
 * Builds the two displays of new guns: a window where both gun types change from old to new, and a
 * popup for the rocket launcher alone. Both show gun models on a swaying showcase. In the window,
 * one Animation drives both stands and tells GunUnlockedWindow when to exchange the models; the
 * popup has a single gun, put in place as it is built.
 */
#include "app/screens/new_guns_screen.h"

#include "app/screens/window.h"
#include "core/game_config.h"
#include "engine/scene/object_tweens.h"
#include "framework/services/service_container.h"
#include "framework/utilities/extensions.h"
#include "ui/common/ad_margin.h"

namespace Brokkel::App {
namespace {

using namespace Runtime::UI;

constexpr float kChangeOver = 0.9f;  ///< Seconds into the animation.
constexpr float kSwaySeconds = 2.2f;

/// A dark showcase. A gun under the object returned is `gunLength` long, seen from the side, and sways.
SceneObject& AddShowcase(SceneObject& parent, const Placement& place, float gunLength) {
  SceneObject& showcase = AddPatch(parent, place, Color::Hex(0x3B5BB5), 44).Object();
  const float height = place.size.y;
  AddPicture(showcase, At({0, 0}, Vec2(height)), "effects/glow.png", Theme::kBlue);
  AddSunburst(showcase, At({0, 0}, Vec2(height)), kWhite.WithAlpha(0.7f));

  // Two nested objects, because two movements meet here: the sway sets the holder's rotation, and
  // a stand's animation turns and scales the turntable. On one object they would overwrite each
  // other.
  SceneObject& holder = showcase.AddChild("Turntable").AddChild("GunHolder");
  holder.SetLocalScale(Vec3(gunLength));
  // The right-hand rotation applies first, so the gun turns about its upright axis and is then
  // tilted by a fixed 14 degrees.
  const auto face = [&holder](float yaw) {
    holder.SetLocalRotation(FromEuler({-14, 0, 0}) * FromEuler({0, yaw, 0}));
  };
  // Swings between 100 and 130 degrees, 15 to either side of 115, and takes 4.4 seconds there and
  // back.
  TweenValue(
      holder, [] { return 100.0f; }, face, 130.0f, kSwaySeconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
  return holder;
}

/// The old gun spins away into a flash, and the new one springs out of it.
GunUnlockedWindow::Stand AddStand(SceneObject& panel, float y, Animation& animation) {
  SceneObject& holder = AddShowcase(panel, At(Anchor::kTop, {0, y}, {760, 400}), 380);
  // Climbs back up the chain that AddShowcase builds, so a level added or removed there must be
  // followed here.
  SceneObject& turntable = *holder.Parent();
  SceneObject& showcase = *turntable.Parent();
  SceneObject& flash = AddPicture(showcase, At({0, 0}, Vec2(640)), "effects/flash.png").Object();
  SceneObject& caption = AddWidget(showcase, "Caption");

  // The turntable shrinks from 0.45 s to a tenth at 0.9 s and is back to full size at 1.3 s, with
  // one full turn on the way. The flash grows from 0.75 s, peaks at 0.9 s and is gone at 1.2 s.
  // The caption stays at nothing until 0.9 s, so the new gun's name and stars don't show early.
  animation
      .Scale(turntable,
             {{0.45f, 1}, {kChangeOver, 0.1f, Ease::InBack}, {kChangeOver + 0.4f, 1, Ease::OutBack}})
      .Turn(turntable, {0, 360, 0}, {{0.45f, 0}, {kChangeOver + 0.4f, 1}})
      .Scale(flash, {{kChangeOver - 0.15f, 0}, {kChangeOver, 1}, {kChangeOver + 0.3f, 0}})
      .Scale(caption, {{kChangeOver, 0}, {kChangeOver + 0.3f, 1, Ease::OutBack}});
  return {holder, AddLabel(caption, At(Anchor::kBottom, {0, 46}, {700, 70}), ""),
          AddStarRow(caption, At(Anchor::kTop, {0, -44}, {400, 60}))};
}

ThemedButton AddGoOnButton(SceneObject& panel, std::string name) {
  return AddButton(panel, std::move(name), At(Anchor::kBottom, {0, 140}, {520, 156}), Tone::Green,
                   "Awesome!");
}

void BuildRocketLauncherPopup(SceneObject& root) {
  WidgetRect::Of(root).Place(Inset());
  const Window window = AddWindow(root, "Window", "New gun!", {880, 1080}, AdMargin::kBannerDp);
  // The popup is shown and put away by its root, so the window inside must be active from the
  // start.
  window.root.SetActive(true);

  const auto gun = ServiceContainer::Global().Get<IGunSupplier>()->CurrentGun(GunType::RocketLauncher);
  SceneObject& holder = AddShowcase(window.panel, At(Anchor::kTop, {0, -380}, {760, 520}), 560);
  // Covers the model's children too, as a part left on another layer would not be treated as UI.
  Extensions::SetLayersRecursively(gun->gun.Instantiate(&holder), kUiLayer, /*isSetChild=*/true);
  AddLabel(window.panel, At(Anchor::kTop, {0, -590}, {700, 80}), gun->gunName, Theme::kText.Sized(68));
  AddLabel(window.panel, At(Anchor::kTop, {0, -745}, {740, 150}),
           "The rocket launcher is yours.\nOne tap, one big hole!", Theme::kInk);
  WireClick(AddGoOnButton(window.panel, "NewGunClose"), root, [&root] { root.SetActive(false); });
}

}  // namespace

GunUnlockedWindow& AddNewGunsWindow(SceneObject& parent) {
  const Window window = AddWindow(parent, "NewGunsWindow", "New guns!", {880, 1200}, AdMargin::kBannerDp);
  // Comes before the stands, since each of them adds its tracks to this one animation and so keeps
  // time with the other.
  auto& animator = window.root.Add<Animator>();
  Animation& animation = animator.AddState(GunUnlockedWindow::kAnimation);

  auto& newGuns = window.root.Add<GunUnlockedWindow>(
      GunUnlockedWindow::Parts{.closeBtn = AddGoOnButton(window.panel, "NewGunsClose").button,
                               .mg = AddStand(window.panel, -320, animation),
                               .rl = AddStand(window.panel, -745, animation),
                               .anim = animator});
  // At 0.9 s the old guns are at their smallest and the flash at its largest, which hides the
  // exchange. It is added last because the callback needs the finished component.
  animation.At(kChangeOver, [&newGuns] { newGuns.OnChangeToNew(); });
  return newGuns;
}

Template RocketLauncherPopupTemplate() {
  return {"NewGunPopup", BuildRocketLauncherPopup};
}

}  // namespace Brokkel::App
