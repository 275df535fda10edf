#include "voxel/meshing/face_planes.h"

#include <cstring>

namespace VOX {
namespace {

// The loops here work on sixteen words at a time, in a form that the compiler turns into vector code.

constexpr int kSize = ChunkConfig::ChunkSize;
constexpr int kLast = ChunkConfig::ChunkSizeMinus;
constexpr ChunkRows kNothing{};

using Sheet = FacePlanes::Plane;
using Sheets = std::array<Sheet, kSize>;

/// Sets each of `result`'s rows to the voxels that lie before the voxels of that row of `own`.
void FindCover(const ChunkRows& own, const ChunkRows& next, Face face, ChunkRows& result) {
  const auto copy = [&](int to, const ChunkRows& source, int from, int count) {
    std::memcpy(&result[to], &source[from], count * sizeof(RowBits));
  };
  switch (face) {
    case Face::Down:
      copy(0, next, RowOf(kLast, 0), kSize);
      copy(kSize, own, 0, kLast * kSize);
      break;
    case Face::Up:
      copy(0, own, kSize, kLast * kSize);
      copy(RowOf(kLast, 0), next, 0, kSize);
      break;
    case Face::Back:
      copy(1, own, 0, kSize * kSize - 1);
      for (int y = 0; y < kSize; ++y) result[RowOf(y, 0)] = next[RowOf(y, kLast)];
      break;
    case Face::Forward:
      copy(0, own, 1, kSize * kSize - 1);
      for (int y = 0; y < kSize; ++y) result[RowOf(y, kLast)] = next[RowOf(y, 0)];
      break;
    case Face::Left:
      for (size_t row = 0; row < own.size(); ++row) result[row] = own[row] << 1 | next[row] >> kLast;
      break;
    case Face::Right:
      for (size_t row = 0; row < own.size(); ++row) result[row] = own[row] >> 1 | next[row] << kLast;
      break;
  }
}

/// One stage of a bit-matrix transposition: swaps the off-diagonal blocks that are `kBlock` wide.
template <int kBlock, uint16_t kLowBits>
void SwapBlocks(Sheets& sheets) {
  for (int base = 0; base < kSize; base += 2 * kBlock) {
    for (int low = base; low < base + kBlock; ++low) {
      for (int word = 0; word < kSize; ++word) {
        const uint16_t difference = (sheets[low][word] >> kBlock ^ sheets[low + kBlock][word]) & kLowBits;
        sheets[low][word] ^= difference << kBlock;
        sheets[low + kBlock][word] ^= difference;
      }
    }
  }
}

/// Bit c of sheets[a][b] becomes bit a of sheets[c][b].
void SwapBitsWithSheets(Sheets& sheets) {
  SwapBlocks<8, 0x00FF>(sheets);
  SwapBlocks<4, 0x0F0F>(sheets);
  SwapBlocks<2, 0x3333>(sheets);
  SwapBlocks<1, 0x5555>(sheets);
}

/// The bitwise or of all sheets.
Sheet Overlay(const Sheets& sheets) {
  Sheet any{};
  for (const Sheet& sheet : sheets) {
    for (int word = 0; word < kSize; ++word) any[word] |= sheet[word];
  }
  return any;
}

}  // namespace

FacePlanes::FacePlanes(const Chunk& chunk, Face face) : depthIsX(face == Face::Left || face == Face::Right) {
  const ChunkRows& own = chunk.VoxelData.Rows();
  const Chunk* neighbour = chunk.Neighbour(face);
  ChunkRows visible;
  FindCover(own, neighbour != nullptr ? neighbour->VoxelData.Rows() : kNothing, face, visible);
  for (size_t row = 0; row < own.size(); ++row) visible[row] = own[row] & ~visible[row];

  // The sheets' index becomes the planes' bit: z for the level faces, y for the upright ones.
  if (face == Face::Down || face == Face::Up) {
    for (int y = 0; y < kSize; ++y) {
#pragma GCC unroll 16
      for (int z = 0; z < kSize; ++z) sheets[z][y] = visible[RowOf(y, z)];
    }
  } else {
    std::memcpy(sheets.data(), visible.data(), sizeof(sheets));
  }

  const Sheet any = Overlay(sheets);
  for (int word = 0; word < kSize; ++word) depths |= depthIsX ? any[word] : unsigned(any[word] != 0) << word;
  if (depths != 0) SwapBitsWithSheets(sheets);
}

FacePlanes::Plane FacePlanes::At(int depth) const {
  if (depthIsX) return sheets[depth];
  Plane plane;
#pragma GCC unroll 16
  for (int x = 0; x < kSize; ++x) plane[x] = sheets[x][depth];
  return plane;
}

}  // namespace VOX
