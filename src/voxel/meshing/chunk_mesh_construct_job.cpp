#include "voxel/meshing/chunk_mesh_construct_job.h"

#include <bit>
#include <utility>
#include <vector>

#include "voxel/meshing/face_planes.h"
#include "voxel/meshing/look_alikes.h"
#include "voxel/meshing/voxel_chunk_mesh_builder.h"

namespace VOX {
namespace {

constexpr int kSize = ChunkConfig::ChunkSize;

/// How far a step along x, y or z moves the flat index.
constexpr std::array<int, 3> kStrides{1, 1 << ChunkConfig::YShift, 1 << ChunkConfig::ZShift};

/// Every wall between two cells, the outer ones included, shows at most one side.
constexpr size_t kMaxQuads = 3 * (kSize + 1) * ChunkConfig::ChunkBlocksSize;

/// Covers planes of sides with rectangles, each as long and then as wide as its first side's colour allows.
///
/// Which sides look like a rectangle's first one is read from the chunk's voxels of each uv, kept turned as
/// the planes are, so that a rectangle grows by a few operations on words rather than a look at each side.
class GreedyMerger {
 public:
  GreedyMerger(const VoxelStore& voxels, const ColorSource& texture)
      : voxels(voxels), lookAlikes(voxels.Uvs(), texture) {}

  void Merge(Face face, int depth, FacePlanes::Plane plane) {
    const FaceAxes axes = kFaceAxes[face];
    const int base = depth * kStrides[axes.depth];
    const int uStride = kStrides[axes.u];
    const int vStride = kStrides[axes.v];
    Sheet alike;
    int alikeSlot = -1;  ///< Whose look-alikes `alike` holds.

    for (int u = 0; u < kSize; ++u) {
      for (unsigned open = plane[u]; open != 0;) {
        const int v = std::countr_zero(open);
        const VoxelStore::Slot slot = voxels.SlotAt(base + u * uStride + v * vStride);
        if (slot != std::exchange(alikeSlot, slot)) alike = AlikeTo(slot, face, depth);

        const int length = std::countr_one((alike[u] & open) >> v);
        const unsigned strip = ((1U << length) - 1) << v;
        int width = 1;
        while (u + width < kSize && (plane[u + width] & alike[u + width] & strip) == strip)
          plane[u + width++] &= ~strip;
        open &= ~strip;
        std::array<int, 3> cell;
        cell[axes.u] = u;
        cell[axes.v] = v;
        cell[axes.depth] = depth;
        quads[quadCount++] = GridQuad::Pack(GridQuad::Face(face), {cell[0], cell[1], cell[2]}, width, length,
                                            voxels.Uvs()[slot]);
      }
    }
  }

  std::span<const GridQuad> Quads() const { return {quads.data(), quadCount}; }

 private:
  /// The solid cells of a plane that look like those of `slot`.
  Sheet AlikeTo(VoxelStore::Slot slot, Face face, int depth) const {
    Sheet alike{};
    for (const VoxelStore::Slot other : lookAlikes.Of(slot)) {
      const Sheet& layer = SheetsFacing(voxels.Turned(other), face)[depth];
      for (int u = 0; u < kSize; ++u) alike[u] |= layer[u];
    }
    return alike;
  }

  const VoxelStore& voxels;
  LookAlikes lookAlikes;
  size_t quadCount = 0;
  std::array<GridQuad, kMaxQuads> quads;  ///< Only the first `quadCount` are written.
};

}  // namespace

MeshData ChunkMeshConstructJob::Execute() const {
  if (CheckEmptyJob{chunk.VoxelData}.Execute()) return VoxelChunkMeshBuilder(0, VoxelScale).ApplyMeshData();

  GreedyMerger merger(chunk.VoxelData, Texture);
  const FacePlanes planes(chunk);
  for (const Face face : kFaces) {
    const unsigned hidden = skipsUnderside && face == Face::Down && chunk.Cell.y == 0 ? 1 : 0;
    ForEachBit(planes.Depths(face) & ~hidden,
               [&](int depth) { merger.Merge(face, depth, planes.At(face, depth)); });
  }

  // Knowing the count first, the mesh is allocated once and holds no spare room.
  VoxelChunkMeshBuilder builder(merger.Quads().size(), VoxelScale);
  builder.Add(merger.Quads());
  return builder.ApplyMeshData();
}

}  // namespace VOX
