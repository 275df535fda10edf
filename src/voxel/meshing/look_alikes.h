#pragma once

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

  std::span<const VoxelStore::Slot> Of(VoxelStore::Slot slot) const {
    return std::span(alike).subspan(start[slot], start[slot + 1] - start[slot]);
  }

 private:
  std::vector<uint32_t> start;  ///< By slot, and one past the last.
  std::vector<VoxelStore::Slot> alike;
};

}  // namespace VOX
