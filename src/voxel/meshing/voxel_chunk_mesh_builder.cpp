/*
 * Gathers quads measured in whole cells into one mesh, then hands it over by swapping in an empty
 * one that keeps the cell size.
 */
#include "voxel/meshing/voxel_chunk_mesh_builder.h"

#include <utility>

namespace VOX {

static_assert(uint8_t(Face::Down) == uint8_t(GridQuad::Face::Down) &&
              uint8_t(Face::Right) == uint8_t(GridQuad::Face::Right));

VoxelChunkMeshBuilder::VoxelChunkMeshBuilder(size_t faceCapacity, float scale) {
  mesh.quads.reserve(faceCapacity);
  mesh.cellSize = scale;
}

MeshData VoxelChunkMeshBuilder::ApplyMeshData() {
  MeshData done = std::exchange(mesh, {});
  mesh.cellSize = done.cellSize;
  return done;
}

}  // namespace VOX
