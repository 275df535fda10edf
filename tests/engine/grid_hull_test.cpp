#include "engine/physics/grid_hull.h"

#include <algorithm>
#include <set>

#include <LinearMath/btConvexHullComputer.h>
#include <gtest/gtest.h>

#include "engine/base/random.h"

namespace Engine {
namespace {

using Cell = std::array<int, 3>;

int Dot(const Int3& a, const Int3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

/// Bullet's hull of the same points, in floats, as its corners and its faces' unit normals.
void BulletHull(const std::vector<Int3>& points, std::set<Cell>& corners, std::vector<Vec3>& normals) {
  std::vector<Vec3> floats(points.begin(), points.end());
  btConvexHullComputer hull;
  hull.compute(&floats.front().x, sizeof(Vec3), int(floats.size()), 0, 0);
  Vec3 centre(0);
  for (int i = 0; i < hull.vertices.size(); ++i) {
    const btVector3& v = hull.vertices[i];
    corners.insert({int(std::lround(v.x())), int(std::lround(v.y())), int(std::lround(v.z()))});
    centre += Vec3(v.x(), v.y(), v.z()) / float(hull.vertices.size());
  }
  for (int face = 0; face < hull.faces.size(); ++face) {
    // Newell's normal of the whole outline: Bullet keeps points in the middle of an edge, so that its first
    // two sides may run in one line.
    const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
    const btConvexHullComputer::Edge* edge = first;
    Vec3 normal(0);
    do {
      const btVector3& a = hull.vertices[edge->getSourceVertex()];
      const btVector3& b = hull.vertices[edge->getTargetVertex()];
      normal += Vec3((a.y() - b.y()) * (a.z() + b.z()), (a.z() - b.z()) * (a.x() + b.x()),
                     (a.x() - b.x()) * (a.y() + b.y()));
      edge = edge->getNextEdgeOfFace();
    } while (edge != first);
    // It also gives faces of no area, along a line of such points.
    if (glm::length(normal) < 1e-2f) continue;
    normal = glm::normalize(normal);
    const btVector3& a = hull.vertices[first->getSourceVertex()];
    if (glm::dot(normal, Vec3(a.x(), a.y(), a.z()) - centre) < 0) normal = -normal;
    normals.push_back(normal);
  }
}

TEST(GridHull, HasTheCornersAndFacesOfAHullInFloats) {
  RandomStream random(9);
  for (int round = 0; round < 200; ++round) {
    // Points crowd onto few planes and lines, as a chunk's corners do, and some come twice.
    std::vector<Int3> points;
    const int span = round % 3 == 0 ? 3 : 16;
    for (int i = random.Range(4, 60); i > 0; --i) {
      Int3 point(random.Range(0, span + 1), random.Range(0, span + 1), random.Range(0, span + 1));
      if (round % 4 == 1) point[size_t(i % 3)] = (i % 2) * span;
      points.push_back(point);
    }
    if (round % 5 == 2) points.insert(points.end(), points.begin(), points.begin() + 3);

    std::set<Cell> expectedCorners;
    std::vector<Vec3> expectedNormals;
    BulletHull(points, expectedCorners, expectedNormals);
    const std::optional<GridHull> hull = HullOfGridPoints(points);
    ASSERT_TRUE(hull.has_value()) << round;

    std::set<Cell> corners;
    for (const int corner : hull->corners)
      corners.insert({points[size_t(corner)].x, points[size_t(corner)].y, points[size_t(corner)].z});
    // Bullet keeps a point in the middle of an edge as a corner too; in exact arithmetic it lies on only two
    // faces, and so is none.
    EXPECT_TRUE(std::ranges::includes(expectedCorners, corners)) << round;
    for (const Cell& extra : expectedCorners) {
      if (corners.contains(extra)) continue;
      const Int3 point(extra[0], extra[1], extra[2]);
      EXPECT_LE(std::ranges::count_if(
                    hull->faces,
                    [&](const GridHull::Face& face) { return Dot(face.normal, point) == face.offset; }),
                2)
          << round;
    }
    EXPECT_EQ(corners.size(), hull->corners.size()) << round;

    // Bullet's normals, worked out in floats from corners it has moved, are out by a ten-thousandth or so,
    // and it may leave a face split in two such halves.
    const auto near = [](Vec3 a, Vec3 b) { return glm::dot(a, b) > 0.9999f; };
    for (const Vec3 expected : expectedNormals) {
      EXPECT_TRUE(std::ranges::any_of(hull->faces, [&](const GridHull::Face& face) {
        return near(expected, glm::normalize(Vec3(face.normal)));
      })) << round;
    }
    for (const GridHull::Face& face : hull->faces) {
      const Vec3 normal = glm::normalize(Vec3(face.normal));
      EXPECT_TRUE(std::ranges::any_of(expectedNormals, [&](Vec3 n) { return near(n, normal); })) << round;
      // Every point lies within the face's plane, and some on it.
      int on = 0;
      for (const Int3& point : points) {
        const int height = Dot(face.normal, point) - face.offset;
        EXPECT_LE(height, 0) << round;
        on += height == 0;
      }
      EXPECT_GE(on, 3) << round;
    }
    // The faces at a corner are those whose planes hold it.
    for (size_t i = 0; i < hull->corners.size(); ++i) {
      std::vector<int> holding;
      for (int face = 0; face < int(hull->faces.size()); ++face) {
        const GridHull::Face& f = hull->faces[size_t(face)];
        if (Dot(f.normal, points[size_t(hull->corners[i])]) == f.offset) holding.push_back(face);
      }
      std::vector<int> given(hull->facesOf.begin() + hull->firstFaceOf[i],
                             hull->facesOf.begin() + hull->firstFaceOf[i + 1]);
      std::ranges::sort(given);
      EXPECT_EQ(given, holding) << round;
    }
  }
}

TEST(GridHull, IsNoneForPointsThatSpanNoSolid) {
  const std::vector<std::vector<Int3>> cases{
      {},
      {{1, 2, 3}, {1, 2, 3}},
      {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {5, 5, 5}},
      {{0, 0, 0}, {4, 0, 0}, {0, 0, 4}, {4, 0, 4}, {2, 0, 1}},
  };
  for (const auto& points : cases) EXPECT_FALSE(HullOfGridPoints(points).has_value()) << points.size();
}

TEST(GridHull, IsExactToTheEdgeOfItsReachAndNoneBeyond) {
  for (const int reach : {kGridHullReach, kGridHullReach + 1}) {
    // A box as large as may be, with a point in the middle of each face and one within.
    std::vector<Int3> points{{0, 0, 0}};
    for (int i = 0; i < 8; ++i)
      points.emplace_back(i & 1 ? reach : -reach, i & 2 ? reach : -reach, i & 4 ? reach : -reach);
    for (int axis = 0; axis < 3; ++axis) {
      for (const int side : {-reach, reach}) {
        Int3 middle(0);
        middle[axis] = side;
        points.push_back(middle);
      }
    }
    const std::optional<GridHull> hull = HullOfGridPoints(points);
    if (reach > kGridHullReach) {
      EXPECT_FALSE(hull.has_value());
      continue;
    }
    ASSERT_TRUE(hull.has_value());
    EXPECT_EQ(hull->corners, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_EQ(hull->faces.size(), 6u);
    for (const GridHull::Face& face : hull->faces) {
      EXPECT_EQ(Dot(face.normal, face.normal), 1);
      EXPECT_EQ(face.offset, reach);
    }
  }
}

}  // namespace
}  // namespace Engine
