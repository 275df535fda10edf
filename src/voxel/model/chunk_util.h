#pragma once

#include "core/prelude.h"
#include "engine/base/math.h"
#include "voxel/model/chunk_config.h"

/// Grid arithmetic. A cell addresses a voxel in its body, a key a chunk, and a local cell a voxel in its
/// chunk.
namespace VOX::ChunkUtil {

inline constexpr Int3 Up{0, 1, 0};
inline constexpr Int3 Down{0, -1, 0};
inline constexpr Int3 Left{-1, 0, 0};
inline constexpr Int3 Right{1, 0, 0};
inline constexpr Int3 Front{0, 0, 1};
inline constexpr Int3 Back{0, 0, -1};

/// x varies fastest, then z, then y.
constexpr int ToFlatIndex(Int3 local) {
  return local.x + (local.z << ChunkConfig::ZShift) + (local.y << ChunkConfig::YShift);
}

constexpr Int3 ToLocalPos(int index) {
  using namespace ChunkConfig;
  return {index & ChunkSizeMinus, index >> YShift, index >> ZShift & ChunkSizeMinus};
}

constexpr bool InChunk(Int3 local) {
  return ((local.x | local.y | local.z) & ~ChunkConfig::ChunkSizeMinus) == 0;
}

constexpr bool InChunk(int index) {
  return index >= 0 && index < ChunkConfig::ChunkCubeSize;
}

/// The key of the chunk that holds a cell.
constexpr Int3 GetChunkCell(Int3 cell) {
  return {cell.x >> 4, cell.y >> 4, cell.z >> 4};
}

constexpr Int3 GetLocalCell(Int3 cell) {
  using ChunkConfig::ChunkSizeMinus;
  return {cell.x & ChunkSizeMinus, cell.y & ChunkSizeMinus, cell.z & ChunkSizeMinus};
}

inline Int3 GetFirstCell(Int3 key) {
  return key * ChunkConfig::ChunkSize;
}

/// The cell around a point of the body's own space.
inline Int3 GetCell(Vec3 position) {
  return glm::floor(position / ChunkConfig::VoxelScale);
}

/// A cell's lowest corner in the body's own space.
inline Vec3 GetCorner(Int3 cell) {
  return Vec3(cell) * ChunkConfig::VoxelScale;
}

inline Vec3 GetCentre(Int3 cell) {
  return GetCorner(cell) + ChunkConfig::VoxelScale / 2;
}

}  // namespace VOX::ChunkUtil
