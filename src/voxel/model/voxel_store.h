#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "voxel/model/chunk_util.h"
#include "voxel/model/turned_voxels.h"

namespace VOX {

struct Voxel {
  static constexpr uint8_t kEmpty = 0;
  static constexpr uint8_t kSolid = 1;

  uint8_t Type = kEmpty;
  Vec2 uv{0};  ///< Where its colour is in the body's texture.

  bool operator==(const Voxel&) const = default;
};

/// Sixteen voxels along x, bit x for each. Row z + 16·y holds the flat indices from 16 times that number on.
using RowBits = uint16_t;

constexpr int RowOf(int y, int z) {
  return z + y * ChunkConfig::ChunkSize;
}

/// Some of the voxels of one row.
struct Run {
  uint8_t row;
  RowBits bits;

  int Y() const { return row / ChunkConfig::ChunkSize; }
  int Z() const { return row % ChunkConfig::ChunkSize; }
  int FlatIndex(int x) const { return row * ChunkConfig::ChunkSize + x; }
};

/// Calls `visit` with the position of every set bit, lowest first.
template <class Visit>
void ForEachBit(unsigned bits, Visit&& visit) {
  for (; bits != 0; bits &= bits - 1) visit(std::countr_zero(bits));
}

/// The 4096 voxels of a chunk, by flat index.
///
/// Which are solid is kept as bits, so that meshing, flood fills and blasts treat a whole row at once. A
/// chunk uses few different uvs, so a voxel holds only a slot in a table of them.
///
/// For the mesher it keeps the solid voxels turned, all of them and those of each slot apart, and follows
/// every change once they are made. They are made when first asked for, so that filling a new chunk costs
/// nothing extra; the one who asks must be the only one to use the store at the time (a chunk's own mesh
/// job).
class VoxelStore {
 public:
  using Slot = uint16_t;

  Voxel operator[](int index) const { return IsSolid(index) ? Voxel{Voxel::kSolid, UvAt(index)} : Voxel(); }
  void Set(int index, Voxel voxel);

  bool IsSolid(int index) const { return (rows[index / ChunkConfig::ChunkSize] & BitOf(index)) != 0; }
  const ChunkRows& Rows() const { return rows; }
  int SolidCount() const;

  void Clear(Run run);

  /// These two are for solid voxels only.
  Vec2 UvAt(int index) const { return uvs[slots[index]]; }
  Slot SlotAt(int index) const { return slots[index]; }

  /// By slot.
  std::span<const Vec2> Uvs() const { return uvs; }

  /// The slot of a uv, which joins the table if it is new.
  Slot SlotFor(Vec2 uv);

  /// Makes the voxels of these runs of `from` solid here, with their uvs. A store copies from one other store
  /// only, whose table of uvs it takes over.
  void CopyRuns(const VoxelStore& from, std::span<const Run> runs);

  void SetSolid(int index, Slot slot);

  /// The solid voxels, turned.
  const TurnedVoxels& Turned() const {
    if (turnedBySlot.empty()) Turn();
    return turned;
  }
  /// Those of each slot, turned.
  std::span<const TurnedVoxels> TurnedBySlot() const {
    if (turnedBySlot.empty()) Turn();
    return turnedBySlot;
  }

 private:
  static RowBits BitOf(int index) { return RowBits(1 << (index & ChunkConfig::ChunkSizeMinus)); }

  /// Makes the turned voxels from the rows.
  void Turn() const;

  /// Calls `visit(slot, xs)` for each slot of the voxels `xs` of a row, with those of them that have it.
  template <class Visit>
  void ForEachSlot(int row, RowBits xs, Visit&& visit) const {
    const Slot* rowSlots = &slots[row * ChunkConfig::ChunkSize];
    while (xs != 0) {
      const Slot slot = rowSlots[std::countr_zero(xs)];
      RowBits same = 0;
      ForEachBit(xs, [&](int x) { same |= RowBits(unsigned(rowSlots[x] == slot) << x); });
      visit(slot, same);
      xs &= ~same;
    }
  }

  ChunkRows rows{};
  std::vector<Vec2> uvs;
  std::array<Slot, ChunkConfig::ChunkCubeSize> slots{};
  mutable TurnedVoxels turned{};
  mutable std::vector<TurnedVoxels> turnedBySlot;  ///< Empty until made, then one for each uv.
};

/// Finds out whether a chunk has lost its last voxel.
struct CheckEmptyJob {
  const VoxelStore& VoxelData;

  bool Execute() const { return VoxelData.Rows() == ChunkRows{}; }
};

}  // namespace VOX
