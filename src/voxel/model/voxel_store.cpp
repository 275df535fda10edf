#include "voxel/model/voxel_store.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace VOX {

void VoxelStore::Set(int index, Voxel voxel) {
  if (voxel.Type == Voxel::kEmpty) {
    Clear({uint8_t(index / ChunkConfig::ChunkSize), BitOf(index)});
  } else {
    SetSolid(index, SlotFor(voxel.uv));
  }
}

int VoxelStore::SolidCount() const {
  int count = 0;
  for (const RowBits row : rows) count += std::popcount(row);
  return count;
}

VoxelStore::Slot VoxelStore::SlotFor(Vec2 uv) {
  const size_t slot = std::ranges::find(uvs, uv) - uvs.begin();
  assert(slot <= std::numeric_limits<Slot>::max());
  if (slot == uvs.size()) uvs.push_back(uv);
  return Slot(slot);
}

}  // namespace VOX
