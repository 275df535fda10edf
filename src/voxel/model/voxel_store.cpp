/*
 * Keeps a chunk's solid bits, its uv slots and, once made, its turned copies in step. Set, Clear
 * and SetSolid update the turned copies at once, while CopyRuns drops them for Turn to rebuild on
 * demand. An empty turnedBySlot means that they aren't made, so edits then touch just the rows and
 * slots.
 */
#include "voxel/model/voxel_store.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace VOX {

void VoxelStore::Set(int index, Voxel voxel) {
  if (voxel.Type == Voxel::kEmpty) {
    // Index 293 is row 18, bit 5, so y is 1 and z is 2.
    Clear({uint8_t(index / ChunkConfig::ChunkSize), BitOf(index)});
  } else {
    SetSolid(index, SlotFor(voxel.uv));
  }
}

void VoxelStore::Clear(Run run) {
  // Taken before the row changes: slots mean something for solid voxels only, so the others
  // mustn't reach ForEachSlot.
  const RowBits cleared = rows[run.row] & run.bits;
  rows[run.row] &= ~run.bits;
  if (turnedBySlot.empty() || cleared == 0) return;
  turned.Put<false>(run.Y(), run.Z(), cleared);
  ForEachSlot(run.row, cleared,
              [&](Slot slot, RowBits xs) { turnedBySlot[slot].Put<false>(run.Y(), run.Z(), xs); });
}

void VoxelStore::SetSolid(int index, Slot slot) {
  const int row = index / ChunkConfig::ChunkSize;
  if (!turnedBySlot.empty()) {
    const Run run{uint8_t(row), BitOf(index)};
    // A solid voxel may change its slot, so it leaves the sheets of the old one first, while
    // slots[index] still names it.
    if ((rows[row] & run.bits) != 0) turnedBySlot[slots[index]].Put<false>(run.Y(), run.Z(), run.bits);
    // SlotFor may have added uvs since the sheets were made.
    if (slot >= turnedBySlot.size()) turnedBySlot.resize(slot + 1, TurnedVoxels{});
    turnedBySlot[slot].Put<true>(run.Y(), run.Z(), run.bits);
    turned.Put<true>(run.Y(), run.Z(), run.bits);
  }
  rows[row] |= BitOf(index);
  slots[index] = slot;
}

void VoxelStore::Turn() const {
  turned = TurnedVoxels::Of(rows);
  // At least one entry, even without uvs, or the store would seem not to be turned yet.
  turnedBySlot.assign(std::max<size_t>(uvs.size(), 1), TurnedVoxels{});
  std::vector<ChunkRows> bySlot(uvs.size());
  std::vector<int> counts(uvs.size());  ///< Of the voxels of each slot.
  for (int row = 0; row < ChunkConfig::ChunkBlocksSize; ++row) {
    ForEachBit(rows[row], [&](int x) {
      const Slot slot = slots[row * ChunkConfig::ChunkSize + x];
      bySlot[slot][row] |= RowBits(1 << x);
      ++counts[slot];
    });
  }
  if (uvs.empty()) return;
  // The slot with the most voxels has the rest of them, which takes less than turning them.
  const size_t most = size_t(std::ranges::max_element(counts) - counts.begin());
  TurnedVoxels& rest = turnedBySlot[most];
  rest = turned;
  for (size_t slot = 0; slot < uvs.size(); ++slot) {
    if (slot == most || counts[slot] == 0) continue;
    turnedBySlot[slot] = TurnedVoxels::Of(bySlot[slot]);
    rest.Remove(turnedBySlot[slot]);
  }
}

int VoxelStore::SolidCount() const {
  int count = 0;
  for (const RowBits row : rows) count += std::popcount(row);
  return count;
}

void VoxelStore::CopyRuns(const VoxelStore& from, std::span<const Run> runs) {
  if (uvs.empty()) uvs = from.uvs;
  // Slots are copied as bare numbers, so they must stand for the same uvs in both tables.
  assert(std::ranges::equal(uvs, std::span(from.uvs).first(uvs.size())));
  for (const Run run : runs) {
    rows[run.row] |= run.bits;
    // The whole row: what else it holds came from the same places.
    const int first = run.FlatIndex(0);
    std::copy_n(from.slots.begin() + first, ChunkConfig::ChunkSize, slots.begin() + first);
  }
  // Turned again when next they are asked for.
  turnedBySlot.clear();
}

VoxelStore::Slot VoxelStore::SlotFor(Vec2 uv) {
  const size_t slot = std::ranges::find(uvs, uv) - uvs.begin();
  assert(slot <= std::numeric_limits<Slot>::max());
  if (slot == uvs.size()) uvs.push_back(uv);
  return Slot(slot);
}

}  // namespace VOX
