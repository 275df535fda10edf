#pragma once

#include <functional>
#include <utility>

#include "content/voxels/grid.h"

namespace Content {

/// A colour or a pattern, laid out in the frame of the sculptor that applies it. Patterns are coarse on
/// purpose: the game merges faces of one colour, so speckle would multiply its triangles.
class Paint {
 public:
  Paint(Colour colour) : pattern([colour](Cell) { return colour; }) {}
  explicit Paint(std::function<Colour(Cell)> pattern) : pattern(std::move(pattern)) {}

  Colour At(Cell cell) const { return pattern(cell); }

 private:
  std::function<Colour(Cell)> pattern;
};

/// Well-mixed bits for a cell, the same on every machine.
std::uint32_t Hash(Cell cell);

/// Level bands: `firstRows` of one colour from z = 0, then `secondRows` of the other.
Paint Bands(Colour first, int firstRows, Colour second, int secondRows);
/// Alternating blocks of the given size. A side of 0 has no end, which makes stripes.
Paint Checks(Colour first, Colour second, Cell block);
/// Stripes that run along y, symmetric about x = 0.
Paint Stripes(Colour first, Colour second, int width);
/// `pairs` wedges of each colour around the z axis, like a beach ball's.
Paint Wedges(Colour first, Colour second, int pairs);
/// Staggered courses in which about one stone in five stands out.
Paint Masonry(Colour wall, Colour stone);

}  // namespace Content
