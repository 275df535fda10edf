#include "voxel/model/chunk.h"

#include <utility>

#include "voxel/meshing/chunk_mesh_construct_job.h"

namespace VOX {

void Chunk::Edit(Run run, Voxel voxel) {
  if (run.bits == 0) return;
  if (voxel.Type == Voxel::kEmpty) {
    VoxelData.Clear(run);
  } else {
    const VoxelStore::Slot slot = VoxelData.SlotFor(voxel.uv);
    ForEachBit(run.bits, [&](int x) { VoxelData.SetSolid(run.FlatIndex(x), slot); });
  }
  changes.voxels = true;
  RecordSidesNextDoor(run);
}

void Chunk::RecordSidesNextDoor(Run run) {
  // A neighbour's side shows or hides with these voxels only where a voxel of its own faces them. Its own
  // later edits are recorded in its own right, so looking at it now is enough.
  const auto touch = [this](Face face, int row, unsigned bits) {
    Chunk* other = neighbours[face];
    if (other != nullptr && (other->VoxelData.Rows()[row] & bits) != 0) other->changes.sides = true;
  };
  constexpr int kLast = ChunkConfig::ChunkSizeMinus;
  if ((run.bits & 1) != 0) touch(Face::Left, run.row, 1 << kLast);
  if (run.bits >> kLast != 0) touch(Face::Right, run.row, 1);
  if (run.Y() == 0) touch(Face::Down, RowOf(kLast, run.Z()), run.bits);
  if (run.Y() == kLast) touch(Face::Up, RowOf(0, run.Z()), run.bits);
  if (run.Z() == 0) touch(Face::Back, RowOf(run.Y(), kLast), run.bits);
  if (run.Z() == kLast) touch(Face::Forward, RowOf(run.Y(), 0), run.bits);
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
