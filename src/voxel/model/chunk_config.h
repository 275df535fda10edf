#pragma once

/// The measures of the voxel grid.
namespace VOX::ChunkConfig {

inline constexpr int ChunkSize = 16;              ///< Voxels along a chunk's edge.
inline constexpr int ChunkSizeP = ChunkSize + 2;  ///< With a border of one voxel on both sides.
inline constexpr int ChunkSizeHalf = ChunkSize / 2;
inline constexpr int ChunkBlocksSize = ChunkSize * ChunkSize;
inline constexpr int ChunkCubeSize = ChunkBlocksSize * ChunkSize;
inline constexpr int ChunkBlocksSizeP = ChunkSizeP * ChunkSizeP;
inline constexpr int ChunkSizeMinus = ChunkSize - 1;  ///< Also the mask of a local coordinate.
inline constexpr int ZShift = 4;                      ///< Of z in a flat index.
inline constexpr int YShift = 8;
inline constexpr float VoxelScale = 0.2f;  ///< Units along a voxel's edge.
inline constexpr int VoxelCountForSolidThreshold = 6;

}  // namespace VOX::ChunkConfig
