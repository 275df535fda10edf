#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/alpha_group.h"

namespace Brokkel::App {

/// The debug panel, and a button at the top right that opens it. `hideable` is what the panel can make
/// unseen.
void AddDebugPanel(SceneObject& parent, std::vector<Ref<AlphaGroup>> hideable);

}  // namespace Brokkel::App
