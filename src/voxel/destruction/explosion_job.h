#pragma once

#include <vector>

#include "voxel/destruction/xorshift.h"
#include "voxel/model/chunk_map.h"
#include "voxel/model/color_source.h"

namespace VOX {

/// A voxel that a blast removed, in the space of the body it belonged to.
struct RemovedVoxel {
  Vec3 centre;
  Vec2 uv;
  Color32 color;
  float draw;  ///< The random share of its push, from 0 to 1.
};

/// How a blast pushes the voxels that it removed. A value, which is still good when the body has changed.
struct BlastPush {
  Vec3 centre;  ///< In the body's space.
  int radius;   ///< Voxels.

  /// The push that a voxel it removed gets, in the body's axes.
  Vec3 On(const RemovedVoxel& voxel) const;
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

  /// The push that a voxel it removed gets, in the body's axes. It costs more than the removal, so only the
  /// voxels that are thrown as debris ask for it.
  Vec3 ForceOn(const RemovedVoxel& voxel) const { return Push().On(voxel); }
  BlastPush Push() const { return {ExplodeLocalPosition, Radius}; }

 private:
  /// A chunk that the ball reaches, with the colours of its uvs as they are needed.
  struct Target {
    Chunk* chunk = nullptr;
    std::vector<Color32> colors;
    std::vector<bool> known;

    Color32 ColorAt(int index, const ColorSource& texture);
  };

  /// The chunks in the ball's box, so that a span finds its chunks without a search of the body.
  struct Reach {
    Int3 firstKey;
    Int3 size;
    std::vector<Target> targets;

    Target& At(Int3 key) {
      const Int3 offset = key - firstKey;
      const int place = offset.x + size.x * (offset.z + size.z * offset.y);
      return targets[size_t(place)];
    }
  };

  void ClearSpan(Int3 first, int lastX, Reach& reach, std::vector<RemovedVoxel>& removed);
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
