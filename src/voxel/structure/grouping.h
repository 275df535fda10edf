#pragma once

#include <span>
#include <vector>

#include "voxel/model/chunk_map.h"

namespace VOX {

/// Welds the components that reach down to the body's row 0, and no others.
struct CheckIfIsWeldedJob {
  ChunkMap& Chunks;

  /// Returns whether there is any.
  bool Execute() const;
};

/// Components that hold together across the borders of their chunks.
struct ComponentGroup {
  struct Member {
    Chunk* chunk;
    int id;
  };

  std::vector<Member> members;
  int voxelCount = 0;
  bool isGrounded = false;  ///< One of its members is welded.
};

/// Sorts all components of a body into groups, by their face columns alone.
struct FindMasterConnectedComponentJob {
  ChunkMap& chunkMap;

  /// Grounded groups come first. The very first is the one for the body to keep: the largest grounded one, or
  /// else the largest, since moving a group into a body of its own costs as much as it has voxels.
  std::vector<ComponentGroup> Execute() const;
};

/// Whether a body that held together before its `changed` chunks (the dirty ones) were edited still does. It
/// looks only around those chunks, as far as it takes to link all that the change touched, and gives up past
/// `mostComponents`, to leave the answer to a full search: false means "maybe not".
bool HoldsTogether(std::span<Chunk* const> changed, size_t mostComponents);

}  // namespace VOX
