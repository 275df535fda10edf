/*
 * Builds a component from runs: the constructor counts their voxels and marks which cells they
 * fill on each chunk face they reach. CanConnect then compares those columns between chunks
 * without looking at voxels. Voxels expands the runs into cells by a flood that uses its own
 * result as the queue.
 */
#include "voxel/model/chunk_component.h"

#include <algorithm>
#include <bitset>

namespace VOX {
namespace {

// Unsigned, so overflow wraps. The index is added to the result, which gives components of one
// chunk consecutive ids.
uint32_t HashOf(Int3 key) {
  return uint32_t(key.x) * 0x4C7F6DD1 + uint32_t(key.y) * 0x4822A3E9 + uint32_t(key.z) * 0xAAC3C25D +
         0xD21D0945;
}

using CellSet = std::bitset<ChunkConfig::ChunkCubeSize>;

/// Moves the cell's neighbours from `waiting` to the end of `queue`.
void GetNeighbors(Int3 cell, CellSet& waiting, std::vector<Int3>& queue) {
  for (const Face face : kSearchOrder) {
    const Int3 next = cell + kFaceDirections[face];
    if (!ChunkUtil::InChunk(next) || !waiting[ChunkUtil::ToFlatIndex(next)]) continue;
    // Cleared when queued, not when visited: a cell next to two queued ones would otherwise enter
    // twice.
    waiting.reset(ChunkUtil::ToFlatIndex(next));
    queue.push_back(next);
  }
}

}  // namespace

ChunkComponent::ChunkComponent(Int3 cell, int index, std::span<const Run> voxels)
    : cell(cell), id(int(HashOf(cell) + uint32_t(index))), runs(voxels.begin(), voxels.end()) {
  for (const Run run : runs) {
    voxelCount += std::popcount(run.bits);
    MarkFaces(run);
  }
}

ChunkComponent ChunkComponent::Renumbered(int index) const {
  ChunkComponent copy = *this;
  copy.id = int(HashOf(cell) + uint32_t(index));
  return copy;
}

std::vector<Int3> ChunkComponent::Voxels() const {
  CellSet waiting;
  int seed = ChunkConfig::ChunkCubeSize;
  for (const Run run : runs) {
    ForEachBit(run.bits, [&](int x) { waiting.set(run.FlatIndex(x)); });
    seed = std::min(seed, run.FlatIndex(std::countr_zero(run.bits)));
  }
  // Without runs the seed is still ChunkCubeSize, one past the last index.
  if (!ChunkUtil::InChunk(seed)) return {};

  waiting.reset(seed);
  std::vector<Int3> cells{ChunkUtil::ToLocalPos(seed)};
  // Walks by index because GetNeighbors appends to this vector, which may move its storage.
  for (size_t next = 0; next < cells.size(); ++next) GetNeighbors(cells[next], waiting, cells);
  return cells;
}

ChunkComponent::FaceColumn& ChunkComponent::CreateFace(Face face) {
  return columns[face] ? *columns[face] : columns[face].emplace();
}

void ChunkComponent::MarkFaces(Run run) {
  constexpr int kLast = ChunkConfig::ChunkSizeMinus;
  const auto markAlongX = [&](FaceColumn& column, int bit) {
    ForEachBit(run.bits, [&](int x) { column[x] |= 1 << bit; });
  };

  // A run at y 3, z 5 that holds x 0 sets bit 3 of word 5.
  if ((run.bits & 1) != 0) CreateLeftFace()[run.Z()] |= 1 << run.Y();
  if (run.bits >> kLast != 0) CreateRightFace()[run.Z()] |= 1 << run.Y();
  if (run.Y() == 0) markAlongX(CreateBotFace(), run.Z());
  if (run.Y() == kLast) markAlongX(CreateTopFace(), run.Z());
  if (run.Z() == 0) markAlongX(CreateBackFace(), run.Y());
  if (run.Z() == kLast) markAlongX(CreateFrontFace(), run.Y());
}

}  // namespace VOX
