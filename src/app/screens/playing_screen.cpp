/*
 * Builds what the player sees in play and hands the caller references to the parts it works with.
 * AddPlayingScreen hangs the integrity bar, the home and rotate buttons and the reload ring on an
 * inactive root, and puts the guns and the bullet counter in a room above the banner. Widgets made
 * later lie in front, so the order of the calls matters. The gold popup is a separate tree under a
 * parent of its own.
 */
#include "app/screens/playing_screen.h"

#include "app/screens/window.h"
#include "gameplay/camera/camera_control_button.h"
#include "ui/common/ad_margin.h"
#include "ui/common/popup_scale.h"
#include "ui/hud/select_gun_button.h"

namespace Brokkel::App {
namespace {

using namespace Runtime::UI;

constexpr int kRocketLauncherLevel = 3;

// Centred 40 units outside the bar's left end, so the 128-unit disc reaches 104 beyond the bar and
// 24 over it. The icon starts without a picture.
Image& AddBuildingBadge(SceneObject& bar) {
  SceneObject& rim = AddPill(bar, At(Anchor::kLeft, {-40, 0}, Vec2(128)), Theme::kNavy).Object();
  AddPill(rim, Inset(8), Theme::kCream);
  return AddIcon(rim, Inset(14), "");
}

SceneObject& AddRotateButton(SceneObject& parent, Direction direction) {
  const bool isRight = direction == Direction::Right;
  const Placement place =
      At(isRight ? Anchor::kRight : Anchor::kLeft, {isRight ? -112 : 112, -170}, Vec2(156));
  const ThemedButton rotate = AddBareButton(parent, isRight ? "RotateRight" : "RotateLeft", place);
  AddPill(rotate.face, Inset(), Theme::kNavy.WithAlpha(0.55f));
  AddIcon(rotate.face, Inset(28), isRight ? "rotate_right" : "rotate_left");
  rotate.object.Add<Runtime::CameraControlButton>(direction);
  return rotate.object;
}

SceneObject& AddGunButton(SceneObject& parent, float x, SelectGunButton::Settings settings) {
  // at() throws for a gun type that has no name, where [] would read out of bounds.
  const std::string name = "Select" + std::string(kGunTypeNames.at(size_t(settings.gunType)));
  const ThemedButton gun =
      AddButton(parent, name, At(Anchor::kBottomLeft, {x, 128}, kGunButtonSize), Tone::Cream);
  // Made before the icon, and so lies behind it. The check mark is its child, and shows and hides
  // with it.
  SceneObject& selected = AddWidget(gun.face, "Selected");
  selected.Add<Image>(SlicedShape("button_gold"));
  Image& icon = AddIcon(gun.face, Inset(14, 24, 14, 10), "");
  AddIcon(selected, At(Anchor::kTopRight, {-22, -20}, Vec2(64)), "check");

  // Added last, so that its veil dims the icon and the gold face.
  SceneObject& locked = AddPatch(gun.face, Inset(3), Theme::kNavy.WithAlpha(0.78f), 42).Object();
  AddIcon(locked, At({0, 26}, Vec2(84)), "lock");
  Label& unlockLevel = AddLabel(locked, At({0, -46}, {170, 50}), "", Theme::kSmall);

  gun.object.Add<AlphaGroup>();
  gun.object.Add<SelectGunButton>(SelectGunButton::Parts{icon, selected, locked, unlockLevel}, settings);
  return gun.object;
}

BulletBar& AddBulletCounter(SceneObject& parent) {
  // Spans 254 to 338 from the bottom, clear of the gun buttons, whose tops are at 128 + 98 = 226.
  SceneObject& pill = AddPill(parent, At(Anchor::kBottomLeft, {196, 296}, {316, 84})).Object();
  AddIcon(pill, At(Anchor::kLeft, {46, 4}, Vec2(96)), "bullet");
  return pill.Add<BulletBar>(
      BulletBar::Parts{AddLabel(pill, Inset(96, 0, 26, 0), "", Theme::kText.Sized(60))});
}

ReloadBulletUI& AddReloadRing(SceneObject& parent) {
  SceneObject& object = AddWidget(parent, "Reload", At({0, -170}, Vec2(200)));
  // The component goes on the outer object, which stays active while this one is hidden.
  SceneObject& visual = Hidden(AddPill(object, Inset(10)).Object());
  // The negative inset undoes the pill's inset of 10, so the ring is 200 across around a disc of
  // 180.
  Image& fill = AddProgressRing(visual, Inset(-10));
  Label& timer = AddLabel(visual, Inset(30), "", Theme::kText.Sized(68));
  AddLabel(visual, At(Anchor::kBottom, {0, -46}, {360, 60}), "Reloading", Theme::kText.Sized(50));
  return object.Add<ReloadBulletUI>(ReloadBulletUI::Parts{visual, fill, timer});
}

}  // namespace

PlayingScreen AddPlayingScreen(SceneObject& parent) {
  SceneObject& root = Hidden(AddWidget(parent, "PlayingUI"));
  Image& fill = AddProgressBar(root, At(Anchor::kTop, {44, -204}, {560, 76}), Theme::kRed);
  // The fill is what AddProgressBar returns. The label and the badge go on its parent, so they are
  // not tied to the part that changes size.
  SceneObject& bar = *fill.Object().Parent();
  AddRotateButton(root, Direction::Left);
  SceneObject& guns = AddRoomAboveAds(root, AdMargin::kBannerDp);

  // Braced initialisers run in order, and designated ones must follow the struct's order, so
  // reordering PlayingScreen also changes the order in which these widgets are made.
  return {.root = root,
          .integrityTxt = AddLabel(bar, Inset(), "100%", Theme::kText.Sized(48)),
          .healthBarFill = fill,
          .healthBarIcon = AddBuildingBadge(bar),
          .homeButton =
              AddRoundButton(root, "Home", At(Anchor::kTopLeft, {100, -98}, Vec2(136)), Tone::Cream, "home")
                  .button,
          .rotateRightButton = AddRotateButton(root, Direction::Right),
          .machineGunButton = AddGunButton(guns, 134, {.gunType = GunType::MachineGun}),
          .rocketLauncherButton = AddGunButton(
              guns, 350, {.gunType = GunType::RocketLauncher, .unlockedLevel = kRocketLauncherLevel}),
          .bulletBar = AddBulletCounter(guns),
          .reloadRing = AddReloadRing(root)};
}

GiftBoxExplosionFX& AddGoldPopup(SceneObject& parent) {
  AlphaGroup& group = AddGroup(parent, "GoldPopup", At({0, 0}, Vec2(300)));
  // Hidden first, so that the popup is not on screen while its parts are added.
  SceneObject& popup = Hidden(group.Object());
  popup.Add<PopupScale>(PopupScale::Settings{.activeOnEnable = true});
  AddSunburst(popup, Inset(-70), Theme::kGold);
  AddIcon(popup, At({0, 30}, Vec2(170)), "coin_pile");
  Label& amount = AddLabel(popup, At({0, -90}, {300, 100}), "", Theme::kTitle.Colored(Theme::kGold));
  return popup.Add<GiftBoxExplosionFX>(GiftBoxExplosionFX::Parts{amount, group});
}

}  // namespace Brokkel::App
