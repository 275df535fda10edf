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
    return {uint32_t(cell.x) | uint32_t(cell.y) << 4 | uint32_t(cell.z) << 8 | uint32_t(width - 1) << 12 |
                uint32_t(length - 1) << 16 | uint32_t(face) << 20,
            uv};
  }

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

/// A face's corners, as steps from its cell: the first one, then the next along the length, then across,
/// then back along. `uFar` and `vFar` say for each corner whether it is at the far end of the width and of
/// the length.
struct Shape {
  Vec3 lift;    ///< From the cell's low corner onto the face.
  Vec3 across;  ///< One cell along the width.
  Vec3 along;   ///< One cell along the length.
  std::array<float, 4> uFar;
  std::array<float, 4> vFar;
};

constexpr Shape MakeShape(int face, bool firstUFar, bool firstVFar) {
  const GridQuad::Axes axes = kGridQuadAxes[size_t(face)];
  Shape shape{};
  shape.lift[axes.depth] = float(face % 2);
  shape.across[axes.u] = 1;
  shape.along[axes.v] = 1;
  for (int corner = 0; corner < 4; ++corner) {
    shape.uFar[size_t(corner)] = firstUFar != (corner >= 2) ? 1 : 0;
    shape.vFar[size_t(corner)] = firstVFar != (corner == 1 || corner == 2) ? 1 : 0;
  }
  return shape;
}

// The shader quad.glsl keeps the same table.
inline constexpr std::array<Shape, 6> kShapes{MakeShape(0, false, true),  MakeShape(1, false, false),
                                              MakeShape(2, false, false), MakeShape(3, true, false),
                                              MakeShape(4, true, false),  MakeShape(5, false, false)};

}  // namespace Detail

/// Its four corners, clockwise as seen from outside, in units of `cellSize`. The vertex shader that draws
/// quads does the same sums in whole numbers, so that a quad drawn there has these very corners.
inline std::array<Vec3, 4> CornersOf(GridQuad quad, float cellSize) {
  const Detail::Shape& shape = Detail::kShapes[size_t(quad.GetFace())];
  // Whole numbers all the way to the last step, so that every sum is exact and the same as the shader's.
  const Vec3 origin = Vec3(quad.Cell()) + shape.lift;
  const Vec3 across = shape.across * float(quad.Width());
  const Vec3 along = shape.along * float(quad.Length());
  std::array<Vec3, 4> corners;
#pragma GCC unroll 4
  for (size_t corner = 0; corner < 4; ++corner)
    corners[corner] = (origin + across * shape.uFar[corner] + along * shape.vFar[corner]) * cellSize;
  return corners;
}

/// The box of those corners, found quicker.
inline Bounds BoundsOf(GridQuad quad, float cellSize) {
  const Detail::Shape& shape = Detail::kShapes[size_t(quad.GetFace())];
  const Vec3 origin = Vec3(quad.Cell()) + shape.lift;
  const Vec3 far = origin + shape.across * float(quad.Width()) + shape.along * float(quad.Length());
  return {origin * cellSize, far * cellSize};
}

Vec3 NormalOf(GridQuad::Face face);

}  // namespace Engine
