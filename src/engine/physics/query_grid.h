#pragma once

#include <algorithm>
#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/physics/ray_box_test.h"

namespace Engine {

/// Where an item was entered in a QueryGrid, which the item keeps.
struct GridPlace {
  using Cell = std::array<int, 3>;

  Cell low{};  ///< Its cells, both ends included.
  Cell high{};
  btVector3 min{0, 0, 0};
  btVector3 max{0, 0, 0};
  bool entered = false;
  bool listed = false;  ///< On the list rather than in cells.

  bool Holds(const Cell& cell) const {
    for (int axis = 0; axis < 3; ++axis) {
      if (cell[axis] < low[axis] || cell[axis] > high[axis]) return false;
    }
    return true;
  }
};

/// Boxes sorted into the cells of an even grid, for the queries: a ray walks the cells it crosses in their
/// order and meets the items in each, and a box looks into the cells it covers. Bullet's trees would serve
/// too, but their nodes lie scattered in memory, and a ray walked some thirty of them to reach one chunk.
/// An item is entered in every cell its box reaches; one that would fill many cells, such as the ground or
/// a building that falls whole, is kept on a list that every query looks through. The world keeps one of
/// its actors, and a body of many parts one of its parts, in its own space.
template <class Item>
class QueryGrid {
 public:
  struct Settings {
    float cellSize = 1.6f;    ///< Units: half a building's chunk, which meets a few chunks at a time.
    int mostCellsOfOne = 64;  ///< An item whose box covers more goes on the list.
    int mostCells = 1 << 16;  ///< Of the whole grid; an item that would grow it beyond goes on the list.
  };

  QueryGrid() = default;
  explicit QueryGrid(Settings settings) : settings(settings) {}

  /// Makes room for items within this box at once, rather than growing as they come, and for no more: it
  /// is for items that stay where they were put.
  void Cover(const btVector3& min, const btVector3& max) { Reach(CellOf(min), CellOf(max), 0); }

  /// Enters the item with its box, or moves it there. It keeps its place, which must not move.
  void Put(Item& item, GridPlace& place, const btVector3& min, const btVector3& max);
  void Take(Item& item, GridPlace& place);

  /// Each item whose box the ray meets, once, in the order in which the ray reaches the cells: those on the
  /// list first. The walk ends where the ray ends, and the visitor may shorten it as it finds nearer hits.
  template <class Visit>
  void AlongRay(const RayBoxTest& ray, const Visit& visit) const;

  /// Each item whose box meets this one, once, until `visit` answers false. Returns false if it did.
  template <class Visit>
  bool InBox(const btVector3& min, const btVector3& max, const Visit& visit) const;

 private:
  using Cell = GridPlace::Cell;
  /// Cells added on each side as it grows, so that it seldom grows again.
  static constexpr int kRoomToGrow = 2;
  struct Entry {
    btVector3 min;
    btVector3 max;
    Item* item;
    const GridPlace* place;  ///< The item's.
  };

  Cell CellOf(const btVector3& point) const;
  bool Within(const Cell& cell) const;
  size_t IndexOf(const Cell& cell) const;
  /// Makes the grid reach these cells, if it may grow so far.
  bool Reach(const Cell& low, const Cell& high, int roomToGrow = kRoomToGrow);

  /// Calls `visit` for each cell from `low` to `high`, both within the grid, until it answers false.
  template <class Visit>
  static bool ForEachCell(const Cell& low, const Cell& high, const Visit& visit);

  Settings settings;
  Cell origin{};  ///< The grid's lowest cell.
  Cell size{};    ///< In cells along each axis.
  std::vector<std::vector<Entry>> cells;
  std::vector<Entry> listed;
};

template <class Item>
void QueryGrid<Item>::Put(Item& item, GridPlace& place, const btVector3& min, const btVector3& max) {
  if (place.entered) {
    if (place.min == min && place.max == max) return;
    Take(item, place);
  }
  place.min = min;
  place.max = max;
  place.low = CellOf(min);
  place.high = CellOf(max);
  place.entered = true;
  int count = 1;
  for (int axis = 0; axis < 3; ++axis) count *= place.high[axis] - place.low[axis] + 1;
  place.listed = count > settings.mostCellsOfOne || !Reach(place.low, place.high);

  const Entry entry{min, max, &item, &place};
  if (place.listed) return listed.push_back(entry);
  ForEachCell(place.low, place.high, [&](const Cell& cell) {
    cells[IndexOf(cell)].push_back(entry);
    return true;
  });
}

template <class Item>
void QueryGrid<Item>::Take(Item& item, GridPlace& place) {
  if (!std::exchange(place.entered, false)) return;
  const auto drop = [&](std::vector<Entry>& entries) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.item == &item; });
  };
  if (place.listed) return drop(listed);
  ForEachCell(place.low, place.high, [&](const Cell& cell) {
    drop(cells[IndexOf(cell)]);
    return true;
  });
}

