#include "engine/graphics/grid_quad.h"

namespace Engine {
namespace {

/// Whether the first corner lies at the far end of the width, and whether at the far end of the length.
/// The other corners follow from it: the next along the length, then across, then back along.
struct Winding {
  bool uFar;
  bool vFar;
};

constexpr std::array<Winding, 6> kWindings{
    {{false, true}, {false, false}, {false, false}, {true, false}, {true, false}, {false, false}}};

constexpr std::array<Vec3, 6> kNormals{{{0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}}};

}  // namespace

std::array<Vec3, 4> CornersOf(GridQuad quad, float cellSize) {
  const size_t face = size_t(quad.GetFace());
  const GridQuad::Axes axes = kGridQuadAxes[face];
  const Winding winding = kWindings[face];
  const Int3 cell = quad.Cell();

  std::array<Vec3, 4> corners;
  for (int corner = 0; corner < 4; ++corner) {
    const bool uFar = winding.uFar != (corner >= 2);
    const bool vFar = winding.vFar != (corner == 1 || corner == 2);
    Int3 point = cell;
    point[axes.u] += uFar ? quad.Width() : 0;
    point[axes.v] += vFar ? quad.Length() : 0;
    point[axes.depth] += face % 2;
    corners[corner] = Vec3(point) * cellSize;
  }
  return corners;
}

Vec3 NormalOf(GridQuad::Face face) {
  return kNormals[size_t(face)];
}

}  // namespace Engine
