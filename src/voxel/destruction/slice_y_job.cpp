/*
 * Clears the layer a row of bits at a time, counting the solid ones before they go.
 */
#include "voxel/destruction/slice_y_job.h"

namespace VOX {

int SliceYJob::Execute() const {
  using ChunkConfig::ChunkSize;
  // Division rounds towards zero, so row -1 would otherwise match the chunks at height 0.
  if (heightId < 0) return 0;

  int destroyCount = 0;
  for (const auto& chunk : ChunksMap.All()) {
    if (chunk->Cell.y != heightId / ChunkSize) continue;
    for (int z = 0; z < ChunkSize; ++z) {
      const int row = RowOf(heightId % ChunkSize, z);
      const RowBits solid = chunk->VoxelData.Rows()[row];
      if (solid == 0) continue;
      destroyCount += std::popcount(solid);
      chunk->Edit({uint8_t(row), solid});
    }
  }
  return destroyCount;
}

}  // namespace VOX
