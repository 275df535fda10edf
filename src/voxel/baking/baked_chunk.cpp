/*
 * Writes a chunk's baked cells into a voxel store, asking for a slot only where the colour differs
 * from the cell before, so a run of one colour costs one lookup.
 */
#include "voxel/baking/baked_chunk.h"

#include "voxel/model/voxel_store.h"

namespace VOX {

void BakedChunkData::WriteTo(VoxelStore& voxels) const {
  VoxelStore::Slot slot = 0;
  for (size_t i = 0; i < VoxelCellByte3s.size(); ++i) {
    if (i == 0 || Uvs[i] != Uvs[i - 1]) slot = voxels.SlotFor(Uvs[i]);
    voxels.SetSolid(ChunkUtil::ToFlatIndex(VoxelCellByte3s[i].ToInt3()), slot);
  }
}

}  // namespace VOX
