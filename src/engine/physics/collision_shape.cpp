#include "engine/physics/collision_shape.h"

#include <algorithm>
#include <cfloat>

#include "engine/graphics/primitives.h"
#include "engine/physics/collider.h"

namespace Engine {
namespace {

constexpr float kMargin = 0.02f;
constexpr float kFlatThickness = 0.1f;
constexpr size_t kTrianglesPerContact = 6;

bool Overlap(const Bounds& a, const Bounds& b) {
  // No branch for each axis: nearly all tests fail, on an axis that can't be predicted.
  return (int(a.min.x <= b.max.x) & int(a.max.x >= b.min.x) & int(a.min.y <= b.max.y) &
          int(a.max.y >= b.min.y) & int(a.min.z <= b.max.z) & int(a.max.z >= b.min.z)) != 0;
}

/// For the triangles that a query looks at. Queries run on several threads at once, and allocate nothing
/// once each thread's list has grown.
std::vector<int>& Scratch() {
  thread_local std::vector<int> triangles;
  triangles.clear();
  return triangles;
}

/// The corners that reach furthest along the axes and the diagonals. They span a box exactly and anything
/// else closely, and a hull of so few points is cheap in every step.
std::vector<Vec3> ExtremePoints(std::span<const Vec3> positions) {
  std::vector<Vec3> extremes;
  for (int i = 0; i < 13; ++i) {
    // The slight slant makes a corner win over the other points of its face.
    const Vec3 direction = Vec3(Int3(i % 3, i / 3 % 3, i / 9) - 1) + Vec3(1e-3f, 2e-3f, 4e-3f);
    const auto [least, most] =
        std::ranges::minmax(positions, {}, [&](Vec3 p) { return glm::dot(p, direction); });
    for (const Vec3& point : {least, most}) {
      if (std::ranges::count(extremes, point) == 0) extremes.push_back(point);
    }
  }
  return extremes;
}

/// Whether the points span all of their bounds, and so have the box for their hull. Each corner of the box
/// that is one of the points is an extreme point.
bool FillsBox(const std::vector<Vec3>& extremes, const Bounds& bounds) {
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner((i & 1) != 0 ? bounds.max.x : bounds.min.x, (i & 2) != 0 ? bounds.max.y : bounds.min.y,
                      (i & 4) != 0 ? bounds.max.z : bounds.min.z);
    if (std::ranges::count(extremes, corner) == 0) return false;
  }
  return true;
}

/// Which way a flat mesh faces.
Vec3 FirstNormal(const MeshData& mesh) {
  if (!mesh.quads.empty()) return NormalOf(mesh.quads[0].GetFace());
  return mesh.normals.empty() ? -Vec3(1) : mesh.normals[0];
}

/// The hull, shrunk by the margin that Bullet adds back. Where that hull is a box, a box: Bullet has a test
/// of its own for two boxes, several times cheaper than the general one for two hulls.
void MakeSolid(CollisionShape& shape, const MeshData& mesh) {
  const Bounds& bounds = shape.surface.GetBounds();
  const bool flat = glm::any(glm::lessThan(bounds.Size(), Vec3(kMargin)));
  const std::vector<Vec3> extremes = ExtremePoints(shape.surface.Corners());
  if (!flat && FillsBox(extremes, bounds)) {
    auto box = std::make_unique<btBoxShape>(ToBullet(bounds.Size() * 0.5f));
    box->setMargin(kMargin);
    shape.convex = std::move(box);
    shape.solidCentre = bounds.Centre();
    return;
  }

  const Vec3 behind = FirstNormal(mesh) * -kFlatThickness;
  const Vec3 inset = glm::min(Vec3(kMargin), bounds.Size() * 0.5f);
  auto hull = std::make_unique<btConvexHullShape>();
  for (const Vec3& extreme : extremes) {
    const Vec3 point = glm::min(glm::max(extreme, bounds.min + inset), bounds.max - inset);
    hull->addPoint(ToBullet(point), false);
    if (flat) hull->addPoint(ToBullet(point + behind), false);
  }
  hull->setMargin(kMargin);
  hull->recalcLocalAabb();
  shape.convex = std::move(hull);
}

}  // namespace

