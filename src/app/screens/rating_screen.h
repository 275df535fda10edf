#pragma once

#include "ui/rating/rate_popup_controller.h"

namespace Brokkel::App {

/// The rating popup and the feedback panel that it leads to. Both can open over the settings, so they leave
/// room for the medium rectangle.
Runtime::UI::RatePopupController& AddRatingWindows(SceneObject& parent);

}  // namespace Brokkel::App
