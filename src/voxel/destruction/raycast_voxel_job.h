#pragma once

#include "voxel/model/chunk_map.h"

namespace VOX {

struct VoxelRaycastResult {
  bool hit = false;
  Vec3 pos{0};  ///< The sample that lay in a solid voxel, in the body's own space.
};

/// Marches through a body's grid in even steps, looking for a solid voxel.
struct RaycastVoxelJob {
  static constexpr int kSteps = 100;

  const ChunkMap& chunks;
  Vec3 Point;      ///< In the body's own space.
  Vec3 Direction;  ///< Voxels a step.

  VoxelRaycastResult Execute() const {
    for (int step = 0; step < kSteps; ++step) {
      const Vec3 sample = Point / ChunkConfig::VoxelScale + Direction * float(step);
      if (chunks.TryGetBlock(glm::floor(sample)) == Voxel::kSolid)
        return {true, sample * ChunkConfig::VoxelScale};
    }
    return {};
  }
};

}  // namespace VOX
