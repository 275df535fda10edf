#include "voxel/meshing/voxel_chunk_mesh_builder.h"

#include <algorithm>
#include <utility>

namespace VOX {
namespace {

constexpr std::array<uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

/// A quad's first corner is at centre - across - along. Its next ones follow `along` first, then `across`.
struct QuadShape {
  Vec3 across;  ///< Half the width.
  Vec3 along;   ///< Half the length.
  Vec4 tangent;
};

constexpr PerFace<QuadShape> kShapes{{{
    {{0.5f, 0, 0}, {0, 0, -0.5f}, {1, 0, 0, -1}},
    {{0.5f, 0, 0}, {0, 0, 0.5f}, {1, 0, 0, -1}},
    {{0.5f, 0, 0}, {0, 0.5f, 0}, {1, 0, 0, -1}},
    {{-0.5f, 0, 0}, {0, 0.5f, 0}, {-1, 0, 0, -1}},
    {{0, 0, -0.5f}, {0, 0.5f, 0}, {0, 0, -1, -1}},
    {{0, 0, 0.5f}, {0, 0.5f, 0}, {0, 0, 1, -1}},
}}};

}  // namespace

VoxelChunkMeshBuilder::VoxelChunkMeshBuilder(size_t initialFaceCapacity, float scale) : scale(scale) {
  Resize(initialFaceCapacity);
}

void VoxelChunkMeshBuilder::AddFace(Face face, Vec3 centre, Vec2 size, Vec2 uv) {
  const QuadShape& shape = kShapes[face];
  const Vec3 near = centre - shape.across * size.x;
  const Vec3 far = centre + shape.across * size.x;
  const Vec3 along = shape.along * size.y;
  AppendFace({near - along, near + along, far + along, far - along}, uv, kFaceDirections[face],
             shape.tangent);
}

void VoxelChunkMeshBuilder::AppendFace(const std::array<Vec3, 4>& corners, Vec2 uv, Vec3 normal,
                                       Vec4 tangent) {
  const uint32_t first = faceCount * 4;
  if (first == mesh.positions.size()) Resize(faceCount * 2 + 1);

#pragma GCC unroll 4
  for (uint32_t i = 0; i < 4; ++i) {
    mesh.positions[first + i] = corners[i] * scale;
    mesh.texcoords[first + i] = uv;
    mesh.normals[first + i] = normal;
    mesh.tangents[first + i] = tangent;
  }
  uint32_t* indices = &mesh.indices[faceCount++ * kQuadIndices.size()];
#pragma GCC unroll 6
  for (const uint32_t corner : kQuadIndices) *indices++ = first + corner;
}

void VoxelChunkMeshBuilder::AppendFace(const std::array<Vec3, 4>& corners,
                                       const std::array<Vec2, 4>& texcoords,
                                       const std::array<Vec3, 4>& normals,
                                       const std::array<Vec4, 4>& tangents) {
  const uint32_t first = faceCount * 4;
  AppendFace(corners, texcoords[0], normals[0], tangents[0]);
  std::ranges::copy(texcoords, &mesh.texcoords[first]);
  std::ranges::copy(normals, &mesh.normals[first]);
  std::ranges::copy(tangents, &mesh.tangents[first]);
}

MeshData VoxelChunkMeshBuilder::ApplyMeshData() {
  Resize(std::exchange(faceCount, 0));
  return std::exchange(mesh, {});
}

void VoxelChunkMeshBuilder::Resize(size_t faces) {
  mesh.positions.resize(faces * 4);
  mesh.texcoords.resize(faces * 4);
  mesh.normals.resize(faces * 4);
  mesh.tangents.resize(faces * 4);
  mesh.indices.resize(faces * kQuadIndices.size());
}

}  // namespace VOX
