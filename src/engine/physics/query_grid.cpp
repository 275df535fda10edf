/*
 * Sorts actors' boxes into a grid that grows as they come, with a list for those that cover too
 * many cells or lie where the grid may not reach. Put writes the range of cells into the actor's
 * place and Take finds the entries again by it, so the place must stay unchanged in between.
 * Growing moves the cells in storage but not their coordinates, so places already given stay
 * right.
 */
#include "engine/physics/query_grid.h"

#include <cmath>
#include <utility>

#include "engine/physics/actor.h"

namespace Engine {
namespace {

/// Cells added on each side when the grid grows, so that it seldom grows again.
constexpr int kRoomToGrow = 2;

}  // namespace

void QueryGrid::Put(Actor& actor, const btVector3& min, const btVector3& max) {
  Place& place = actor.place;
  if (place.entered) {
    // An actor that has not moved costs just this comparison.
    if (place.min == min && place.max == max) return;
    Take(actor);
  }
  place.min = min;
  place.max = max;
  place.low = CellOf(min);
  place.high = CellOf(max);
  place.entered = true;
  int count = 1;
  for (int axis = 0; axis < 3; ++axis) count *= place.high[axis] - place.low[axis] + 1;
  // The count is tested first, so that a large actor goes on the list without making the grid grow
  // for it.
  place.listed = count > settings.mostCellsOfOne || !Reach(place.low, place.high);
  Enter(actor);
}

void QueryGrid::Take(Actor& actor) {
  Place& place = actor.place;
  // Taking out an actor that is not entered does nothing.
  if (!std::exchange(place.entered, false)) return;
  const auto drop = [&](std::vector<Entry>& entries) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.actor == &actor; });
  };
  if (place.listed) return drop(listed);
  ForEachCell(place.low, place.high, [&](const Cell& cell) {
    drop(cells[IndexOf(cell)]);
    return true;
  });
}

QueryGrid::Cell QueryGrid::CellOf(const btVector3& point) const {
  Cell cell;
  for (int axis = 0; axis < 3; ++axis) {
    // Far beyond any grid, and kept from overflowing.
    constexpr float kFar = 1 << 24;
    // Rounds down rather than towards zero: with cells of 1.6, -0.8 falls in cell -1 and 0.8 in
    // cell 0. Otherwise cell 0 would be twice as wide.
    cell[axis] = int(std::floor(std::clamp(point[axis] / settings.cellSize, -kFar, kFar)));
  }
  return cell;
}

bool QueryGrid::Within(const Cell& cell) const {
  for (int axis = 0; axis < 3; ++axis) {
    if (cell[axis] < origin[axis] || cell[axis] >= origin[axis] + size[axis]) return false;
  }
  return true;
}

size_t QueryGrid::IndexOf(const Cell& cell) const {
  // x runs fastest, then y, then z. In a grid of 4 by 3 by 2, the cell at offset (1, 2, 1) has
  // index (1 * 3 + 2) * 4 + 1 = 21.
  return (size_t(cell[2] - origin[2]) * size_t(size[1]) + size_t(cell[1] - origin[1])) * size_t(size[0]) +
         size_t(cell[0] - origin[0]);
}

bool QueryGrid::Reach(const Cell& low, const Cell& high) {
  if (!cells.empty() && Within(low) && Within(high)) return true;
  Cell newOrigin = low;
  Cell newSize{};
  size_t count = 1;
  for (int axis = 0; axis < 3; ++axis) {
    int end = high[axis] + 1;
    if (!cells.empty()) {
      newOrigin[axis] = std::min(newOrigin[axis], origin[axis]);
      end = std::max(end, origin[axis] + size[axis]);
    }
    // An empty grid asked for cells 0 to 2 gets -2 to 4 along that axis, a size of 7.
    newOrigin[axis] -= kRoomToGrow;
    newSize[axis] = end + kRoomToGrow - newOrigin[axis];
    count *= size_t(newSize[axis]);
  }
  // Nothing has been changed yet, so a refusal leaves the grid as it was.
  if (count > size_t(settings.mostCells)) return false;

  std::vector<std::vector<Entry>> grown(count);
  if (!cells.empty()) {
    const Cell oldOrigin = origin;
    const Cell oldSize = size;
    const Cell last{oldOrigin[0] + oldSize[0] - 1, oldOrigin[1] + oldSize[1] - 1,
                    oldOrigin[2] + oldSize[2] - 1};
    // IndexOf must already use the new layout in the loop below, while `cells` still holds the old
    // one.
    std::swap(origin, newOrigin);
    std::swap(size, newSize);
    size_t old = 0;
    // The walk has to follow the order in which the old cells are stored, as `old` simply counts
    // up.
    ForEachCell(oldOrigin, last, [&](const Cell& cell) {
      grown[IndexOf(cell)] = std::move(cells[old++]);
      return true;
    });
  } else {
    origin = newOrigin;
    size = newSize;
  }
  cells = std::move(grown);
  return true;
}

// The box is copied into the entry in each cell, so a moved actor must be taken out and entered
// again.
void QueryGrid::Enter(Actor& actor) {
  const Place& place = actor.place;
  const Entry entry{place.min, place.max, &actor, &place};
  if (place.listed) return listed.push_back(entry);
  ForEachCell(place.low, place.high, [&](const Cell& cell) {
    cells[IndexOf(cell)].push_back(entry);
    return true;
  });
}

}  // namespace Engine
