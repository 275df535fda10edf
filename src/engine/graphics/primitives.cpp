/*
 * Builds a box from six rectangles, each with four vertices of its own, so that sides share no
 * normals or texture coordinates.
 */
#include "engine/graphics/primitives.h"

namespace Engine {

MeshData BoxMesh(const Bounds& box) {
  MeshData mesh;
  for (int axis = 0; axis < 3; ++axis) {
    Vec3 first(0);
    Vec3 second(0);
    first[(axis + 1) % 3] = box.Size()[(axis + 1) % 3];
    second[(axis + 2) % 3] = box.Size()[(axis + 2) % 3];
    // For axis 0, up is z and right is y, whose cross product faces -x, outwards; the swapped,
    // negated edges from max give +x.
    AddRectangle(mesh, box.min, second, first);
    AddRectangle(mesh, box.max, -first, -second);
  }
  return mesh;
}

void AddRectangle(MeshData& mesh, Vec3 corner, Vec3 up, Vec3 right) {
  const auto first = uint32_t(mesh.positions.size());
  for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    mesh.positions.push_back(corner + right * uv.x + up * uv.y);
    mesh.texcoords.push_back(uv);
    mesh.normals.push_back(NormalizeOrZero(glm::cross(up, right)));
  }
  for (const uint32_t index : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + index);
}

}  // namespace Engine
