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

/// Bit u is set if word u isn't blank. Four words are looked at as one number: the top bit of each is made
/// to tell whether the word is blank, and a product gathers the four into adjacent bits.
unsigned NonBlankWords(const Sheet& sheet) {
  constexpr uint64_t kLow = 0x7FFF'7FFF'7FFF'7FFF;
  constexpr uint64_t kTop = ~kLow;
  constexpr uint64_t kGather = uint64_t(1) << 48 | uint64_t(1) << 33 | uint64_t(1) << 18 | uint64_t(1) << 3;
  const auto quarters = std::bit_cast<std::array<uint64_t, sizeof(Sheet) / sizeof(uint64_t)>>(sheet);
  unsigned words = 0;
  for (size_t quarter = 0; quarter < quarters.size(); ++quarter) {
    if (quarters[quarter] == 0) continue;
    const uint64_t tops = (((quarters[quarter] & kLow) + kLow) | quarters[quarter]) & kTop;
    words |= unsigned((tops >> 15) * kGather >> 48 & 15) << 4 * quarter;
  }
  return words;
}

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
    const uint32_t layer = GridQuad::CellBits(axes.depth, depth);
    const std::span<const Vec2> uvs = voxels.Uvs();
    GridQuad* out = &quads[quadCount];
    const Sheet* alike = nullptr;
    int alikeSlot = -1;  ///< Whose look-alikes `alike` holds.

    // Rows that a wider rectangle has used up are left out of the walk.
    for (unsigned rows = NonBlankWords(plane); rows != 0; rows &= rows - 1) {
      const int u = std::countr_zero(rows);
      for (unsigned open = plane[u]; open != 0;) {
        const int v = std::countr_zero(open);
        const VoxelStore::Slot slot = voxels.SlotAt(base + u * uStride + v * vStride);
        if (slot != std::exchange(alikeSlot, slot)) alike = &AlikeTo(slot, face, depth);

        const int length = std::countr_one(((*alike)[u] & open) >> v);
        const unsigned strip = ((1U << length) - 1) << v;
        int width = 1;
        for (; u + width < kSize && (plane[u + width] & (*alike)[u + width] & strip) == strip; ++width) {
          plane[u + width] &= ~strip;
          if (plane[u + width] == 0) rows &= ~(1U << (u + width));
        }
        open &= ~strip;
        const uint32_t cell = layer | GridQuad::CellBits(axes.u, u) | GridQuad::CellBits(axes.v, v);
        *out++ = GridQuad::Pack(GridQuad::Face(face), cell, width, length, uvs[slot]);
      }
    }
    quadCount = size_t(out - quads.data());
  }

  std::span<const GridQuad> Quads() const { return {quads.data(), quadCount}; }

 private:
  /// The solid cells of a plane that look like those of `slot`: its own, when only those do.
  const Sheet& AlikeTo(VoxelStore::Slot slot, Face face, int depth) {
    if (lookAlikes.IsAlone(slot)) return SheetsFacing(voxels.Turned(slot), face)[depth];
    alike = {};
    lookAlikes.ForEach(slot, [&](VoxelStore::Slot other) {
      const Sheet& layer = SheetsFacing(voxels.Turned(other), face)[depth];
      for (int u = 0; u < kSize; ++u) alike[u] |= layer[u];
    });
    return alike;
  }

  const VoxelStore& voxels;
  LookAlikes lookAlikes;
  Sheet alike;  ///< What `AlikeTo` gives where several slots look alike.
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
