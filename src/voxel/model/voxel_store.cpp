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

void VoxelStore::Clear(Run run) {
  const RowBits cleared = rows[run.row] & run.bits;
  rows[run.row] &= ~run.bits;
  if (!turnedBySlot.empty())
    ForEachBit(cleared, [&](int x) { Follow(run.FlatIndex(x), slots[run.FlatIndex(x)], false); });
}

void VoxelStore::SetSolid(int index, Slot slot) {
  RowBits& row = rows[index / ChunkConfig::ChunkSize];
  if (!turnedBySlot.empty()) {
    if ((row & BitOf(index)) != 0) Follow(index, slots[index], false);
    Follow(index, slot, true);
  }
  row |= BitOf(index);
  slots[index] = slot;
}

void VoxelStore::Turn() const {
  std::vector<ChunkRows> bySlot(std::max<size_t>(uvs.size(), 1));
  for (int row = 0; row < ChunkConfig::ChunkBlocksSize; ++row) {
    ForEachBit(rows[row],
               [&](int x) { bySlot[slots[row * ChunkConfig::ChunkSize + x]][row] |= RowBits(1 << x); });
  }
  turned = TurnedVoxels::Of(rows);
  turnedBySlot.clear();
  for (const ChunkRows& slotRows : bySlot) turnedBySlot.push_back(TurnedVoxels::Of(slotRows));
}

void VoxelStore::Follow(int index, Slot slot, bool solid) {
  if (slot >= turnedBySlot.size()) turnedBySlot.resize(slot + 1, TurnedVoxels{});
  const Int3 cell = ChunkUtil::ToLocalPos(index);
  turned.Set(cell.x, cell.y, cell.z, solid);
  turnedBySlot[slot].Set(cell.x, cell.y, cell.z, solid);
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
