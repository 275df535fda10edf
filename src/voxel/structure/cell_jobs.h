#pragma once

#include <span>
#include <vector>

#include "voxel/model/chunk_map.h"

namespace VOX {

/// Where some cells lie in a body's chunks.
struct CellPlaces {
  std::vector<Int3> ChunkCells;     ///< For each cell, its chunk's key...
  std::vector<Int3> LocalInChunks;  ///< ...and its local cell.
  std::vector<Int3> ChunkKeys;      ///< Each key once, in the order in which they were met.
};

/// Shifts cells onto another grid and finds their places there.
struct MathBeforeAddCellJob {
  std::span<const Int3> Coords;
  Int3 Offset;

  CellPlaces Execute() const;
};

/// Makes cells solid. Their chunks must exist.
struct AddCellJob {
  ChunkMap& Chunks;
  const CellPlaces& places;
  std::span<const Vec2> Uvs;  ///< One for each cell.

  void Execute() const;
};

}  // namespace VOX
