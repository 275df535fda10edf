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

void VoxelStore::CopyRuns(const VoxelStore& from, std::span<const Run> runs) {
  if (uvs.empty()) uvs = from.uvs;
  assert(std::ranges::equal(uvs, std::span(from.uvs).first(uvs.size())));
  for (const Run run : runs) {
    rows[run.row] |= run.bits;
    // The whole row: what else it holds came from the same places.
    const int first = run.FlatIndex(0);
    std::copy_n(from.slots.begin() + first, ChunkConfig::ChunkSize, slots.begin() + first);
  }
}

VoxelStore::Slot VoxelStore::SlotFor(Vec2 uv) {
  const size_t slot = std::ranges::find(uvs, uv) - uvs.begin();
  assert(slot <= std::numeric_limits<Slot>::max());
  if (slot == uvs.size()) uvs.push_back(uv);
  return Slot(slot);
}

}  // namespace VOX
