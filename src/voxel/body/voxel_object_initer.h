#pragma once

#include "engine/scene/scene_object.h"
#include "voxel/body/voxel_object.h"

namespace Brokkel::Runtime {

/// Builds the building on its object as soon as it is created, and gives it a master id of its own.
class VoxelObjectIniter final : public Component {
  void OnCreate() override { Object().Get<VOX::VoxelObject>().Init(InstanceId()); }
};

}  // namespace Brokkel::Runtime
