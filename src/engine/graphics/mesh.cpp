#include "engine/graphics/mesh.h"

namespace Engine {

void Mesh::Apply(MeshData newData) {
  data = std::move(newData);
  ++version;

  bounds = data.positions.empty() ? Bounds() : Bounds{data.positions[0], data.positions[0]};
  for (const Vec3& position : data.positions) {
    bounds.min = glm::min(bounds.min, position);
    bounds.max = glm::max(bounds.max, position);
  }
}

}  // namespace Engine
