/*
 * Counts a grid's solid cells and crops the grid to their bounding box.
 */
#include "content/voxels/grid.h"

#include <algorithm>
#include <cassert>

#include <glm/common.hpp>

namespace Content {

int Grid::SolidCount() const {
  return static_cast<int>(cells.size() - std::ranges::count(cells, kAir));
}

Grid Grid::Trimmed() const {
  // The bounds start inverted, so the first solid cell sets both; a grid of air leaves `high` at
  // -1.
  Cell low = size;
  Cell high(-1);
  ForEachSolid([&](Cell c) {
    low = glm::min(low, c);
    high = glm::max(high, c);
  });
  assert(high.x >= 0);
  Grid trimmed(high - low + 1);
  ForEachCell(low, high, [&](Cell c) { trimmed.Set(c - low, At(c)); });
  return trimmed;
}

}  // namespace Content
