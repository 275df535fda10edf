#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/graphics/grid_quad.h"

namespace Engine {

/// Triangles, as one stream for each vertex attribute, and quads on a grid. Front faces wind clockwise.
struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec2> texcoords;
  std::vector<Vec3> normals;
  std::vector<uint32_t> indices;

  std::vector<GridQuad> quads;
  float cellSize = 1;  ///< Units a cell of the quads' grid.

  bool operator==(const MeshData&) const = default;
};

/// Geometry that can be drawn or collided with. The renderer keeps a copy for as long as the mesh lasts.
class Mesh : public Tracked {
 public:
  Mesh() = default;
  explicit Mesh(MeshData data) { Apply(std::move(data)); }

  /// Replaces the geometry and works out its bounds.
  void Apply(MeshData newData);

  const MeshData& Data() const { return data; }
  const Bounds& GetBounds() const { return bounds; }
  bool IsEmpty() const { return data.indices.empty() && data.quads.empty(); }

  /// Goes up with every Apply.
  uint32_t Version() const { return version; }

 private:
  MeshData data;
  Bounds bounds;
  uint32_t version = 0;
};

/// The quads as triangles, two a quad, with the very corners that the graphics device gives them.
MeshData TrianglesOf(const MeshData& mesh);

}  // namespace Engine
