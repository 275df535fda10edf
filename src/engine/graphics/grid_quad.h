#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "engine/base/math.h"

namespace Engine {

/// One rectangle of a mesh made of cubes on a grid, in 12 bytes: the graphics device expands it into its two
/// triangles, and nothing else is stored for it. It lies on a face of the cell `Cell()`, and spans whole cells.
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

/// Its four corners, clockwise as seen from outside, in units of `cellSize`. The vertex shader that draws
/// quads does the same sums in the same order, so that a quad drawn there has these very corners.
std::array<Vec3, 4> CornersOf(GridQuad quad, float cellSize);
Vec3 NormalOf(GridQuad::Face face);

}  // namespace Engine
