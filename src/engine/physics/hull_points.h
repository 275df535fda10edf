#pragma once

#include <vector>

#include "engine/graphics/mesh.h"

namespace Engine {

/// The corners of a mesh that may be corners of their convex hull, in units: a few of them, from which the
/// hull is found far sooner than from all, and which make the very same hull. A mesh of quads gives each
/// corner of its grid that ends its row along every axis and lies on the outline of its layer across every
/// axis; any other mesh gives all of its positions.
std::vector<Vec3> HullPoints(const MeshData& mesh);

}  // namespace Engine
