#include "engine/graphics/mesh.h"

namespace Engine {
namespace {

void Enclose(Bounds& bounds, bool& empty, Vec3 point) {
  bounds = empty ? Bounds{point, point} : Bounds{glm::min(bounds.min, point), glm::max(bounds.max, point)};
  empty = false;
}

}  // namespace

void Mesh::Apply(MeshData newData) {
  data = std::move(newData);
  ++version;

  bounds = Bounds();
  bool empty = true;
  for (const Vec3& position : data.positions) Enclose(bounds, empty, position);
  // Two opposite corners are enough to enclose a quad.
  for (const GridQuad quad : data.quads) {
    const std::array<Vec3, 4> corners = CornersOf(quad, data.cellSize);
    Enclose(bounds, empty, corners[0]);
    Enclose(bounds, empty, corners[2]);
  }
}

MeshData TrianglesOf(const MeshData& mesh) {
  MeshData triangles = mesh;
  triangles.quads.clear();
  const size_t first = triangles.positions.size();
  triangles.positions.reserve(first + mesh.quads.size() * 4);
  triangles.texcoords.resize(first, Vec2(0));
  triangles.normals.resize(first, kUp);
  for (const GridQuad quad : mesh.quads) {
    const auto base = uint32_t(triangles.positions.size());
    for (const Vec3 corner : CornersOf(quad, mesh.cellSize)) {
      triangles.positions.push_back(corner);
      triangles.texcoords.push_back(quad.uv);
      triangles.normals.push_back(NormalOf(quad.GetFace()));
    }
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) triangles.indices.push_back(base + corner);
  }
  return triangles;
}

}  // namespace Engine