Surface::Surface(const MeshData& mesh) : bounds{Vec3(FLT_MAX), Vec3(-FLT_MAX)} {
  // Not the "custom" type: Bullet takes a shape of that type for a distance field.
  m_shapeType = FAST_CONCAVE_MESH_PROXYTYPE;
  const size_t count = mesh.indices.size() / 3 + mesh.quads.size() * 2;
  triangles.reserve(count);
  boxes.reserve(count);
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.positions[mesh.indices[i]];
    const Vec3 b = mesh.positions[mesh.indices[i + 1]];
    const Vec3 c = mesh.positions[mesh.indices[i + 2]];
    Add({a, b, c}, {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))});
  }
  for (const GridQuad quad : mesh.quads) {
    // Each triangle has two opposite corners of the quad, and so the quad's box.
    const auto [a, b, c, d] = CornersOf(quad, mesh.cellSize);
    const Bounds box = BoundsOf(quad, mesh.cellSize);
    Add({a, b, c}, box);
    Add({a, c, d}, box);
  }
}

void Surface::Add(const std::array<Vec3, 3>& triangle, const Bounds& box) {
  triangles.push_back(triangle);
  boxes.push_back(box);
  bounds = {glm::min(bounds.min, box.min), glm::max(bounds.max, box.max)};
}

const Surface::Slices& Surface::GetSlices() const {
  std::call_once(sliced, [this] { slices = SortIntoSlices(); });
  return *slices;
}

std::unique_ptr<const Surface::Slices> Surface::SortIntoSlices() const {
  auto sorting = std::make_unique<Slices>();
  sorting->perUnit = float(kSlices) / glm::max(bounds.Size(), Vec3(1e-6f));
  std::vector<uint8_t> keys(triangles.size(), kSlanted);
  for (size_t i = 0; i < triangles.size(); ++i) {
    const auto& [a, b, c] = triangles[i];
    for (int axis = 0; axis < 3; ++axis) {
      if (boxes[i].min[axis] != boxes[i].max[axis]) continue;
      // The one part of the normal that a triangle in this plane has.
      const int u = (axis + 1) % 3;
      const int v = (axis + 2) % 3;
      const float normal = (b - a)[u] * (c - a)[v] - (c - a)[u] * (b - a)[v];
      if (normal != 0)
        keys[i] =
            uint8_t((2 * axis + int(normal > 0)) * kSlices + sorting->Of(bounds, axis, boxes[i].min[axis]));
      break;
    }
  }
  // A counting sort: there are few keys, and it keeps the triangles of one key in their order.
  for (const uint8_t key : keys) ++sorting->starts[key + 1];
  for (size_t key = 1; key < sorting->starts.size(); ++key) sorting->starts[key] += sorting->starts[key - 1];
  sorting->sorted.resize(triangles.size());
  std::array<int, kSlanted + 2> next = sorting->starts;
  for (int i = 0; i < std::ssize(keys); ++i) sorting->sorted[next[keys[i]]++] = i;
  return sorting;
}

int Surface::Slices::Of(const Bounds& bounds, int axis, float place) const {
  // In floats, since a query may reach far beyond the surface.
  const float slice = (place - bounds.min[axis]) * perUnit[axis];
  return slice > 0 ? int(std::min(slice, float(kSlices - 1))) : 0;
}

