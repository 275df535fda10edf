#pragma once

#include "engine/widgets/button.h"
#include "ui/hud/bullet_bar.h"
#include "ui/hud/gift_box_explosion_fx.h"
#include "ui/hud/reload_bullet_ui.h"

namespace Brokkel::App {

/// What is shown in play. It keeps to the edges, and leaves the bottom right to the gun.
struct PlayingScreen {
  SceneObject& root;  ///< Inactive.
  Label& integrityTxt;
  Image& healthBarFill;
  Image& healthBarIcon;
  Button& homeButton;
  SceneObject& rotateRightButton;
  SceneObject& machineGunButton;
  SceneObject& rocketLauncherButton;
  Runtime::UI::BulletBar& bulletBar;
  Runtime::UI::ReloadBulletUI& reloadRing;
};

inline constexpr Vec2 kGunButtonSize{196};

PlayingScreen AddPlayingScreen(SceneObject& parent);

Runtime::UI::GiftBoxExplosionFX& AddGoldPopup(SceneObject& parent);

}  // namespace Brokkel::App
