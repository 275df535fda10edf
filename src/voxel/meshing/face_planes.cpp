#include "voxel/meshing/face_planes.h"

#include <cstring>

namespace VOX {
namespace {

// The loops here work on sixteen words at a time, in a form that the compiler turns into vector code.

constexpr int kSize = ChunkConfig::ChunkSize;
constexpr int kLast = ChunkConfig::ChunkSizeMinus;

using Sheet = FacePlanes::Plane;
using Sheets = std::array<Sheet, kSize>;

/// Swaps the bits of `low` that `block` places up would move them to with those of `high` in `lowBits`.
inline void SwapBits(uint16_t& low, uint16_t& high, int block, uint16_t lowBits) {
  const uint16_t difference = (low >> block ^ high) & lowBits;
  low ^= difference << block;
  high ^= difference;
}

inline void SwapBits(Sheet& low, Sheet& high, int block, uint16_t lowBits) {
  for (int word = 0; word < kSize; ++word) SwapBits(low[word], high[word], block, lowBits);
}

/// One stage of a bit-matrix transposition: swaps the off-diagonal blocks that are `kBlock` wide.
template <int kBlock, uint16_t kLowBits, class Row>
void SwapBlocks(std::array<Row, kSize>& rows) {
  for (int base = 0; base < kSize; base += 2 * kBlock) {
    for (int low = base; low < base + kBlock; ++low) SwapBits(rows[low], rows[low + kBlock], kBlock, kLowBits);
  }
}

/// Bit c of rows[a] becomes bit a of rows[c]. Given sheets, that is done to word b of every one.
template <class Row>
void Transpose(std::array<Row, kSize>& rows) {
  SwapBlocks<8, 0x00FF>(rows);
  SwapBlocks<4, 0x0F0F>(rows);
  SwapBlocks<2, 0x3333>(rows);
  SwapBlocks<1, 0x5555>(rows);
}

/// The chunk turned so that its bits run along y (`alongY`, by [x][z]) and along z (`alongZ`, by [x][y]).
struct Columns {
  explicit Columns(const ChunkRows& rows) {
    std::memcpy(alongY.data(), rows.data(), sizeof(alongY));
    for (int y = 0; y < kSize; ++y) {
#pragma GCC unroll 16
      for (int z = 0; z < kSize; ++z) alongZ[z][y] = rows[RowOf(y, z)];
    }
    Transpose(alongY);
    Transpose(alongZ);
  }

  Sheets alongY;
  Sheets alongZ;
};

/// The voxels of a neighbour's layer that touches the chunk, on the axes of the planes that meet it:
/// word u, bit v. Blank where there is no neighbour.
Sheet TouchingLayer(const Chunk& chunk, Face face) {
  const Chunk* neighbour = chunk.Neighbour(face);
  if (neighbour == nullptr) return {};
  const ChunkRows& rows = neighbour->VoxelData.Rows();
  Sheet layer{};
  switch (face) {
    case Face::Down:
    case Face::Up:
      std::memcpy(layer.data(), &rows[RowOf(face == Face::Down ? kLast : 0, 0)], sizeof(layer));
      Transpose(layer);
      return layer;
    case Face::Back:
    case Face::Forward:
      for (int y = 0; y < kSize; ++y) layer[y] = rows[RowOf(y, face == Face::Back ? kLast : 0)];
      Transpose(layer);
      return layer;
    case Face::Left:
    case Face::Right: {
      const int x = face == Face::Left ? kLast : 0;
      for (int y = 0; y < kSize; ++y) {
        for (int z = 0; z < kSize; ++z) layer[z] |= uint16_t((rows[RowOf(y, z)] >> x & 1) << y);
      }
      return layer;
    }
  }
  return layer;
}

/// The layer of `sheets` at `depth`, as a plane: a whole sheet, or word `depth` of every sheet.
Sheet LayerOf(const Sheets& sheets, int depth, bool wholeSheet) {
  if (wholeSheet) return sheets[depth];
  Sheet layer;
#pragma GCC unroll 16
  for (int u = 0; u < kSize; ++u) layer[u] = sheets[u][depth];
  return layer;
}

}  // namespace

FacePlanes::FacePlanes(const Chunk& chunk) {
  const Columns columns(chunk.VoxelData.Rows());
  for (const Face face : kFaces) {
    const bool level = face == Face::Down || face == Face::Up;
    const bool sideways = face == Face::Left || face == Face::Right;
    const Sheets& sheets = level ? columns.alongZ : columns.alongY;
    const int step = IsPositive(face) ? 1 : -1;
    const int outer = IsPositive(face) ? kLast : 0;

    const Sheet touching = TouchingLayer(chunk, face);
    for (int depth = 0; depth < kSize; ++depth) {
      const Sheet own = LayerOf(sheets, depth, sideways);
      const Sheet before = depth == outer ? touching : LayerOf(sheets, depth + step, sideways);
      uint16_t any = 0;
      Plane& plane = planes[face][depth];
      for (int u = 0; u < kSize; ++u) {
        plane[u] = own[u] & ~before[u];
        any |= plane[u];
      }
      depths[face] |= unsigned(any != 0) << depth;
    }
  }
}

}  // namespace VOX
