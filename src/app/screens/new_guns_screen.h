#pragma once

#include "ui/upgrades/gun_unlocked_window.h"

namespace Brokkel::App {

/// Presents the two guns of a new rank.
Runtime::UI::GunUnlockedWindow& AddNewGunsWindow(SceneObject& parent);

/// Presents the rocket launcher, before the first level in which it can be used.
Template RocketLauncherPopupTemplate();

}  // namespace Brokkel::App
