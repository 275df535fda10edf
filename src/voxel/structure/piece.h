#pragma once

#include <optional>
#include <span>

#include "voxel/model/chunk_map.h"
#include "voxel/structure/grouping.h"

namespace VOX {

/// The voxels of a body that is about to be made, on a grid of their own that starts at their lowest corner.
struct Piece {
  ChunkMap chunks;
  Int3 origin{0};  ///< The cell of the old grid that became cell (0, 0, 0).
  int voxelCount = 0;
};

/// `uvs` is parallel to `cells`.
Piece PieceFromCells(std::span<const Int3> cells, std::span<const Vec2> uvs);

/// Moves a group's voxels and components out of their chunks, which it leaves dirty and possibly empty.
/// Nothing is moved if a chunk doesn't hold the member that it should.
std::optional<Piece> TakePiece(const ComponentGroup& group);

}  // namespace VOX
