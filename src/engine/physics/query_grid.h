#pragma once

#include <algorithm>
#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/physics/ray_box_test.h"

namespace Engine {

struct Actor;

/// The actors' boxes sorted into the cells of an even grid in world space, for the queries: a ray walks the
/// cells it crosses in their order and meets the actors in each, and a box looks into the cells it covers.
/// Bullet's trees would serve too, but their nodes lie scattered in memory, and a ray walked some thirty of
/// them to reach one chunk. An actor is entered in every cell its box reaches; one that would fill many
/// cells, such as the ground or a building that falls whole, is kept on a list that every query looks
/// through.
class QueryGrid {
 public:
  struct Settings {
    float cellSize = 1.6f;    ///< Units: about that of the colliders most often met.
    int mostCellsOfOne = 64;  ///< An actor whose box covers more goes on the list.
    int mostCells = 1 << 16;  ///< Of the whole grid; an actor that would grow it beyond goes on the list.
  };

  /// Where an actor was entered, which the actor keeps.
  struct Place {
    std::array<int, 3> low{};  ///< Its cells, both ends included.
    std::array<int, 3> high{};
    btVector3 min{0, 0, 0};
    btVector3 max{0, 0, 0};
    bool entered = false;
    bool listed = false;  ///< On the list rather than in cells.

    bool Holds(const std::array<int, 3>& cell) const {
      for (int axis = 0; axis < 3; ++axis) {
        if (cell[axis] < low[axis] || cell[axis] > high[axis]) return false;
      }
      return true;
    }
  };

  QueryGrid() = default;
  explicit QueryGrid(Settings settings) : settings(settings) {}

  /// Enters the actor with its box, or moves it there.
  void Put(Actor& actor, const btVector3& min, const btVector3& max);
  void Take(Actor& actor);

  /// Each actor whose box the ray meets, once, in the order in which the ray reaches the cells: those on the
  /// list first. The walk ends where the ray ends, and the visitor may shorten it as it finds nearer hits.
  template <class Visit>
  void AlongRay(const RayBoxTest& ray, const Visit& visit) const;

  /// Each actor whose box meets this one, once, until `visit` answers false.
  template <class Visit>
  void InBox(const btVector3& min, const btVector3& max, const Visit& visit) const;

 private:
  struct Entry {
    btVector3 min;
    btVector3 max;
    Actor* actor;
    const Place* place;  ///< The actor's.
  };
  using Cell = std::array<int, 3>;

  Cell CellOf(const btVector3& point) const;
  bool Within(const Cell& cell) const;
  size_t IndexOf(const Cell& cell) const;
  /// Makes the grid reach these cells, if it may grow so far.
  bool Reach(const Cell& low, const Cell& high);
  void Enter(Actor& actor);

  /// Calls `visit` for each cell from `low` to `high`, both within the grid, until it answers false.
  template <class Visit>
  static bool ForEachCell(const Cell& low, const Cell& high, const Visit& visit);

  Settings settings;
  Cell origin{};  ///< The grid's lowest cell.
  Cell size{};    ///< In cells along each axis.
  std::vector<std::vector<Entry>> cells;
  std::vector<Entry> listed;
};

template <class Visit>
bool QueryGrid::ForEachCell(const Cell& low, const Cell& high, const Visit& visit) {
  for (int z = low[2]; z <= high[2]; ++z) {
    for (int y = low[1]; y <= high[1]; ++y) {
      for (int x = low[0]; x <= high[0]; ++x) {
        if (!visit(Cell{x, y, z})) return false;
      }
    }
  }
  return true;
}

template <class Visit>
void QueryGrid::AlongRay(const RayBoxTest& ray, const Visit& visit) const {
  for (const Entry& entry : listed) {
    if (ray.Meets(entry.min, entry.max)) visit(*entry.actor);
  }
  if (cells.empty()) return;

  const float side = settings.cellSize;
  const btVector3 gridMin(float(origin[0]) * side, float(origin[1]) * side, float(origin[2]) * side);
  const btVector3 gridMax = gridMin + btVector3(float(size[0]), float(size[1]), float(size[2])) * side;
  const RayBoxTest::Stretch within = ray.Across(gridMin, gridMax);
  if (within.enter > within.leave) return;

  // Along each axis: the step to the next cell, and how far along the ray the next cell's side lies.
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
  // along each axis: an actor already met is one whose box reaches the cell before.
  Cell before{INT_MIN, INT_MIN, INT_MIN};
  for (;;) {
    for (const Entry& entry : cells[IndexOf(cell)]) {
      if (ray.Meets(entry.min, entry.max) && !entry.place->Holds(before)) visit(*entry.actor);
    }
    const int axis = next[0] < next[1] ? (next[0] < next[2] ? 0 : 2) : (next[1] < next[2] ? 1 : 2);
    if (next[axis] > ray.Distance()) return;
    before = cell;
    cell[axis] += step[axis];
    if (!Within(cell)) return;
    next[axis] += apart[axis];
  }
}

template <class Visit>
void QueryGrid::InBox(const btVector3& min, const btVector3& max, const Visit& visit) const {
  for (const Entry& entry : listed) {
    if (TestAabbAgainstAabb2(min, max, entry.min, entry.max) && !visit(*entry.actor)) return;
  }
  if (cells.empty()) return;

  Cell low = CellOf(min);
  Cell high = CellOf(max);
  for (int axis = 0; axis < 3; ++axis) {
    low[axis] = std::max(low[axis], origin[axis]);
    high[axis] = std::min(high[axis], origin[axis] + size[axis] - 1);
    if (low[axis] > high[axis]) return;
  }
  ForEachCell(low, high, [&](const Cell& cell) {
    for (const Entry& entry : cells[IndexOf(cell)]) {
      if (!TestAabbAgainstAabb2(min, max, entry.min, entry.max)) continue;
      // Once, in the lowest cell that both boxes cover.
      const Place& place = *entry.place;
      bool first = true;
      for (int axis = 0; axis < 3; ++axis) first &= cell[axis] == std::max(place.low[axis], low[axis]);
      if (first && !visit(*entry.actor)) return false;
    }
    return true;
  });
}

}  // namespace Engine
