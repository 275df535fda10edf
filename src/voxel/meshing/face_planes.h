#pragma once

#include <array>

#include "voxel/model/chunk.h"

namespace VOX {

/// The visible sides of a chunk's voxels, as 16 bit planes for each way they look. A side is visible when
/// the voxel before it, in this chunk or the next, is empty.
///
/// A plane wants its bits along the face's v axis: z for the level faces, y for the upright ones. The chunk
/// keeps its voxels turned that way as they change, so that here each plane is a layer less the one before
/// it.
class FacePlanes {
 public:
  /// Word u, bit v, on the face's own axes.
  using Plane = Sheet;

  explicit FacePlanes(const Chunk& chunk);

  /// Bit d is set if the plane at depth d isn't blank.
  unsigned Depths(Face face) const { return depths[face]; }
  const Plane& At(Face face, int depth) const { return planes[face][depth]; }

 private:
  PerFace<std::array<Plane, ChunkConfig::ChunkSize>> planes;
  PerFace<unsigned> depths{};
};

/// Which layers of turned voxels have their bits along the face's v axis.
inline Sheets TurnedVoxels::*SheetsFacing(Face face) {
  switch (face) {
    case Face::Down:
    case Face::Up: return &TurnedVoxels::byY;
    case Face::Back:
    case Face::Forward: return &TurnedVoxels::byZ;
    case Face::Left:
    case Face::Right: break;
  }
  return &TurnedVoxels::byX;
}

/// The layers of `turned` whose bits run along the face's v axis, by depth: word u, bit v.
inline const Sheets& SheetsFacing(const TurnedVoxels& turned, Face face) {
  return turned.*SheetsFacing(face);
}

}  // namespace VOX
