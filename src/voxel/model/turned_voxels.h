#pragma once

#include <array>
#include <bit>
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

  /// Sets the voxels of the row at y and z whose bits (bit x) are set in `xs`, or clears them.
  template <bool kSolid>
  void Put(int y, int z, uint16_t xs) {
    const auto yBit = uint16_t(1U << y);
    const auto zBit = uint16_t(1U << z);
    for (; xs != 0; xs &= xs - 1) {
      const int x = std::countr_zero(xs);
      Put<kSolid>(byY[y][x], zBit);
      Put<kSolid>(byZ[z][x], yBit);
      Put<kSolid>(byX[x][z], yBit);
    }
  }

  /// Clears the voxels that `other` has.
  void Remove(const TurnedVoxels& other);

  Sheets byY;  ///< [y][x], bits along z.
  Sheets byZ;  ///< [z][x], bits along y.
  Sheets byX;  ///< [x][z], bits along y.

 private:
  template <bool kSolid>
  static void Put(uint16_t& word, uint16_t bit) {
    word = kSolid ? uint16_t(word | bit) : uint16_t(word & ~bit);
  }
};

/// Bit c of rows[a] becomes bit a of rows[c]. Given sheets, that is done to word b of every one.
void Transpose(Sheet& rows);
void Transpose(Sheets& rows);

}  // namespace VOX
