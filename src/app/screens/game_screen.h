#pragma once

#include "core/prelude.h"
#include "engine/scene/scene_object.h"

namespace Brokkel::App {

/// Adds the canvas with every screen of a level, and binds the services that they offer.
void BuildGameScreen(SceneObject& scene);

}  // namespace Brokkel::App
