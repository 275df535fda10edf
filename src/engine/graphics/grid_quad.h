#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "engine/base/math.h"

namespace Engine {

/// One rectangle of a mesh made of cubes on a grid, in 12 bytes: the graphics device expands it into its two
/// triangles, and nothing else is stored for it. It lies on a face of the cell `Cell()`, and spans whole
/// cells.
struct GridQuad {
  /// Which way it looks, in this order: -y, +y, -z, +z, -x, +x.
  enum class Face : uint8_t { Down, Up, Back, Forward, Left, Right };

  /// The grid axes (0 is x) along its width, along its length, and along its normal.
  struct Axes {
    int u;
    int v;
    int depth;
  };

  static constexpr int kMaxCell = 15;  ///< Cells and extents have four bits each.

  /// `cell` is its corner cell that is lowest on every axis; `width` and `length` run along u and v, 1 to 16.
  static GridQuad Pack(Face face, Int3 cell, int width, int length, Vec2 uv) {
    return Pack(face, CellBits(0, cell.x) | CellBits(1, cell.y) | CellBits(2, cell.z), width, length, uv);
  }
  /// The same, with the cell given as the sum of `CellBits` of its three axes, which a caller that walks
  /// along axes can keep at hand.
  static GridQuad Pack(Face face, uint32_t cell, int width, int length, Vec2 uv) {
    return {BitsOf(face, cell, width, length), uv};
  }
  /// The bits of such a quad, for a caller that writes its uv apart.
  static uint32_t BitsOf(Face face, uint32_t cell, int width, int length) {
    return cell | uint32_t(width - 1) << 12 | uint32_t(length - 1) << 16 | uint32_t(face) << 20;
  }
  /// A cell's position along one grid axis (0 is x), in place among its bits.
  static constexpr uint32_t CellBits(int axis, int position) { return uint32_t(position) << (4 * axis); }

  Face GetFace() const { return Face(bits >> 20 & 7); }
  Int3 Cell() const { return {Field(0), Field(4), Field(8)}; }
  int Width() const { return Field(12) + 1; }
  int Length() const { return Field(16) + 1; }

  uint32_t bits;  ///< x, y, z, width - 1, length - 1: four bits each from the lowest; then three of the face.
  Vec2 uv;        ///< Where its colour is in the texture.

  bool operator==(const GridQuad&) const = default;

 private:
  int Field(int shift) const { return int(bits >> shift & 15); }
};

static_assert(sizeof(GridQuad) == 12 && std::is_trivially_default_constructible_v<GridQuad>);

inline constexpr std::array<GridQuad::Axes, 6> kGridQuadAxes{
    {{0, 2, 1}, {0, 2, 1}, {0, 1, 2}, {0, 1, 2}, {2, 1, 0}, {2, 1, 0}}};

namespace Detail {

/// For each face, which of the four corners lie at the far end of the width or of the length, and where the
/// face lies along its normal. The corners run from the first along the length, then across, then back along.
struct Shape {
  std::array<glm::bvec3, 4> far;  ///< By axis: whether the corner takes the high end of the quad's box.
  Int3 lift;                      ///< From the cell's low corner onto the face.
  Int3 across;                    ///< One cell along the width.
  Int3 along;                     ///< One cell along the length.
};

constexpr Shape MakeShape(int face, bool firstUFar, bool firstVFar) {
  const GridQuad::Axes axes = kGridQuadAxes[size_t(face)];
  Shape shape{};
  shape.lift[axes.depth] = face % 2;
  shape.across[axes.u] = 1;
  shape.along[axes.v] = 1;
  for (int corner = 0; corner < 4; ++corner) {
    shape.far[size_t(corner)][axes.u] = firstUFar != (corner >= 2);
    shape.far[size_t(corner)][axes.v] = firstVFar != (corner == 1 || corner == 2);
  }
  return shape;
}

// The shader quad.glsl keeps the same table.
inline constexpr std::array<Shape, 6> kShapes{MakeShape(0, false, true),  MakeShape(1, false, false),
                                              MakeShape(2, false, false), MakeShape(3, true, false),
                                              MakeShape(4, true, false),  MakeShape(5, false, false)};

}  // namespace Detail

/// The box of its corners, in units of `cellSize`. The ends are found in whole cells and scaled last, as the
/// vertex shader that draws quads does, so that a quad drawn there has just these corners.
inline Bounds BoundsOf(GridQuad quad, float cellSize) {
  const Detail::Shape& shape = Detail::kShapes[size_t(quad.GetFace())];
  const Int3 low = quad.Cell() + shape.lift;
  const Int3 high = low + shape.across * quad.Width() + shape.along * quad.Length();
  return {Vec3(low) * cellSize, Vec3(high) * cellSize};
}

/// Its four corners, clockwise as seen from outside, each made of ends of its box.
inline std::array<Vec3, 4> CornersOf(GridQuad quad, float cellSize) {
  const Bounds box = BoundsOf(quad, cellSize);
  const Detail::Shape& shape = Detail::kShapes[size_t(quad.GetFace())];
  return {glm::mix(box.min, box.max, shape.far[0]), glm::mix(box.min, box.max, shape.far[1]),
          glm::mix(box.min, box.max, shape.far[2]), glm::mix(box.min, box.max, shape.far[3])};
}

Vec3 NormalOf(GridQuad::Face face);

}  // namespace Engine
