#pragma once

#include <memory>

#include "engine/scene/scene_object.h"
#include "voxel/baking/baked_model.h"

namespace VOX {

/// Makes `root` a destructible building. For a template's builder: it is built when the template wakes.
void BuildBuilding(SceneObject& root, const std::shared_ptr<const BakedModel>& model);

}  // namespace VOX
