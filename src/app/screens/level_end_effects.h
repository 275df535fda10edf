#pragma once

#include "core/prelude.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace Brokkel::App {

/// Confetti and a cheer, whenever it is activated.
SceneObject& AddVictory(SceneObject& parent);

/// The rocket launcher's button, on its way to the middle of the screen.
Template GunFlightTemplate();

}  // namespace Brokkel::App
