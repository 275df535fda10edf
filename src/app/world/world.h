#pragma once

#include "core/prelude.h"
#include "engine/scene/scene_object.h"

namespace Brokkel::App {

/// Adds all of a level that isn't interface: the ground, the cameras, the guns, the gift box and the
/// controller that spawns the building, with their bindings.
void BuildWorld(SceneObject& scene);

}  // namespace Brokkel::App
