#pragma once

#include <array>
#include <cstdint>

#include "voxel/model/chunk_config.h"

namespace VOX {

/// One layer of a chunk as 16 words of 16 bits, word u and bit v on axes that depend on the layer's stack.
using Sheet = std::array<uint16_t, ChunkConfig::ChunkSize>;
using Sheets = std::array<Sheet, ChunkConfig::ChunkSize>;
using ChunkRows = std::array<uint16_t, ChunkConfig::ChunkBlocksSize>;

/// Some of a chunk's voxels, turned so that the bits of a sheet run along y or z rather than x, as a mesher
/// of the faces that look along each axis wants them.
struct TurnedVoxels {
  /// Turns rows along x: bit x of row z + 16·y.
  static TurnedVoxels Of(const ChunkRows& rows);

  /// Sets or clears the voxel at a local cell.
  void Set(int x, int y, int z, bool solid) {
    Put(byY[y][x], z, solid);
    Put(byZ[z][x], y, solid);
    Put(byX[x][z], y, solid);
  }

  Sheets byY;  ///< [y][x], bits along z.
  Sheets byZ;  ///< [z][x], bits along y.
  Sheets byX;  ///< [x][z], bits along y.

 private:
  static void Put(uint16_t& word, int bit, bool on) {
    word = uint16_t((word & ~(1U << bit)) | unsigned(on) << bit);
  }
};

/// Bit c of rows[a] becomes bit a of rows[c]. Given sheets, that is done to word b of every one.
void Transpose(Sheet& rows);
void Transpose(Sheets& rows);

}  // namespace VOX
