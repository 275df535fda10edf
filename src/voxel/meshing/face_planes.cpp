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
    for (int low = base; low < base + kBlock; ++low)
      SwapBits(rows[low], rows[low + kBlock], kBlock, kLowBits);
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

/// sheets[b][a] = sheets[a][b]: the bits stay where they are in their words.
Sheets SwappedWords(const Sheets& sheets) {
  Sheets swapped;
  for (int a = 0; a < kSize; ++a) {
#pragma GCC unroll 16
    for (int b = 0; b < kSize; ++b) swapped[b][a] = sheets[a][b];
  }
  return swapped;
}

/// The chunk turned so that each face's planes lie one after another, by depth: word u, bit v.
struct Columns {
  explicit Columns(const ChunkRows& rows) {
    std::memcpy(byX.data(), rows.data(), sizeof(byX));
    Transpose(byX);
    byZ = SwappedWords(byX);
    byY = byZ;
    Transpose(byY);
  }

  const Sheets& For(Face face) const {
    switch (face) {
      case Face::Down:
      case Face::Up: return byY;
      case Face::Back:
      case Face::Forward: return byZ;
      case Face::Left:
      case Face::Right: break;
    }
    return byX;
  }

  Sheets byY;  ///< [y][x], bits along z.
  Sheets byZ;  ///< [z][x], bits along y.
  Sheets byX;  ///< [x][z], bits along y.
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

Sheet Visible(const Sheet& own, const Sheet& before) {
  Sheet visible;
  for (int u = 0; u < kSize; ++u) visible[u] = own[u] & ~before[u];
  return visible;
}

bool IsBlank(const Sheet& sheet) {
  std::array<uint64_t, sizeof(Sheet) / sizeof(uint64_t)> wide;
  std::memcpy(wide.data(), sheet.data(), sizeof(wide));
  return (wide[0] | wide[1] | wide[2] | wide[3]) == 0;
}

}  // namespace

FacePlanes::FacePlanes(const Chunk& chunk) {
  const Columns columns(chunk.VoxelData.Rows());
  for (const Face face : kFaces) {
    const Sheets& sheets = columns.For(face);
    auto& out = planes[face];
    // Each layer hides the sides of the next one in, and the neighbour's layer those of the outermost one.
    const Sheet touching = TouchingLayer(chunk, face);
    if (IsPositive(face)) {
      for (int depth = 0; depth < kLast; ++depth) out[depth] = Visible(sheets[depth], sheets[depth + 1]);
      out[kLast] = Visible(sheets[kLast], touching);
    } else {
      out[0] = Visible(sheets[0], touching);
      for (int depth = 1; depth < kSize; ++depth) out[depth] = Visible(sheets[depth], sheets[depth - 1]);
    }
    for (int depth = 0; depth < kSize; ++depth) depths[face] |= unsigned(!IsBlank(out[depth])) << depth;
  }
}

}  // namespace VOX
