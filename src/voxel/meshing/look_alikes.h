#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "voxel/model/color_source.h"
#include "voxel/model/voxel_store.h"

namespace VOX {

/// For each uv of a chunk, the uvs whose colours look like its own, itself among them: a quad may run over
/// the sides of those. Made once for each mesh from the chunk's table of uvs, so that no side's colour is
/// read.
class LookAlikes {
 public:
  LookAlikes(std::span<const Vec2> uvs, const ColorSource& texture);

  /// Whether nothing looks like `slot` but itself.
  bool IsAlone(VoxelStore::Slot slot) const { return alone[slot] != 0; }

  /// Calls `visit` with every slot that looks like `slot`.
  template <class Visit>
  void ForEach(VoxelStore::Slot slot, Visit&& visit) const {
    for (size_t word = 0; word < words; ++word) {
      for (uint64_t bits = masks[slot * words + word]; bits != 0; bits &= bits - 1)
        visit(VoxelStore::Slot(word * 64 + size_t(std::countr_zero(bits))));
    }
  }

 private:
  size_t words;                 ///< Of a mask.
  std::vector<uint64_t> masks;  ///< By slot: bit s of the mask is set if slot s looks alike.
  std::vector<uint8_t> alone;   ///< By slot: whether nothing else looks like it.
};

}  // namespace VOX
