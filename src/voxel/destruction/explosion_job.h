#pragma once

#include <vector>

#include "voxel/destruction/xorshift.h"
#include "voxel/model/chunk_map.h"
#include "voxel/model/color_source.h"

namespace VOX {

/// A voxel that a blast removed, in the space of the body it belonged to.
struct RemovedVoxel {
  Vec3 centre;
  Vec3 force;
  Vec2 uv;
  Color32 color;
};

/// Clears a ball of voxels out of one body, and marks the chunks concerned and their neighbours dirty.
struct ExplosionJob {
  ChunkMap& ChunksMap;
  ColorSource SourceTexture;
  Vec3 ExplodeLocalPosition;
  int Radius;  ///< Voxels. At 0 it is the one cell around the position.
  Xorshift Random;

  /// Returns what it removed, by y, then z, then x.
  std::vector<RemovedVoxel> Execute();

 private:
  void ClearSpan(Int3 first, int lastX, std::vector<RemovedVoxel>& removed);
  Vec3 DrawForce(Vec3 centre);
};

/// Picks some of many indices, each at most once.
struct GetRandomIndicesJob {
  int pickCount;
  int totalSize;
  uint32_t randomSeed;

  /// If there are no more than asked for, all of them in order.
  std::vector<int> Execute() const;
};

/// Draws how long each piece of debris lasts.
struct GetRandomLifetimes {
  Xorshift Random;
  Vec2 randomRange;  ///< Seconds, from and up to.

  std::vector<float> Execute(size_t count);
};

}  // namespace VOX
