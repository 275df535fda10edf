#pragma once

#include <string>

#include <fmt/core.h>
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

/// Adds the sides that the mesh of the chunk at `key` covers, by their centres in the body's half voxels.
inline void AddSidesOf(Cells& sides, const MeshData& mesh, Int3 key) {
  for (const auto& [centre, uv] : SidesOf(mesh)) {
    if (!sides.emplace(centre + key * 2 * ChunkConfig::ChunkSize, uv).second) ADD_FAILURE() << "Drawn twice";
  }
}

/// Whether `drawn` holds exactly the sides of the cells that face no other cell, each in a colour like its
/// cell's. Worked out from the cells alone, with nothing of the chunks that hold them.
inline bool ShowsCells(const Cells& drawn, const Cells& cells, const ColorSource& colors) {
  Cells outer;
  for (const auto& [cell, uv] : cells) {
    for (const Int3 step : kFaceDirections.values) {
      if (!cells.contains(cell + step)) outer.emplace(cell * 2 + 1 + step, uv);
    }
  }
  const auto alike = [&](const auto& shown, const auto& wanted) {
    const Color32 a = colors.GetColor(shown.second);
    const Color32 b = colors.GetColor(wanted.second);
    return shown.first == wanted.first && std::max({abs(a.r - b.r), abs(a.g - b.g), abs(a.b - b.b)}) <= 5;
  };
  const auto [shown, wanted] = std::ranges::mismatch(drawn, outer, alike);
  if (shown == drawn.end() && wanted == outer.end()) return true;
  const auto describe = [](auto side, auto end) {
    return side == end ? std::string("nothing")
                       : fmt::format("{} {} {}", side->first.x, side->first.y, side->first.z);
  };
  ADD_FAILURE() << "Drawn " << describe(shown, drawn.end()) << " where " << describe(wanted, outer.end())
                << " should be (in half voxels)";
  return false;
}

}  // namespace Testing