template <class Item>
template <class Visit>
void QueryGrid<Item>::AlongRay(const RayBoxTest& ray, const Visit& visit) const {
  for (const Entry& entry : listed) {
    if (ray.Meets(entry.min, entry.max)) visit(*entry.item);
  }
  if (cells.empty()) return;

  const float side = settings.cellSize;
  const btVector3 gridMin = btVector3(float(origin[0]), float(origin[1]), float(origin[2])) * side;
  const btVector3 gridMax = gridMin + btVector3(float(size[0]), float(size[1]), float(size[2])) * side;
  const RayBoxTest::Stretch within = ray.Across(gridMin, gridMax);
  if (within.enter > within.leave) return;

  // Along each axis: the way to the next cell, and how far along the ray its side lies.
  const btVector3& start = ray.Origin();
  const btVector3& inverse = ray.Inverse();
  Cell cell = CellOf(start + ray.Direction() * within.enter);
  Cell step{};
  std::array<float, 3> next{};
  std::array<float, 3> apart{};
  for (int axis = 0; axis < 3; ++axis) {
    cell[axis] = std::clamp(cell[axis], origin[axis], origin[axis] + size[axis] - 1);
    const bool square = std::abs(inverse[axis]) >= 1 / RayBoxTest::kTiny;
    step[axis] = square ? 0 : inverse[axis] > 0 ? 1 : -1;
    const float sideAhead = float(cell[axis] + (step[axis] > 0 ? 1 : 0)) * side;
    next[axis] = square ? FLT_MAX : (sideAhead - start[axis]) * inverse[axis];
    apart[axis] = square ? FLT_MAX : side * std::abs(inverse[axis]);
  }

  // The cells of a box that the walk passes through come one after another, since it only ever goes on
  // along each axis: an item already met is one whose box reaches the cell before, which is asked first as
  // it costs less than the test of the box.
  Cell before{INT_MIN, INT_MIN, INT_MIN};
  for (;;) {
    for (const Entry& entry : cells[IndexOf(cell)]) {
      if (!entry.place->Holds(before) && ray.Meets(entry.min, entry.max)) visit(*entry.item);
    }
    const int axis = next[0] < next[1] ? (next[0] < next[2] ? 0 : 2) : (next[1] < next[2] ? 1 : 2);
    if (next[axis] > ray.Distance()) return;
    before = cell;
    cell[axis] += step[axis];
    if (!Within(cell)) return;
    next[axis] += apart[axis];
  }
}

template <class Item>
template <class Visit>
bool QueryGrid<Item>::InBox(const btVector3& min, const btVector3& max, const Visit& visit) const {
  for (const Entry& entry : listed) {
    if (TestAabbAgainstAabb2(min, max, entry.min, entry.max) && !visit(*entry.item)) return false;
  }
  if (cells.empty()) return true;

  Cell low = CellOf(min);
  Cell high = CellOf(max);
  for (int axis = 0; axis < 3; ++axis) {
    low[axis] = std::max(low[axis], origin[axis]);
    high[axis] = std::min(high[axis], origin[axis] + size[axis] - 1);
    if (low[axis] > high[axis]) return true;
  }
  return ForEachCell(low, high, [&](const Cell& cell) {
    for (const Entry& entry : cells[IndexOf(cell)]) {
      if (!TestAabbAgainstAabb2(min, max, entry.min, entry.max)) continue;
      // Once, in the lowest cell that both boxes cover.
      bool first = true;
      for (int axis = 0; axis < 3; ++axis) first &= cell[axis] == std::max(entry.place->low[axis], low[axis]);
      if (first && !visit(*entry.item)) return false;
    }
    return true;
  });
}

template <class Item>
typename QueryGrid<Item>::Cell QueryGrid<Item>::CellOf(const btVector3& point) const {
  Cell cell;
  for (int axis = 0; axis < 3; ++axis) {
    // Far beyond any grid, and kept from overflowing.
    constexpr float kFar = 1 << 24;
    const float place = std::clamp(point[axis] / settings.cellSize, -kFar, kFar);
    const int whole = int(place);
    cell[axis] = whole - int(place < float(whole));
  }
  return cell;
}

template <class Item>
bool QueryGrid<Item>::Within(const Cell& cell) const {
  for (int axis = 0; axis < 3; ++axis) {
    if (cell[axis] < origin[axis] || cell[axis] >= origin[axis] + size[axis]) return false;
  }
  return true;
}

template <class Item>
size_t QueryGrid<Item>::IndexOf(const Cell& cell) const {
  return (size_t(cell[2] - origin[2]) * size_t(size[1]) + size_t(cell[1] - origin[1])) * size_t(size[0]) +
         size_t(cell[0] - origin[0]);
}

template <class Item>
bool QueryGrid<Item>::Reach(const Cell& low, const Cell& high, int roomToGrow) {
  if (!cells.empty() && Within(low) && Within(high)) return true;
  Cell grownOrigin = low;
  Cell grownSize{};
  size_t count = 1;
  for (int axis = 0; axis < 3; ++axis) {
    int end = high[axis] + 1;
    if (!cells.empty()) {
      grownOrigin[axis] = std::min(grownOrigin[axis], origin[axis]);
      end = std::max(end, origin[axis] + size[axis]);
    }
    grownOrigin[axis] -= roomToGrow;
    grownSize[axis] = end + roomToGrow - grownOrigin[axis];
    count *= size_t(grownSize[axis]);
  }
  if (count > size_t(settings.mostCells)) return false;

  std::vector<std::vector<Entry>> grown(count);
  const Cell last{origin[0] + size[0] - 1, origin[1] + size[1] - 1, origin[2] + size[2] - 1};
  const Cell first = std::exchange(origin, grownOrigin);
  size = grownSize;
  if (!cells.empty()) {
    size_t old = 0;
    ForEachCell(first, last, [&](const Cell& cell) {
      grown[IndexOf(cell)] = std::move(cells[old++]);
      return true;
    });
  }
  cells = std::move(grown);
  return true;
}

template <class Item>
template <class Visit>
bool QueryGrid<Item>::ForEachCell(const Cell& low, const Cell& high, const Visit& visit) {
  for (int z = low[2]; z <= high[2]; ++z) {
    for (int y = low[1]; y <= high[1]; ++y) {
      for (int x = low[0]; x <= high[0]; ++x) {
        if (!visit(Cell{x, y, z})) return false;
      }
    }
  }
  return true;
}

}  // namespace Engine
