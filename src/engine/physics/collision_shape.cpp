#include "engine/physics/collision_shape.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cfloat>

#include <LinearMath/btConvexHullComputer.h>

#include "engine/graphics/primitives.h"
#include "engine/physics/collider.h"
#include "engine/physics/grid_hull.h"
#include "engine/physics/hull_points.h"

namespace Engine {
namespace {

constexpr float kMargin = 0.02f;
constexpr float kSeam = 1e-4f;  ///< Triangles overlap by this share, so that no ray slips between two.
/// By axis, the face that looks against it; the one that looks along it follows.
constexpr std::array kNegativeFaceOf{int(GridQuad::Face::Left), int(GridQuad::Face::Down),
                                     int(GridQuad::Face::Back)};
constexpr float kFlatThickness = 0.1f;

/// The plane between cells nearest a whole number of cells.
int PlaneAt(float place) {
  return int(std::clamp(place, 0.0f, float(GridQuad::kMaxCell + 1)));
}

/// For the triangles that a query looks at. Queries run on several threads at once, and allocate nothing
/// once each thread's list has grown.
std::vector<int>& Scratch() {
  thread_local std::vector<int> triangles;
  triangles.clear();
  return triangles;
}

/// Whether the points span all of their bounds, and so have the box for their hull.
bool FillsBox(const std::vector<Vec3>& points, const Bounds& bounds) {
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner((i & 1) != 0 ? bounds.max.x : bounds.min.x, (i & 2) != 0 ? bounds.max.y : bounds.min.y,
                      (i & 4) != 0 ? bounds.max.z : bounds.min.z);
    if (std::ranges::count(points, corner) == 0) return false;
  }
  return true;
}

/// A hull as drawing it in needs it: its corners, its faces' outward planes, and which faces meet at each
/// corner.
struct HullFaces {
  std::vector<Vec3> corners;
  std::vector<PieceHull::Face> planes;  ///< Of unit normals, through the faces.
  std::vector<Vec3> turns;              ///< For each corner, the sum of the normals of the faces there.
};

/// Bullet's hull of any points.
HullFaces HullOf(std::span<const Vec3> points) {
  btConvexHullComputer hull;
  hull.compute(&points.front().x, sizeof(Vec3), int(points.size()), 0, 0);
  HullFaces found;
  for (int i = 0; i < hull.vertices.size(); ++i) found.corners.push_back(FromBullet(hull.vertices[i]));
  Vec3 centre(0);
  for (const Vec3& corner : found.corners) centre += corner / float(found.corners.size());

  found.turns.resize(found.corners.size(), Vec3(0));
  for (int face = 0; face < hull.faces.size(); ++face) {
    const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
    const btConvexHullComputer::Edge* second = first->getNextEdgeOfFace();
    const Vec3 a = found.corners[size_t(first->getSourceVertex())];
    Vec3 normal = glm::normalize(glm::cross(found.corners[size_t(first->getTargetVertex())] - a,
                                            found.corners[size_t(second->getTargetVertex())] - a));
    if (glm::dot(normal, a - centre) < 0) normal = -normal;
    found.planes.push_back({normal, glm::dot(normal, a)});
    const btConvexHullComputer::Edge* edge = first;
    do {
      found.turns[size_t(edge->getTargetVertex())] += normal;
      edge = edge->getNextEdgeOfFace();
    } while (edge != first);
  }
  return found;
}

/// The same in exact arithmetic, where every point lies on the grid of `cellSize`; none where one doesn't.
std::optional<HullFaces> GridHullOf(std::span<const Vec3> points, float cellSize) {
  std::vector<Int3> cells;
  cells.reserve(points.size());
  for (const Vec3& point : points) {
    const Vec3 cell = glm::round(point / cellSize);
    if (glm::any(glm::greaterThan(glm::abs(cell * cellSize - point), Vec3(1e-5f)))) return std::nullopt;
    cells.emplace_back(cell);
  }
  std::optional<GridHull> hull = HullOfGridPoints(cells);
  if (!hull) return std::nullopt;
  HullFaces found;
  for (const int corner : hull->corners) found.corners.push_back(points[size_t(corner)]);
  for (const GridHull::Face& face : hull->faces) {
    const float length = glm::length(Vec3(face.normal));
    found.planes.push_back({Vec3(face.normal) / length, float(face.offset) / length * cellSize});
  }
  for (size_t i = 0; i < hull->corners.size(); ++i) {
    Vec3& turn = found.turns.emplace_back(0);
    for (int k = hull->firstFaceOf[i]; k < hull->firstFaceOf[i + 1]; ++k)
      turn += found.planes[size_t(hull->facesOf[size_t(k)])].normal;
  }
  return found;
}

/// The corners of a hull, each drawn in by the margin along the mean of its faces' normals. Bullet puts the
/// margin back all round, and the hull of the drawn-in corners grown by it holds each first corner, and so
/// the whole first hull. Where a corner is blunt, it bulges past the first faces by less than the margin.
/// Adds the planes of the first hull's faces, drawn in by the margin too.
std::vector<Vec3> DrawnIn(const HullFaces& hull, std::vector<PieceHull::Face>& faces) {
  for (const PieceHull::Face& plane : hull.planes) faces.push_back({plane.normal, plane.offset - kMargin});
  std::vector<Vec3> drawnIn;
  drawnIn.reserve(hull.corners.size());
  for (size_t i = 0; i < hull.corners.size(); ++i)
    drawnIn.push_back(hull.corners[i] - kMargin * NormalizeOrZero(hull.turns[i]));
  return drawnIn;
}

/// Which way a flat mesh faces.
Vec3 FirstNormal(const MeshData& mesh) {
  if (!mesh.quads.empty()) return NormalOf(mesh.quads[0].GetFace());
  return mesh.normals.empty() ? -Vec3(1) : mesh.normals[0];
}

/// A hull that holds every corner of the mesh, margin and all. Where that hull is a box, a box: Bullet has a
/// test of its own for two boxes, several times cheaper than the general one for two hulls.
void MakeSolid(CollisionShape& shape, const MeshData& mesh) {
  const Bounds& bounds = shape.surface.GetBounds();
  const bool flat = glm::any(glm::lessThan(bounds.Size(), Vec3(kMargin)));
  std::vector<Vec3> points = HullPoints(mesh);
  if (!flat && FillsBox(points, bounds)) {
    // Bullet rounds a box's edges by the margin when it meets anything but a box; grown by this much, the
    // rounding passes through the corners.
    constexpr float kGrowth = kMargin * (1 - 0.57735f);
    auto box = std::make_unique<btBoxShape>(ToBullet(bounds.Size() * 0.5f + kGrowth));
    box->setMargin(kMargin);
    shape.convex = std::move(box);
    shape.solidCentre = bounds.Centre();
    return;
  }

  if (flat) {
    const Vec3 behind = FirstNormal(mesh) * -kFlatThickness;
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) points.push_back(points[i] + behind);
  }
  std::optional<HullFaces> found = flat ? std::nullopt : GridHullOf(points, mesh.cellSize);
  if (!found) found = HullOf(points);
  auto hull = std::make_unique<PieceHull>();
  for (const Vec3& point : DrawnIn(*found, hull->faces)) hull->addPoint(ToBullet(point), false);
  hull->setMargin(kMargin);
  hull->recalcLocalAabb();
  shape.convex = std::move(hull);
}

float DistanceToTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
  // By the region of the triangle's plane that the point lies over: a corner, a side or the inside.
  const Vec3 ab = b - a;
  const Vec3 ac = c - a;
  const Vec3 ap = p - a;
  const float d1 = glm::dot(ab, ap);
  const float d2 = glm::dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return glm::distance(p, a);
  const Vec3 bp = p - b;
  const float d3 = glm::dot(ab, bp);
  const float d4 = glm::dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return glm::distance(p, b);
  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return glm::distance(p, a + ab * (d1 / (d1 - d3)));
  const Vec3 cp = p - c;
  const float d5 = glm::dot(ab, cp);
  const float d6 = glm::dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return glm::distance(p, c);
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return glm::distance(p, a + ac * (d2 / (d2 - d6)));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
    return glm::distance(p, b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6))));
  const float denominator = 1 / (va + vb + vc);
  return glm::distance(p, a + ab * (vb * denominator) + ac * (vc * denominator));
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
  firstQuadTriangle = int(triangles.size());
  cellSize = mesh.cellSize;
  // A quad may reach past the grid's 16 cells, which a cover doesn't hold.
  covered =
      firstQuadTriangle == 0 && !mesh.quads.empty() && std::ranges::all_of(mesh.quads, [](GridQuad quad) {
        return glm::all(glm::lessThanEqual(BoundsOf(quad, 1).max, Vec3(kCells)));
      });
  behindQuads.reserve(mesh.quads.size());
  for (const GridQuad quad : mesh.quads) {
    // Each triangle has two opposite corners of the quad, and so the quad's box.
    const auto [a, b, c, d] = CornersOf(quad, mesh.cellSize);
    const Bounds box = BoundsOf(quad, mesh.cellSize);
    Add({a, b, c}, box);
    Add({a, c, d}, box);
    const Vec3 facing = NormalOf(quad.GetFace());
    const Vec3 depth = facing * -mesh.cellSize;
    behindQuads.push_back({{glm::min(box.min, box.min + depth), glm::max(box.max, box.max + depth)}, facing});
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
      if (BoxesMeet(reach, boxes[within.sorted[place]])) found.push_back(within.sorted[place]);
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
  const Vec3 end = ray.At(distance);
  const Bounds reach{glm::min(ray.origin, end) - kSeam, glm::max(ray.origin, end) + kSeam};
  if (!BoxesMeet(reach, bounds)) return std::nullopt;
  if (covered) return RaycastCover(ray, distance);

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

const Surface::Cover& Surface::GetCover() const {
  std::call_once(madeCover, [this] { cover = MakeCover(); });
  return *cover;
}

std::unique_ptr<const Surface::Cover> Surface::MakeCover() const {
  auto made = std::make_unique<Cover>();
  for (size_t quad = 0; quad < behindQuads.size(); ++quad) {
    const Vec3 facing = behindQuads[quad].facing;
    const int axis = facing.x != 0 ? 0 : facing.y != 0 ? 1 : 2;
    const int face = kNegativeFaceOf[size_t(axis)] + int(facing[axis] > 0);
    const Bounds& box = boxes[size_t(firstQuadTriangle) + 2 * quad];
    const Int3 low = glm::round(box.min / cellSize);
    const Int3 high = glm::round(box.max / cellSize);
    const int across = (axis + 1) % 3;
    const int along = (axis + 2) % 3;
    const auto bits = uint16_t(((1u << high[along]) - 1) & ~((1u << low[along]) - 1));
    for (int line = low[across]; line < high[across]; ++line)
      made->lines[Cover::LineOf(face, low[axis], line)] |= bits;
    if (bits != 0 && low[across] < high[across]) made->planes[size_t(face)] |= 1u << low[axis];
  }
  return made;
}

std::optional<Surface::Hit> Surface::RaycastCover(const Ray& ray, float distance) const {
  const Cover& within = GetCover();
  // In cells, where the planes of the faces lie at whole numbers. The ray's own measure stays.
  const Vec3 origin = ray.origin / cellSize;
  const Vec3 direction = ray.direction / cellSize;
  const Vec3 inverse = 1.0f / direction;
  float enter = -kSeam;
  float leave = distance;
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0) {
      if (origin[axis] < -kSeam || origin[axis] > kCells + kSeam) return std::nullopt;
      continue;
    }
    const float near = (-kSeam - origin[axis]) * inverse[axis];
    const float far = (kCells + kSeam - origin[axis]) * inverse[axis];
    enter = std::max(enter, std::min(near, far));
    leave = std::min(leave, std::max(near, far));
  }
  if (enter > leave) return std::nullopt;

  // A cell's face is met where the ray crosses its plane over the cell; within the seam of the cell's edge,
  // the neighbour's counts too, as a triangle's seam would. The first line of a plane is `start`.
  const auto covers = [&](size_t start, float across, float along) {
    const float lowLine = across - kSeam;
    const float highLine = across + kSeam;
    const float lowBit = along - kSeam;
    const float highBit = along + kSeam;
    if (highLine < 0 || lowLine >= kCells || highBit < 0 || lowBit >= kCells) return false;
    // Of a place above -1, the whole part is the cell's, or the first cell where it lies just below.
    const int firstBit = std::max(int(lowBit), 0);
    const int lastBit = std::min(int(highBit), kCells - 1);
    const auto bits = uint16_t(((2u << lastBit) - 1) & ~((1u << firstBit) - 1));
    const int lastLine = std::min(int(highLine), kCells - 1);
    for (int line = std::max(int(lowLine), 0); line <= lastLine; ++line) {
      if ((within.lines[start + size_t(line)] & bits) != 0) return true;
    }
    return false;
  };

  float nearest = leave;
  int met = -1;
  for (int axis = 0; axis < 3; ++axis) {
    const float step = direction[axis];
    if (step == 0) continue;
    // A ray meets the faces that look back along it, plane after plane until one covers where it crosses.
    const int face = kNegativeFaceOf[size_t(axis)] + int(step < 0);
    const int across = (axis + 1) % 3;
    const int along = (axis + 2) % 3;
    const float from = origin[axis] + enter * step;
    const float to = origin[axis] + nearest * step;
    const int first = PlaneAt(step > 0 ? std::ceil(from - kSeam) : std::floor(from + kSeam));
    const int last = PlaneAt(step > 0 ? std::floor(to + kSeam) : std::ceil(to - kSeam));
    const int low = std::min(first, last);
    const int high = std::max(first, last);
    if (step > 0 ? first > last : first < last) continue;
    // Only the planes where the face covers something, nearest first.
    for (uint32_t ahead = within.planes[size_t(face)] & ((2u << high) - 1) & ~((1u << low) - 1);
         ahead != 0;) {
      const int plane = step > 0 ? std::countr_zero(ahead) : 31 - std::countl_zero(ahead);
      ahead &= ~(1u << plane);
      const float at = (float(plane) - origin[axis]) * inverse[axis];
      if (at > nearest) break;
      if (at < -kSeam) continue;
      if (covers(Cover::LineOf(face, plane, 0), origin[across] + at * direction[across],
                 origin[along] + at * direction[along])) {
        nearest = at;
        met = face;
        break;
      }
    }
  }
  if (met < 0) return std::nullopt;
  return Hit{std::max(nearest, 0.0f), NormalOf(GridQuad::Face(met))};
}

