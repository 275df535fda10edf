#include "voxel/meshing/chunk_mesh_construct_job.h"

#include <bit>
#include <vector>

#include "voxel/meshing/face_planes.h"
#include "voxel/meshing/voxel_chunk_mesh_builder.h"

namespace VOX {
namespace {

constexpr int kSize = ChunkConfig::ChunkSize;
constexpr int kColorTolerance = 5;

/// How far a step along x, y or z moves the flat index.
constexpr std::array<int, 3> kStrides{1, 1 << ChunkConfig::YShift, 1 << ChunkConfig::ZShift};

/// Every wall between two cells, the outer ones included, shows at most one side.
constexpr size_t kMaxQuads = 3 * (kSize + 1) * ChunkConfig::ChunkBlocksSize;

/// Covers planes of sides with rectangles, each as long and then as wide as its first side's colour allows.
class GreedyMerger {
 public:
  GreedyMerger(const VoxelStore& voxels, const ColorSource& texture) : voxels(voxels) {
    colors.reserve(voxels.Uvs().size());
    for (const Vec2 uv : voxels.Uvs()) colors.push_back(texture.GetColor(uv));
  }

  void Merge(Face face, int depth, FacePlanes::Plane plane) {
    const FaceAxes axes = kFaceAxes[face];
    const int uStride = kStrides[axes.u];
    const int vStride = kStrides[axes.v];

    for (int u = 0; u < kSize; ++u) {
      for (unsigned open = plane[u]; open != 0;) {
        const int v = std::countr_zero(open);
        const int start = depth * kStrides[axes.depth] + u * uStride + v * vStride;
        const VoxelStore::Slot slot = voxels.SlotAt(start);

        const int length = 1 + CountSimilar(slot, start + vStride, vStride, std::countr_one(open >> v) - 1);
        const unsigned strip = ((1 << length) - 1) << v;
        int width = 1;
        while (u + width < kSize && (plane[u + width] & strip) == strip &&
               CountSimilar(slot, start + width * uStride, vStride, length) == length) {
          plane[u + width++] &= ~strip;
        }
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
  /// How many voxels in a line, up to `limit`, come before the first that doesn't look like `slot`.
  int CountSimilar(VoxelStore::Slot slot, int index, int stride, int limit) const {
    int count = 0;
    for (; count < limit; ++count, index += stride) {
      const VoxelStore::Slot other = voxels.SlotAt(index);
      if (other != slot && !ChunkMeshConstructJob::SameColor(colors[slot], colors[other])) break;
    }
    return count;
  }

  const VoxelStore& voxels;
  std::vector<Color32> colors;  ///< By slot.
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
  for (const GridQuad quad : merger.Quads()) builder.Add(quad);
  return builder.ApplyMeshData();
}

bool ChunkMeshConstructJob::SameColor(Color32 a, Color32 b) {
  const auto near = [](int first, int second) { return std::abs(first - second) <= kColorTolerance; };
  return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b);
}

}  // namespace VOX
