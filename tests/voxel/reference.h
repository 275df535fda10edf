#pragma once

#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "voxel/meshing/voxel_chunk_mesh_builder.h"
#include "voxel/model/chunk_map.h"

// Plain versions of what the voxel engine does cleverly, for the tests and the benchmarks to compare with.
namespace Testing {

using namespace VOX;

struct CellOrder {
  bool operator()(Int3 a, Int3 b) const { return std::tie(a.y, a.z, a.x) < std::tie(b.y, b.z, b.x); }
};

/// Solid cells and their uvs.
using Cells = std::map<Int3, Vec2, CellOrder>;

inline Cells CellsOf(const ChunkMap& chunks) {
  Cells cells;
  for (const auto& chunk : chunks.All()) {
    for (int index = 0; index < ChunkConfig::ChunkCubeSize; ++index) {
      const Voxel voxel = chunk->VoxelData[index];
      if (voxel.Type != 0) cells[chunk->Cell * 16 + ChunkUtil::ToLocalPos(index)] = voxel.uv;
    }
  }
  return cells;
}

/// Removes and returns all that hangs together with `seed`, nearest first, up to `limit` cells.
inline Cells TakeConnected(Cells& cells, Int3 seed, size_t limit = SIZE_MAX) {
  Cells taken;
  std::vector<Int3> queue{seed};
  for (size_t next = 0; next < queue.size() && taken.size() < limit; ++next) {
    const Int3 cell = queue[next];
    if (!taken.insert(cells.extract(cell)).inserted) continue;
    for (const Int3 step : kFaceDirections.values) queue.push_back(cell + step);
  }
  return taken;
}

inline int CountGroups(Cells cells) {
  int groups = 0;
  for (; !cells.empty(); ++groups) TakeConnected(cells, cells.begin()->first);
  return groups;
}

/// One quad for each visible side, found by looking at every solid voxel's six neighbours.
inline MeshData MeshPlain(const Chunk& chunk) {
  struct Side {
    Face face;
    uint16_t index;
  };
  std::array<Side, 6 * ChunkConfig::ChunkCubeSize> sides;
  size_t count = 0;

  for (int index = 0; index < ChunkConfig::ChunkCubeSize; ++index) {
    if (!chunk.VoxelData.IsSolid(index)) continue;
    for (const Face face : kFaces) {
      const Int3 next = ChunkUtil::ToLocalPos(index) + kFaceDirections[face];
      const Int3 local = ChunkUtil::GetLocalCell(next);
      const Chunk* owner = local == next ? &chunk : chunk.Neighbour(face);
      if (owner == nullptr || !owner->VoxelData.IsSolid(ChunkUtil::ToFlatIndex(local))) {
        sides[count++] = {face, uint16_t(index)};
      }
    }
  }

  VoxelChunkMeshBuilder builder(count, ChunkConfig::VoxelScale);
  for (const auto [face, index] : std::span(sides.data(), count))
    builder.AddFace(face, ChunkUtil::ToLocalPos(index), 1, 1, chunk.VoxelData.UvAt(index));
  return builder.ApplyMeshData();
}

}  // namespace Testing
