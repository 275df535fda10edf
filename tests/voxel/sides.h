#pragma once

#include <gmock/gmock.h>

#include "tests/voxel/reference.h"
#include "voxel/meshing/chunk_mesh_construct_job.h"

namespace Testing {

/// The voxel sides that a mesh covers, each by its centre in half voxels, with the uv it is drawn with.
/// Fails the test if one is covered twice or a triangle faces away from its normal. Quads count as the
/// triangles that they are drawn as.
inline Cells SidesOf(const MeshData& given) {
  const MeshData mesh = TrianglesOf(given);
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int n) { return mesh.positions[mesh.indices[i + n]]; };
    EXPECT_GT(
        glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), mesh.normals[mesh.indices[i]]), 0);
  }

  Cells sides;
  for (size_t i = 0; i < mesh.positions.size(); i += 4) {
    const Int3 inPlane = 1 - glm::abs(Int3(mesh.normals[i]));
    const Int3 low = Int3(glm::round(glm::min(mesh.positions[i], mesh.positions[i + 2]) * 10.0f)) + inPlane;
    const Int3 high = Int3(glm::round(glm::max(mesh.positions[i], mesh.positions[i + 2]) * 10.0f)) - inPlane;
    for (int x = low.x; x <= high.x; x += 2) {
      for (int y = low.y; y <= high.y; y += 2) {
        for (int z = low.z; z <= high.z; z += 2) {
          if (!sides.emplace(Int3(x, y, z), mesh.texcoords[i]).second)
            ADD_FAILURE() << "A side is covered twice";
        }
      }
    }
  }
  return sides;
}

/// Whether `mesh` shows exactly the chunk's visible sides, each in a colour like its voxel's.
inline bool ShowsChunk(const MeshData& mesh, const Chunk& chunk, const ColorSource& colors) {
  return std::ranges::equal(
      SidesOf(mesh), SidesOf(MeshPlain(chunk)), [&](const auto& drawn, const auto& plain) {
        const Color32 a = colors.GetColor(drawn.second);
        const Color32 b = colors.GetColor(plain.second);
        return drawn.first == plain.first && std::max({abs(a.r - b.r), abs(a.g - b.g), abs(a.b - b.b)}) <= 5;
      });
}

}  // namespace Testing
