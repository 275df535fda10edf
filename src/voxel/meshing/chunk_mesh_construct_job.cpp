#include "voxel/meshing/chunk_mesh_construct_job.h"

#include <algorithm>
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
/// to tell whether the word is blank, and a product gathers the four into adjacent bits. No branch: which
/// quarters of a plane are blank can't be foretold.
unsigned NonBlankWords(const Sheet& sheet) {
  constexpr uint64_t kLow = 0x7FFF'7FFF'7FFF'7FFF;
  constexpr uint64_t kTop = ~kLow;
  constexpr uint64_t kGather = uint64_t(1) << 48 | uint64_t(1) << 33 | uint64_t(1) << 18 | uint64_t(1) << 3;
  const auto quarters = std::bit_cast<std::array<uint64_t, sizeof(Sheet) / sizeof(uint64_t)>>(sheet);
  const auto nonBlank = [&](size_t quarter) {
    const uint64_t tops = (((quarters[quarter] & kLow) + kLow) | quarters[quarter]) & kTop;
    return unsigned((tops >> 15) * kGather >> 48 & 15) << 4 * quarter;
  };
  return nonBlank(0) | nonBlank(1) | nonBlank(2) | nonBlank(3);
}

/// Covers planes of sides with rectangles, each as long and then as wide as its first side's colour allows.
///
/// Which sides look like a rectangle's first one is read from the chunk's voxels of each uv, kept turned as
/// the planes are, so that a rectangle grows by a few operations on words rather than a look at each side.
class GreedyMerger {
 public:
  GreedyMerger(const VoxelStore& voxels, const ColorSource& texture)
      : voxels(voxels), lookAlikes(voxels.Uvs(), texture) {}

  void Merge(Face face, int depth, const FacePlanes::Plane& sides) {
    const FaceAxes axes = kFaceAxes[face];
    const int base = depth * kStrides[axes.depth];
    const int uStride = kStrides[axes.u];
    const int vStride = kStrides[axes.v];
    const uint32_t layer = GridQuad::CellBits(axes.depth, depth);
    const std::span<const Vec2> uvs = voxels.Uvs();
    GridQuad* out = &quads[quadCount];
    layers = {SheetsFacing(face), depth};
    mixedSlot = -1;
    // The sides still to be covered, and past the last row a blank one: a rectangle stops widening there,
    // whatever the look-alikes of the row it wraps round to, with no test of the bound.
    std::array<uint16_t, kSize + 1> plane{};
    std::ranges::copy(sides, plane.begin());

    // Rows that a wider rectangle has used up are left out of the walk.
    for (unsigned rows = NonBlankWords(sides); rows != 0; rows &= rows - 1) {
      const int u = std::countr_zero(rows);
      const int rowBase = base + u * uStride;
      const uint32_t rowCell = layer | GridQuad::CellBits(axes.u, u);
      for (unsigned open = plane[u]; open != 0;) {
        const int v = std::countr_zero(open);
        const VoxelStore::Slot slot = voxels.SlotAt(rowBase + v * vStride);
        const Sheet& alike = AlikeTo(slot);

        const int length = std::countr_one((alike[u] & open) >> v);
        const unsigned strip = ((1U << length) - 1) << v;
        int next = u + 1;
        for (; (plane[next] & alike[next % kSize] & strip) == strip; ++next) {
          plane[next] &= ~strip;
          // A row used up leaves the walk, without a branch that would often go the wrong way.
          rows &= ~(unsigned(plane[next] == 0) << next);
        }
        open &= ~strip;
        // Field by field, which keeps the quad out of a copy on the stack.
        out->bits =
            GridQuad::BitsOf(GridQuad::Face(face), rowCell | GridQuad::CellBits(axes.v, v), next - u, length);
        out->uv = uvs[slot];
        ++out;
      }
    }
    quadCount = size_t(out - quads.data());
  }

  std::span<const GridQuad> Quads() const { return {quads.data(), quadCount}; }

 private:
  /// The solid cells of a plane that look like those of `slot`: its own, when only those do. Where several
  /// do, they are gathered once for a run of rectangles of the same slot.
  const Sheet& AlikeTo(VoxelStore::Slot slot) {
    if (lookAlikes.IsAlone(slot)) return LayerOf(slot);
    if (slot == std::exchange(mixedSlot, slot)) return mixed;
    mixed = {};
    lookAlikes.ForEach(slot, [&](VoxelStore::Slot other) {
      const Sheet& layer = LayerOf(other);
      for (int u = 0; u < kSize; ++u) mixed[u] |= layer[u];
    });
    return mixed;
  }
  /// The slot's solid cells in the plane being merged.
  const Sheet& LayerOf(VoxelStore::Slot slot) const { return (bySlot[slot].*layers.facing)[layers.depth]; }

  const VoxelStore& voxels;
  const std::span<const TurnedVoxels> bySlot = voxels.TurnedBySlot();
  /// Where the solid cells of the plane being merged are in each slot's turned voxels.
  struct Layers {
    Sheets TurnedVoxels::*facing = nullptr;
    int depth = 0;
  } layers;
  LookAlikes lookAlikes;
  Sheet mixed;         ///< What `AlikeTo` gives where several slots look alike,
  int mixedSlot = -1;  ///< for this slot, in the plane being merged.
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
