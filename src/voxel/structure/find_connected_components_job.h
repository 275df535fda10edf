#pragma once

#include <vector>

#include "voxel/model/chunk.h"

namespace VOX {

/// Sorts the solid voxels of one chunk into components, in the order of their lowest flat index.
struct FindConnectedComponentsJob {
  const Chunk& chunk;

  std::vector<ChunkComponent> Execute() const;
};

}  // namespace VOX
