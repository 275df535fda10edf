#pragma once

#include <array>

#include "voxel/model/chunk.h"

namespace VOX {

/// The visible sides of a chunk's voxels, as 16 bit planes for each way they look. A side is visible when
/// the voxel before it, in this chunk or the next, is empty.
///
/// The voxels are stored as rows along x, and a plane wants its bits along the face's v axis: z for the level
/// faces, y for the upright ones. So the chunk is turned twice, once for each, rather than once a face.
class FacePlanes {
 public:
  /// Word u, bit v, on the face's own axes.
  using Plane = std::array<uint16_t, ChunkConfig::ChunkSize>;

  explicit FacePlanes(const Chunk& chunk);

  /// Bit d is set if the plane at depth d isn't blank.
  unsigned Depths(Face face) const { return depths[face]; }
  const Plane& At(Face face, int depth) const { return planes[face][depth]; }

 private:
  PerFace<std::array<Plane, ChunkConfig::ChunkSize>> planes;
  PerFace<unsigned> depths{};
};

}  // namespace VOX
