#pragma once

#include <cstdlib>

#include "engine/graphics/mesh.h"
#include "voxel/model/chunk.h"
#include "voxel/model/color_source.h"

namespace VOX {

/// Meshes one chunk, in the chunk's own space: every visible side is covered once, and neighbouring sides of
/// similar colour share a quad. It only reads, so the jobs of a body can run side by side.
struct ChunkMeshConstructJob {
  const Chunk& chunk;
  ColorSource Texture;
  float VoxelScale = ChunkConfig::VoxelScale;
  bool skipsUnderside = false;  ///< Leaves out the downward sides of the body's row 0.

  MeshData Execute() const;

  /// Red, green and blue each differ by at most 5. Alpha doesn't count.
  static bool SameColor(Color32 a, Color32 b) {
    constexpr int kTolerance = 5;
    const auto near = [](int first, int second) { return std::abs(first - second) <= kTolerance; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b);
  }
};

}  // namespace VOX