void Surface::FindCandidates(const Bounds& reach, std::optional<Vec3> direction,
                             std::vector<int>& found) const {
  const Slices& within = GetSlices();
  const auto take = [&](int fromKey, int toKey) {
    for (int place = within.starts[fromKey]; place < within.starts[toKey]; ++place) {
      if (Overlap(reach, boxes[within.sorted[place]])) found.push_back(within.sorted[place]);
    }
  };
  for (int group = 0; group < 6; ++group) {
    const int axis = group / 2;
    const float normalSign = group % 2 == 0 ? -1.0f : 1.0f;
    // A triangle faces a ray that runs against its normal. In a plane square to an axis the normal's other
    // parts are exactly zero, so this tells what the test of each triangle would.
    if (direction && normalSign * (*direction)[axis] >= 0) continue;
    take(group * kSlices + within.Of(bounds, axis, reach.min[axis]),
         group * kSlices + within.Of(bounds, axis, reach.max[axis]) + 1);
  }
  take(kSlanted, kSlanted + 1);
  // In the order of the whole list, so that ties go as they would over it.
  std::ranges::sort(found);
}

std::optional<Surface::Hit> Surface::Raycast(const Ray& ray, float distance) const {
  constexpr float kSeam = 1e-4f;  ///< Triangles overlap by this share, so that no ray slips between two.
  const Vec3 end = ray.At(distance);
  const Bounds reach{glm::min(ray.origin, end) - kSeam, glm::max(ray.origin, end) + kSeam};
  if (!Overlap(reach, bounds)) return std::nullopt;

  std::vector<int>& candidates = Scratch();
  FindCandidates(reach, ray.direction, candidates);
  std::optional<Hit> nearest;
  for (const int i : candidates) {
    const auto& [a, b, c] = triangles[i];
    const Vec3 normal = glm::cross(b - a, c - a);
    const float approach = -glm::dot(normal, ray.direction);
    if (approach <= 0) continue;

    const float along = glm::dot(ray.origin - a, normal) / approach;
    const Vec3 side = glm::cross(ray.origin - a, ray.direction) / approach;
    const float u = glm::dot(c - a, side);
    const float v = -glm::dot(b - a, side);
    if (along < -kSeam || along > distance || u < -kSeam || v < -kSeam || u + v > 1 + kSeam) continue;
    distance = std::max(along, 0.0f);
    nearest = {distance, glm::normalize(normal)};
  }
  return nearest;
}

void Surface::processAllTriangles(btTriangleCallback* callback, const btVector3& min,
                                  const btVector3& max) const {
  const Bounds reach{FromBullet(min), FromBullet(max)};
  std::vector<int>& candidates = Scratch();
  FindCandidates(reach, std::nullopt, candidates);
  std::array<std::pair<float, int>, kTrianglesPerContact> best{};  // Covered area and index, largest first.
  for (const int i : candidates) {
    const Vec3 size = glm::min(reach.max, boxes[i].max) - glm::max(reach.min, boxes[i].min) + kMargin;
    // Things mostly come to rest on what is level, so that counts for more.
    std::pair entry(4 * size.x * size.z + size.y * (size.x + size.z), i);
    if (entry.first <= best.back().first) continue;
    for (auto& place : best) {
      if (entry.first > place.first) std::swap(entry, place);
    }
  }
  for (const auto& [area, i] : best) {
    if (area == 0) break;
    std::array corners{ToBullet(triangles[i][0]), ToBullet(triangles[i][1]), ToBullet(triangles[i][2])};
    callback->processTriangle(corners.data(), 0, i);
  }
}

void Surface::getAabb(const btTransform& pose, btVector3& min, btVector3& max) const {
  btTransformAabb(ToBullet(bounds.min), ToBullet(bounds.max), kMargin, pose, min, max);
}

CollisionData BakeMesh(const MeshData& mesh, bool convex) {
  if (mesh.indices.empty() && mesh.quads.empty()) return nullptr;
  auto shape = std::make_shared<CollisionShape>(mesh);
  if (convex) MakeSolid(*shape, mesh);
  return shape;
}

CollisionData BakeBox(const Bounds& box) {
  auto shape = std::make_shared<CollisionShape>(BoxMesh(box));
  shape->convex = std::make_unique<btBoxShape>(ToBullet(box.Size() * 0.5f));
  shape->solidCentre = box.Centre();
  return shape;
}

}  // namespace Engine