void Surface::processAllTriangles(btTriangleCallback* callback, const btVector3& min,
                                  const btVector3& max) const {
  std::vector<int>& candidates = Scratch();
  FindCandidates({FromBullet(min), FromBullet(max)}, std::nullopt, candidates);
  for (const int i : candidates) {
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

CollisionData BakeConvex(const CollisionData& standing, const MeshData& mesh) {
  if (!standing || standing->convex) return standing;
  auto shape = std::make_shared<CollisionShape>(CollisionShape::SharingSurface{*standing});
  MakeSolid(*shape, mesh);
  return shape;
}

CollisionData BakeBox(const Bounds& box) {
  auto shape = std::make_shared<CollisionShape>(BoxMesh(box));
  shape->convex = std::make_unique<btBoxShape>(ToBullet(box.Size() * 0.5f));
  shape->solidCentre = box.Centre();
  return shape;
}

float FurthestOutsideSolid(const CollisionShape& shape, std::span<const Vec3> points) {
  assert(shape.convex);
  // The solid is the hull of the shape's own corners grown by its margin, so a point lies outside it by as
  // much as it lies outside that hull, less the margin.
  std::vector<Vec3> corners;
  if (const auto* hull = dynamic_cast<const btConvexHullShape*>(shape.convex.get())) {
    for (int i = 0; i < hull->getNumPoints(); ++i)
      corners.push_back(FromBullet(hull->getUnscaledPoints()[i]));
  } else {
    const Vec3 half = FromBullet(static_cast<const btBoxShape&>(*shape.convex).getHalfExtentsWithoutMargin());
    for (int i = 0; i < 8; ++i)
      corners.push_back(shape.solidCentre + half * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
  }
  btConvexHullComputer hull;
  hull.compute(&corners.front().x, sizeof(Vec3), int(corners.size()), 0, 0);

  std::vector<std::vector<Vec3>> faces;
  for (int face = 0; face < hull.faces.size(); ++face) {
    const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
    const btConvexHullComputer::Edge* edge = first;
    std::vector<Vec3>& polygon = faces.emplace_back();
    do {
      polygon.push_back(FromBullet(hull.vertices[edge->getTargetVertex()]));
      edge = edge->getNextEdgeOfFace();
    } while (edge != first);
  }
  Vec3 centre(0);
  for (const Vec3& corner : corners) centre += corner / float(corners.size());

  float furthest = 0;
  for (const Vec3& point : points) {
    bool inside = true;
    float distance = FLT_MAX;
    for (const std::vector<Vec3>& polygon : faces) {
      Vec3 normal = glm::normalize(glm::cross(polygon[1] - polygon[0], polygon[2] - polygon[0]));
      if (glm::dot(normal, polygon[0] - centre) < 0) normal = -normal;
      inside &= glm::dot(normal, point - polygon[0]) <= 0;
      for (size_t i = 2; i < polygon.size(); ++i)
        distance = std::min(distance, DistanceToTriangle(point, polygon[0], polygon[i - 1], polygon[i]));
    }
    if (!inside) furthest = std::max(furthest, distance - float(shape.convex->getMargin()));
  }
  return furthest;
}

}  // namespace Engine
