/*
 * Looks up a face's outward normal in a table ordered like GridQuad::Face.
 */
#include "engine/graphics/grid_quad.h"

namespace Engine {
namespace {

constexpr std::array<Vec3, 6> kNormals{{{0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}}};

}  // namespace

Vec3 NormalOf(GridQuad::Face face) {
  return kNormals[size_t(face)];
}

}  // namespace Engine
