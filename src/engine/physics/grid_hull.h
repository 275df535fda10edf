#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

/// The convex hull of points on a whole-numbered grid, found in exact arithmetic: the corners of a chunk's
/// mesh lie on such a grid, and so many of them lie in one plane that a hull in floats must guess which face
/// each belongs to. With a few dozen points this costs a fraction of a general hull.
struct GridHull {
  struct Face {
    Int3 normal;  ///< Outwards, in lowest terms.
    int offset;   ///< The dot product of the normal with any point of the face.
  };

  std::vector<Face> faces;
  std::vector<int> corners;  ///< Of the points, by index in their order: only those that stick out.
  /// The faces that meet at each corner, by index: those of corner i run from `firstFaceOf[i]` up to
  /// `firstFaceOf[i + 1]`.
  std::vector<int> facesOf;
  std::vector<int> firstFaceOf;
};

/// The points lie within `kGridHullReach` of the origin on every axis. None if they don't, or if they span
/// no solid.
std::optional<GridHull> HullOfGridPoints(std::span<const Int3> points);

/// Far beyond a chunk's 16 cells, and near enough that no product of the exact arithmetic leaves an int.
inline constexpr int kGridHullReach = 1 << 8;

}  // namespace Engine
