#pragma once

#include <vector>

#include "voxel/model/chunk.h"

namespace VOX {

/// Sorts the solid voxels of one chunk into components. The one that starts first in memory comes first.
struct FindConnectedComponentsJob {
  const Chunk& chunk;

  std::vector<ChunkComponent> Execute() const;
};

}  // namespace VOX
