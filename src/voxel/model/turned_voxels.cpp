#include "voxel/model/turned_voxels.h"

#include <bit>
#include <cstring>

namespace VOX {
namespace {

// The loops here work on sixteen words at a time, in a form that the compiler turns into vector code.

constexpr int kSize = ChunkConfig::ChunkSize;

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

template <class Row>
void TransposeRows(std::array<Row, kSize>& rows) {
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

/// Clears in `sheets` what is set in `others`, four words at a time.
void RemoveFrom(Sheets& sheets, const Sheets& others) {
  using Wide = std::array<uint64_t, sizeof(Sheets) / sizeof(uint64_t)>;
  auto wide = std::bit_cast<Wide>(sheets);
  const auto other = std::bit_cast<Wide>(others);
  for (size_t word = 0; word < wide.size(); ++word) wide[word] &= ~other[word];
  sheets = std::bit_cast<Sheets>(wide);
}

}  // namespace

void Transpose(Sheet& rows) {
  TransposeRows(rows);
}

void Transpose(Sheets& rows) {
  TransposeRows(rows);
}

TurnedVoxels TurnedVoxels::Of(const ChunkRows& rows) {
  TurnedVoxels turned;
  static_assert(sizeof(turned.byX) == sizeof(rows));
  std::memcpy(turned.byX.data(), rows.data(), sizeof(turned.byX));
  Transpose(turned.byX);
  turned.byZ = SwappedWords(turned.byX);
  turned.byY = turned.byZ;
  Transpose(turned.byY);
  return turned;
}

void TurnedVoxels::Remove(const TurnedVoxels& other) {
  RemoveFrom(byY, other.byY);
  RemoveFrom(byZ, other.byZ);
  RemoveFrom(byX, other.byX);
}

}  // namespace VOX
