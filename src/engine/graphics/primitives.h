#pragma once

#include "engine/graphics/mesh.h"

namespace Engine {

MeshData BoxMesh(const Bounds& box);

/// Adds the rectangle from `corner` along `up` and `right`, as they are seen from its front.
void AddRectangle(MeshData& mesh, Vec3 corner, Vec3 up, Vec3 right);

}  // namespace Engine
