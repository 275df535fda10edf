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
  bool hasComponents = false;  ///< Its chunks' components are found already.
};

/// `uvs` is parallel to `cells`.
Piece PieceFromCells(std::span<const Int3> cells, std::span<const Vec2> uvs);

/// Moves a group out of the body's `chunks`, which it leaves dirty where it clears voxels. Where chunks that
/// hold nothing else have most of the group's voxels, the piece is on the same grid: those chunks go whole,
/// with their components, flags and addresses, and the components of the others are copied as a flood fill
/// would find them. Otherwise every voxel is copied onto a grid of the piece's own, whose components are left
/// to be found. Nothing is moved if a chunk doesn't hold the member that it should.
std::optional<Piece> TakePiece(const ComponentGroup& group, ChunkMap& chunks);

}  // namespace VOX
