#pragma once

#include "ui/level/confirm_restart_level_ui.h"

namespace Brokkel::App {

/// Asks whether the home button was meant.
Runtime::UI::ConfirmRestartLevelUI& AddHomeWindow(SceneObject& parent);

}  // namespace Brokkel::App
