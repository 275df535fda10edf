#pragma once

#include "ui/settings/setting_ui_handler.h"

namespace Brokkel::App {

/// The three switches and the way to the rating popup, above the medium rectangle.
Runtime::UI::SettingUIHandler& AddSettingsWindow(SceneObject& parent);

}  // namespace Brokkel::App
