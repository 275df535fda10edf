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

/// What edits have done to a chunk since its last rebuild. The rebuild's work follows from it alone.
struct ChunkChanges {
  bool voxels = false;  ///< Some of its own voxels were set or cleared.
  bool sides = false;   ///< Voxels next door changed where its own touch them, so some of its sides did.

  bool operator==(const ChunkChanges&) const = default;
};

/// A cube of 16 voxels a side. It lives in a ChunkMap, which links it to its neighbours.
class Chunk {
 public:
  /// `lazyMesh` is for baked chunks: their renderer is handed the mesh again at their first rebuild.
  Chunk(Int3 cell, bool lazyMesh) : RequireReApplyToMeshFilter(lazyMesh), Cell(cell) {}
  Chunk(const Chunk&) = delete;
  Chunk& operator=(const Chunk&) = delete;

  /// Null where the body has no chunk.
  Chunk* Neighbour(Face face) const { return neighbours[face]; }

  /// Gives every voxel of the run this value, and records what that changes here and next door. Every change
  /// to a chunk of a built body goes through here.
  void Edit(Run run, Voxel voxel = {});

  const ChunkChanges& Changes() const { return changes; }
  /// The next rebuild has work here.
  bool IsDirty() const { return changes.voxels || changes.sides; }
  /// Its components have to be found anew, and it may have lost its last voxel.
  bool NeedsComponents() const { return changes.voxels; }
  /// Its mesh and collider are stale.
  bool NeedsMesh() const { return IsDirty(); }
  /// The rebuild has done its work.
  void ForgetChanges() { changes = {}; }

  /// Meshes the chunk into `mesh`, on this thread.
  void RunChunkMeshConstructJob(const ColorSource& texture, Engine::Mesh& mesh,
                                float voxelScale = ChunkConfig::VoxelScale) const;
  /// The same as a job, which does `dependency` first. The chunk, the texels and the mesh must outlive it.
  [[nodiscard]] JobHandle ScheduleChunkMeshConstructJob(const ColorSource& texture, Engine::Mesh& mesh,
                                                        float voxelScale = ChunkConfig::VoxelScale,
                                                        JobHandle dependency = {}) const;

  bool IsStationary = false;
  bool RequireReApplyToMeshFilter;

  const Int3 Cell;  ///< Its key.
  std::vector<ChunkComponent> ChunkComponents;
  /// The number of its first component in the search that is under way.
  int firstComponent = 0;

 private:
  friend class ChunkMap;

  void RecordSidesNextDoor(Run run);

  PerFace<Chunk*> neighbours{};
  ChunkChanges changes;

 public:
  // Last, so that a walk over the chunks finds all of the above in two cache lines.
  VoxelStore VoxelData;
};

}  // namespace VOX
