#pragma once

#include "ui/reward/end_game_window.h"

namespace Brokkel::App {

/// The reward and its multiplier, above the medium rectangle and the banner.
Runtime::UI::EndGameWindow& AddRewardWindow(SceneObject& parent);

}  // namespace Brokkel::App
