#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "content/voxels/colours.h"

namespace Content {

/// A cell's place or an offset: x right, y back, z up.
using Cell = glm::ivec3;

inline constexpr std::array<Cell, 6> kNeighbours = {
    {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};

/// Visits every cell from `low` to `high`, both included, x fastest.
template <typename Visit>
void ForEachCell(Cell low, Cell high, const Visit& visit) {
  for (int z = low.z; z <= high.z; ++z)
    for (int y = low.y; y <= high.y; ++y)
      for (int x = low.x; x <= high.x; ++x) visit(Cell(x, y, z));
}

/// A box of coloured cells. Outside it there is only air, and writes are dropped.
class Grid {
 public:
  explicit Grid(Cell size) : size(size), cells(static_cast<std::size_t>(size.x) * size.y * size.z) {}

  Cell Size() const { return size; }
  bool Contains(Cell c) const {
    return c.x >= 0 && c.y >= 0 && c.z >= 0 && c.x < size.x && c.y < size.y && c.z < size.z;
  }
  Colour At(Cell c) const { return Contains(c) ? cells[Index(c)] : kAir; }
  bool IsSolid(Cell c) const { return At(c) != kAir; }
  void Set(Cell c, Colour colour) {
    if (Contains(c)) cells[Index(c)] = colour;
  }

  template <typename Visit>
  void ForEachSolid(const Visit& visit) const {
    ForEachCell(Cell(0), size - 1, [&](Cell c) {
      if (cells[Index(c)] != kAir) visit(c);
    });
  }
  int SolidCount() const;

  /// The smallest grid that holds every solid cell. There must be one.
  Grid Trimmed() const;

  bool operator==(const Grid&) const = default;

 private:
  std::size_t Index(Cell c) const { return (static_cast<std::size_t>(c.z) * size.y + c.y) * size.x + c.x; }

  Cell size;
  std::vector<Colour> cells;
};

}  // namespace Content
