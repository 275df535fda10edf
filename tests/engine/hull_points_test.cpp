#include "engine/physics/hull_points.h"

#include <algorithm>
#include <cfloat>
#include <set>

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/graphics/grid_quad.h"

namespace Engine {
namespace {

using CellSet = std::set<std::array<int, 3>>;

CellSet CellsOf(const std::vector<Vec3>& points, float cellSize) {
  CellSet cells;
  for (const Vec3 point : points) {
    const Int3 cell = glm::round(point / cellSize);
    cells.insert({cell.x, cell.y, cell.z});
  }
  return cells;
}

/// How far the points reach in each of many directions, which is the same for two sets of points only if
/// they have the same hull.
std::vector<float> ReachOf(const std::vector<Vec3>& points) {
  RandomStream random(3);
  std::vector<float> reach;
  for (int i = 0; i < 500; ++i) {
    const Vec3 direction(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
    float most = -FLT_MAX;
    for (const Vec3 point : points) most = std::max(most, glm::dot(point, direction));
    reach.push_back(most);
  }
  return reach;
}

/// The unit quads on the outside of some voxels, as a mesh made of cubes has them.
MeshData SidesOf(const CellSet& voxels, float cellSize) {
  MeshData mesh{.cellSize = cellSize};
  for (const auto& [x, y, z] : voxels) {
    for (int face = 0; face < 6; ++face) {
      Int3 next(x, y, z);
      next[kGridQuadAxes[size_t(face)].depth] += face % 2 == 0 ? -1 : 1;
      if (voxels.contains({next.x, next.y, next.z})) continue;
      mesh.quads.push_back(GridQuad::Pack(GridQuad::Face(face), Int3(x, y, z), 1, 1, {}));
    }
  }
  return mesh;
}

TEST(HullPoints, AreCornersOfTheMeshAndHoldEveryCornerOfItsHull) {
  RandomStream random(7);
  std::vector<MeshData> meshes;
  // Quads of any size anywhere, which meet no mesher's rules.
  for (int i = 0; i < 40; ++i) {
    MeshData& mesh = meshes.emplace_back(MeshData{.cellSize = 0.2f});
    for (int quad = random.Range(1, 60); quad > 0; --quad) {
      const Int3 cell(random.Range(0, 16), random.Range(0, 16), random.Range(0, 16));
      mesh.quads.push_back(GridQuad::Pack(GridQuad::Face(random.Range(0, 6)), cell, random.Range(1, 17),
                                          random.Range(1, 17), {}));
    }
  }
  // Lumps of cubes, round and ragged, and a flat plate of them.
  for (int i = 0; i < 40; ++i) {
    CellSet voxels;
    const Vec3 centre(random.Range(4, 12), random.Range(4, 12), random.Range(4, 12));
    const float radius = float(random.Range(2, 9));
    for (int cell = 0; cell < 16 * 16 * 16; ++cell) {
      const Int3 at(cell % 16, cell / 16 % 16, cell / 256);
      if (glm::distance(Vec3(at), centre) < radius && random.Range(0, 8) != 0)
        voxels.insert({at.x, at.y, at.z});
    }
    if (!voxels.empty()) meshes.push_back(SidesOf(voxels, 1));
  }
  CellSet plate;
  for (int cell = 0; cell < 16 * 16; ++cell) plate.insert({cell % 16, 3, cell / 16});
  meshes.push_back(SidesOf(plate, 0.5f));

  for (const MeshData& mesh : meshes) {
    const std::vector<Vec3> points = HullPoints(mesh);
    std::vector<Vec3> corners;
    for (const GridQuad quad : mesh.quads) std::ranges::copy(CornersOf(quad, 1), std::back_inserter(corners));
    EXPECT_TRUE(std::ranges::includes(CellsOf(corners, 1), CellsOf(points, mesh.cellSize)));
    std::vector<Vec3> inCells;
    for (const Vec3 point : points) inCells.push_back(glm::round(point / mesh.cellSize));
    const std::vector<float> reach = ReachOf(corners);
    const std::vector<float> pointsReach = ReachOf(inCells);
    for (size_t i = 0; i < reach.size(); ++i) ASSERT_NEAR(pointsReach[i], reach[i], 1e-4f) << i;
  }
}

TEST(HullPoints, OfAMeshWithoutQuadsAreItsPositions) {
  const MeshData mesh{.positions = {{0, 0, 0}, {1, 0, 0}, {0.5f, 0.5f, 0}, {0.4f, 0.1f, 0}}};
  EXPECT_EQ(HullPoints(mesh), mesh.positions);
}

}  // namespace
}  // namespace Engine
