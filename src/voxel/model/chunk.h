#pragma once

#include <functional>
#include <vector>

#include "voxel/model/chunk_component.h"
#include "voxel/model/face.h"
#include "voxel/model/voxel_store.h"

namespace Engine {
class Mesh;
}

namespace VOX {

struct ColorSource;

/// Work that is ready for any thread to call. An empty one is no work.
using JobHandle = std::function<void()>;

/// A cube of 16 voxels a side. It lives in a ChunkMap, which links it to its neighbours.
class Chunk {
 public:
  /// `lazyMesh` is for baked chunks: their renderer is handed the mesh again at their first rebuild.
  Chunk(Int3 cell, bool lazyMesh) : RequireReApplyToMeshFilter(lazyMesh), Cell(cell) {}
  Chunk(const Chunk&) = delete;
  Chunk& operator=(const Chunk&) = delete;

  /// Null where the body has no chunk.
  Chunk* Neighbour(Face face) const { return neighbours[face]; }

  /// Clears solid voxels, and marks the chunks whose meshes showed or were hidden by them.
  void Remove(Run run);

  /// Marks this chunk and its six neighbours for the next rebuild.
  void SetDirtyWithNeighbours();

  /// Meshes the chunk into `mesh`, on this thread.
  void RunChunkMeshConstructJob(const ColorSource& texture, Engine::Mesh& mesh,
                                float voxelScale = ChunkConfig::VoxelScale) const;
  /// The same as a job, which does `dependency` first. The chunk, the texels and the mesh must outlive it.
  [[nodiscard]] JobHandle ScheduleChunkMeshConstructJob(const ColorSource& texture, Engine::Mesh& mesh,
                                                        float voxelScale = ChunkConfig::VoxelScale,
                                                        JobHandle dependency = {}) const;

  /// The next rebuild has to look at it.
  bool IsDirty = false;
  /// Its visible sides have changed since it was meshed. Most dirty chunks are mere neighbours of a hit, and
  /// this spares them a new mesh and collider.
  bool isMeshStale = true;
  bool IsStationary = false;
  bool RequireReApplyToMeshFilter;

  const Int3 Cell;  ///< Its key.
  std::vector<ChunkComponent> ChunkComponents;
  /// The number of its first component in the search that is under way.
  int firstComponent = 0;

 private:
  friend class ChunkMap;

  PerFace<Chunk*> neighbours{};

 public:
  // Last, so that a walk over the chunks finds all of the above in two cache lines.
  VoxelStore VoxelData;
};

}  // namespace VOX
