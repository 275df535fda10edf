#include "engine/physics/grid_hull.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

namespace Engine {
namespace {

// Within the reach R, a normal's parts are at most 8R² and a dot product with a point 48R³, which fits an
// int.
Int3 Cross(const Int3& a, const Int3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

int Dot(const Int3& a, const Int3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

/// Its corners run clockwise seen from outside, as a front face's do, and its normal points out.
struct Triangle {
  std::array<int, 3> at;
  Int3 normal;
  int offset;

  /// How far a point lies in front of its plane, in units of its normal's length.
  int Height(const Int3& point) const { return Dot(normal, point) - offset; }
};

Triangle Make(std::span<const Int3> points, int a, int b, int c) {
  const Int3 corner = points[size_t(a)];
  const Int3 normal = Cross(points[size_t(c)] - corner, points[size_t(b)] - corner);
  return {{a, b, c}, normal, Dot(normal, corner)};
}

/// Four of the points that span a solid, if any do.
std::optional<std::array<int, 4>> FirstSolid(std::span<const Int3> points) {
  const int count = int(points.size());
  const auto find = [&](auto&& fits) {
    for (int i = 0; i < count; ++i) {
      if (fits(points[size_t(i)])) return i;
    }
    return -1;
  };
  const Int3 a = points[0];
  const int b = find([&](const Int3& p) { return p != a; });
  if (b < 0) return std::nullopt;
  const Int3 along = points[size_t(b)] - a;
  const int c = find([&](const Int3& p) { return Cross(along, p - a) != Int3(0); });
  if (c < 0) return std::nullopt;
  const Int3 across = Cross(along, points[size_t(c)] - a);
  const int d = find([&](const Int3& p) { return Dot(across, p - a) != 0; });
  if (d < 0) return std::nullopt;
  return std::array{0, b, c, d};
}

}  // namespace

std::optional<GridHull> HullOfGridPoints(std::span<const Int3> points) {
  const auto within = [](const Int3& point) {
    return glm::all(glm::lessThanEqual(glm::abs(point), Int3(kGridHullReach)));
  };
  if (points.empty() || !std::ranges::all_of(points, within)) return std::nullopt;
  const auto first = FirstSolid(points);
  if (!first) return std::nullopt;

  thread_local std::vector<Triangle> triangles;
  triangles.clear();
  for (int left = 0; left < 4; ++left) {
    std::array<int, 3> corners{};
    for (int i = 0, k = 0; i < 4; ++i) {
      if (i != left) corners[size_t(k++)] = (*first)[size_t(i)];
    }
    Triangle triangle = Make(points, corners[0], corners[1], corners[2]);
    if (triangle.Height(points[size_t((*first)[size_t(left)])]) > 0) {
      triangle = Make(points, corners[0], corners[2], corners[1]);
    }
    triangles.push_back(triangle);
  }

  // Each point that lies outside the hull so far replaces the triangles that see it by a fan from it to
  // the edge round them. One on the hull or within it sees none, so a point in the plane of a face stays out.
  // Kept for their room: a building bakes thousands of hulls.
  thread_local std::vector<size_t> seeing;
  thread_local std::vector<std::array<int, 2>> rim;
  thread_local std::vector<int64_t> facesAt;  ///< A point's index above a face's.
  /// For each edge from one point to another, the last point whose seeing triangles have it.
  thread_local std::vector<int> seenBy;
  const size_t count = points.size();
  seenBy.assign(count * count, -1);
  const auto edge = [count](int from, int to) { return size_t(from) * count + size_t(to); };
  for (int point = 0; point < int(count); ++point) {
    seeing.clear();
    for (size_t i = 0; i < triangles.size(); ++i) {
      if (triangles[i].Height(points[size_t(point)]) > 0) seeing.push_back(i);
    }
    if (seeing.empty()) continue;
    for (const size_t i : seeing) {
      const auto& [a, b, c] = triangles[i].at;
      seenBy[edge(a, b)] = seenBy[edge(b, c)] = seenBy[edge(c, a)] = point;
    }
    // The rim is where a seeing triangle's edge has no seeing triangle on its other side.
    rim.clear();
    for (const size_t i : seeing) {
      for (int e = 0; e < 3; ++e) {
        const int from = triangles[i].at[size_t(e)];
        const int to = triangles[i].at[size_t(e + 1) % 3];
        if (seenBy[edge(to, from)] != point) rim.push_back({from, to});
      }
    }
    // From the back, so that each index still points at the triangle it was taken for.
    for (auto i = seeing.rbegin(); i != seeing.rend(); ++i) {
      triangles[*i] = triangles.back();
      triangles.pop_back();
    }
    for (const auto& [from, to] : rim) triangles.push_back(Make(points, from, to, point));
  }

  // Triangles in one plane make one face; a point is a corner only where three faces or more meet.
  GridHull hull;
  facesAt.clear();
  for (const Triangle& triangle : triangles) {
    // The plane holds whole-numbered points, so its offset shares every factor of its normal.
    const int divisor = std::gcd(std::gcd(triangle.normal.x, triangle.normal.y), triangle.normal.z);
    const Int3 normal = triangle.normal / divisor;
    auto found = std::ranges::find(hull.faces, normal, &GridHull::Face::normal);
    if (found == hull.faces.end()) {
      hull.faces.push_back({normal, triangle.offset / divisor});
      found = hull.faces.end() - 1;
    }
    const int face = int(found - hull.faces.begin());
    for (const int point : triangle.at) facesAt.push_back(int64_t(point) << 32 | face);
  }
  std::ranges::sort(facesAt);
  const auto [end, _] = std::ranges::unique(facesAt);
  facesAt.erase(end, facesAt.end());
  const auto pointOf = [](int64_t pair) { return int(pair >> 32); };
  for (auto from = facesAt.begin(); from != facesAt.end();) {
    const int point = pointOf(*from);
    const auto to = std::find_if(from, facesAt.end(), [&](int64_t pair) { return pointOf(pair) != point; });
    if (to - from >= 3) {
      hull.corners.push_back(point);
      hull.firstFaceOf.push_back(int(hull.facesOf.size()));
      for (auto pair = from; pair != to; ++pair) hull.facesOf.push_back(int(*pair & 0xffffffff));
    }
    from = to;
  }
  hull.firstFaceOf.push_back(int(hull.facesOf.size()));
  return hull;
}

}  // namespace Engine
