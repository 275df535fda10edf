#pragma once

#include <array>

#include "voxel/model/chunk.h"

namespace VOX {

/// The visible sides of a chunk's voxels that look one way, as 16 bit planes. A side is visible when the
/// voxel before it, in this chunk or the next, is empty.
class FacePlanes {
 public:
  /// Word u, bit v, on the face's own axes.
  using Plane = std::array<uint16_t, ChunkConfig::ChunkSize>;

  FacePlanes(const Chunk& chunk, Face face);

  /// Bit d is set if the plane at depth d isn't blank.
  unsigned Depths() const { return depths; }
  Plane At(int depth) const;

 private:
  alignas(16) std::array<Plane, ChunkConfig::ChunkSize> sheets;  ///< The outer index is x.
  bool depthIsX;
  unsigned depths = 0;
};

}  // namespace VOX
