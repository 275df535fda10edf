#include "voxel/model/chunk.h"

#include <utility>

#include "voxel/meshing/chunk_mesh_construct_job.h"

namespace VOX {

void Chunk::Remove(Run run) {
  VoxelData.Clear(run);
  IsDirty = isMeshStale = true;

  const auto uncover = [this](Face face, int row, unsigned bits) {
    Chunk* other = neighbours[face];
    if (other != nullptr && (other->VoxelData.Rows()[row] & bits) != 0)
      other->IsDirty = other->isMeshStale = true;
  };
  constexpr int kLast = ChunkConfig::ChunkSizeMinus;
  if ((run.bits & 1) != 0) uncover(Face::Left, run.row, 1 << kLast);
  if (run.bits >> kLast != 0) uncover(Face::Right, run.row, 1);
  if (run.Y() == 0) uncover(Face::Down, RowOf(kLast, run.Z()), run.bits);
  if (run.Y() == kLast) uncover(Face::Up, RowOf(0, run.Z()), run.bits);
  if (run.Z() == 0) uncover(Face::Back, RowOf(run.Y(), kLast), run.bits);
  if (run.Z() == kLast) uncover(Face::Forward, RowOf(run.Y(), 0), run.bits);
}

void Chunk::SetDirtyWithNeighbours() {
  IsDirty = true;
  for (Chunk* other : neighbours.values) {
    if (other != nullptr) other->IsDirty = true;
  }
}

void Chunk::RunChunkMeshConstructJob(const ColorSource& texture, Mesh& mesh, float voxelScale) const {
  mesh.Apply(ChunkMeshConstructJob{*this, texture, voxelScale}.Execute());
}

JobHandle Chunk::ScheduleChunkMeshConstructJob(const ColorSource& texture, Mesh& mesh, float voxelScale,
                                               JobHandle dependency) const {
  return [this, texture, &mesh, voxelScale, dependency = std::move(dependency)] {
    if (dependency) dependency();
    RunChunkMeshConstructJob(texture, mesh, voxelScale);
  };
}

}  // namespace VOX
