/*
 * Splits shifted cells into chunk keys and local cells, then makes the voxels there solid. The
 * lists are matched by index, and the caller must add the chunks in ChunkKeys between the two
 * jobs.
 */
#include "voxel/structure/cell_jobs.h"

#include <algorithm>
#include <cassert>

namespace VOX {

CellPlaces MathBeforeAddCellJob::Execute() const {
  CellPlaces places;
  for (const Int3 cell : Coords) {
    const Int3 key = places.ChunkCells.emplace_back(ChunkUtil::GetChunkCell(cell + Offset));
    places.LocalInChunks.push_back(ChunkUtil::GetLocalCell(cell + Offset));
    if (std::ranges::find(places.ChunkKeys, key) == places.ChunkKeys.end()) places.ChunkKeys.push_back(key);
  }
  return places;
}

void AddCellJob::Execute() const {
  assert(Uvs.size() == places.ChunkCells.size());
  for (size_t i = 0; i < Uvs.size(); ++i) {
    VoxelStore& voxels = Chunks.Find(places.ChunkCells[i])->VoxelData;
    // If a cell occurs twice, the later uv wins.
    voxels.Set(ChunkUtil::ToFlatIndex(places.LocalInChunks[i]), {Voxel::kSolid, Uvs[i]});
  }
}

}  // namespace VOX
