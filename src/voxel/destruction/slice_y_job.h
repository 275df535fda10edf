#pragma once

#include "voxel/model/chunk_map.h"

namespace VOX {

/// Clears one level layer of a body, and marks the chunks concerned and their neighbours dirty.
struct SliceYJob {
  ChunkMap& ChunksMap;
  int heightId;  ///< The row. There is nothing below row 0.

  /// Returns how many voxels it removed.
  int Execute() const;
};

}  // namespace VOX
