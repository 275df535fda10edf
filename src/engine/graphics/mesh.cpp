/*
 * Replaces a mesh's geometry, keeping its bounds and version in step, and expands a copy's grid
 * quads into indexed triangles.
 */
#include "engine/graphics/mesh.h"

#include <cfloat>

namespace Engine {

void Mesh::Apply(MeshData newData) {
  data = std::move(newData);
  ++version;

  if (data.positions.empty() && data.quads.empty()) {
    bounds = Bounds();
    return;
  }
  // Starts inside out, so that the first point or box sets both ends; empty geometry has returned
  // above.
  bounds = {Vec3(FLT_MAX), Vec3(-FLT_MAX)};
  for (const Vec3& position : data.positions)
    bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
  for (const GridQuad quad : data.quads) {
    const Bounds box = BoundsOf(quad, data.cellSize);
    bounds = {glm::min(bounds.min, box.min), glm::max(bounds.max, box.max)};
  }
}

MeshData TrianglesOf(const MeshData& mesh) {
  MeshData triangles = mesh;
  triangles.quads.clear();
  const size_t first = triangles.positions.size();
  triangles.positions.reserve(first + mesh.quads.size() * 4);
  // Pads or cuts both streams to one entry a position, or the quads' entries would miss their
  // vertices.
  triangles.texcoords.resize(first, Vec2(0));
  triangles.normals.resize(first, kUp);
  for (const GridQuad quad : mesh.quads) {
    const auto base = uint32_t(triangles.positions.size());
    for (const Vec3 corner : CornersOf(quad, mesh.cellSize)) {
      triangles.positions.push_back(corner);
      triangles.texcoords.push_back(quad.uv);
      triangles.normals.push_back(NormalOf(quad.GetFace()));
    }
    // With 8 vertices before it, a quad gets 8, 9, 10 and 8, 10, 11.
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) triangles.indices.push_back(base + corner);
  }
  return triangles;
}

}  // namespace Engine
