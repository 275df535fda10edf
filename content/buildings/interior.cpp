/*
 * Turns a solid building into a shell with rooms. Furnish finds the cells hidden from outside,
 * cuts rooms where enough wall remains around them, and then colours the hidden cells that are
 * left; the colouring must come last, since it looks for neighbours that the cutting emptied.
 */
#include "content/buildings/interior.h"

#include <algorithm>

namespace Content {
namespace {

constexpr int kStorey = 20;
constexpr int kFloor = 2;

/// The cells that have nothing but solid, or the ground, within `depth` of them.
Grid Buried(Grid grid, int depth) {
  // One axis at a time adds up to a test of the whole cube around a cell. Each pass reads a copy,
  // or its own cuts would spread.
  for (const Cell axis : {Cell(1, 0, 0), Cell(0, 1, 0), Cell(0, 0, 1)}) {
    const Grid before = grid;
    before.ForEachSolid([&](Cell c) {
      for (int step = -depth; step <= depth; ++step)
        if (c.z + axis.z * step >= 0 && !before.IsSolid(c + axis * step)) return grid.Set(c, kAir);
    });
  }
  return grid;
}

void CutRooms(Grid& building, const Grid& deep, int grain) {
  ForEachCell(Cell(0), building.Size() / grain, [&](Cell block) {
    const Cell low = block * grain;
    const Cell high = low + (grain - 1);
    bool fits = true;
    ForEachCell(low, high, [&](Cell c) { fits = fits && deep.IsSolid(c); });
    if (!fits) return;
    ForEachCell(low, high, [&](Cell c) {
      if (c.z % kStorey < kStorey - kFloor) building.Set(c, kAir);
    });
  });
}

}  // namespace

void Furnish(Grid& building, const Interior& interior) {
  const Grid hidden = Buried(building, 1);
  // The two depths add up to interior.wall: by default 1 + 2 = 3.
  CutRooms(building, Buried(hidden, interior.wall - 1), interior.grain);
  hidden.ForEachSolid([&](Cell c) {
    if (!building.IsSolid(c)) return;
    const bool facesRoom =
        std::ranges::any_of(kNeighbours, [&](Cell step) { return !building.IsSolid(c + step); });
    building.Set(c, facesRoom ? interior.lining : interior.core);
  });
}

}  // namespace Content
