/*
 * Turns shapes described in a local frame into cells of a shared grid. The frame methods return
 * changed copies, so they chain, each working in the frame the last one left. Shapes end in Fill,
 * which tests and paints by local coordinates but writes through ToGrid, so patterns turn and
 * mirror with the frame. Cone and Dome hand a radius function to Lathe, which stacks one-layer
 * cylinders, and a cylinder is a ring with no hole.
 */
#include "content/voxels/sculptor.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace Content {
namespace {

/// Added to a radius, so that a circle has flats at its compass points instead of single pimples.
constexpr double kRounding = 0.45;

double Reach(int x, int y, Plan plan) {
  if (plan == Plan::Round) return std::sqrt(x * x + y * y);
  const double square = std::max(std::abs(x), std::abs(y));
  // The diagonal term cuts the corners: at x = 5 and y = 2 it gives 4.9 and the 5 wins, but at y =
  // 3 it gives 5.6 and takes over.
  return plan == Plan::Square ? square : std::max(square, (std::abs(x) + std::abs(y)) * 0.7);
}

}  // namespace

Sculptor::Sculptor(Grid& grid) : grid(&grid), origin(grid.Size().x / 2, grid.Size().y / 2, 0) {}

Sculptor Sculptor::At(int x, int y, int z) const {
  Sculptor moved = *this;
  moved.origin = ToGrid({x, y, z});
  return moved;
}

Sculptor Sculptor::Turned(int quarters) const {
  Sculptor turned = *this;
  // Each pass sends right to back and back to -right. The mask makes -1 count as three turns.
  for (int i = 0; i < (quarters & 3); ++i) turned.right = std::exchange(turned.back, -turned.right);
  return turned;
}

Sculptor Sculptor::Lying() const {
  Sculptor lying = *this;
  std::swap(lying.back, lying.up);
  return lying;
}

Sculptor Sculptor::Tinting() const {
  Sculptor painter = *this;
  painter.tinting = true;
  return painter;
}

std::array<Sculptor, 2> Sculptor::Halves() const {
  Sculptor mirrored = *this;
  mirrored.right = -right;
  return {*this, mirrored};
}

std::array<Sculptor, 4> Sculptor::Sides() const {
  return {*this, Turned(1), Turned(2), Turned(3)};
}

std::array<Sculptor, 4> Sculptor::Corners(int x, int y) const {
  const Sculptor opposite = Turned(2);
  // In this frame's terms the four stand at (x, y), (-x, y), (-x, -y) and (x, -y).
  return {At(x, y, 0), Halves()[1].At(x, y, 0), opposite.At(x, y, 0), opposite.Halves()[1].At(x, y, 0)};
}

std::array<Sculptor, 2> Sculptor::Fronts(int depth) const {
  return {At(0, -depth, 0), Turned(2).At(0, -depth, 0)};
}

std::array<Sculptor, 4> Sculptor::Walls(int half) const {
  std::array<Sculptor, 4> walls = Sides();
  // Moved after the turn, so that -y leads outwards for each wall.
  for (Sculptor& wall : walls) wall = wall.At(0, -half, 0);
  return walls;
}

void Sculptor::Fill(Cell low, Cell high, const std::function<bool(Cell)>& inside, const Paint& paint) const {
  ForEachCell(low, high, [&](Cell c) {
    const Cell target = ToGrid(c);
    if (inside(c) && (!tinting || grid->IsSolid(target))) grid->Set(target, paint.At(c));
  });
}

void Sculptor::Box(Cell corner, Cell opposite, const Paint& paint) const {
  Fill(
      glm::min(corner, opposite), glm::max(corner, opposite), [](Cell) { return true; }, paint);
}

void Sculptor::Block(int halfX, int halfY, int bottom, int top, const Paint& paint) const {
  Box({-halfX, -halfY, bottom}, {halfX, halfY, top}, paint);
}

void Sculptor::Lathe(int bottom, int top, const std::function<double(double)>& radius, const Paint& paint,
                     Plan plan) const {
  // A single layer would divide by zero, so the height counts as at least 1 and the radius is
  // asked for at 0.
  for (int z = bottom; z <= top; ++z)
    Cylinder(radius(static_cast<double>(z - bottom) / std::max(top - bottom, 1)), z, z, paint, plan);
}

void Sculptor::Cylinder(double radius, int bottom, int top, const Paint& paint, Plan plan) const {
  Ring(0, radius, bottom, top, paint, plan);
}

void Sculptor::Cone(double lowRadius, double highRadius, int bottom, int top, const Paint& paint,
                    Plan plan) const {
  // Whole radii step in clean rings, which look better and merge into far fewer faces.
  Lathe(
      bottom, top, [=](double t) { return std::round(std::lerp(lowRadius, highRadius, t)); }, paint, plan);
}

void Sculptor::Dome(double radius, int bottom, int top, const Paint& paint, Plan plan) const {
  // Stops short of the pole, where the radius would be 0 and leave one lone cell. With radius 5
  // and a top four above the bottom, `crown` is 0.89 and the top layer's radius rounds to 2.
  const double crown = (top - bottom) / (top - bottom + 0.5);
  Lathe(
      bottom, top, [=](double t) { return std::round(radius * std::sqrt(1 - t * t * crown * crown)); }, paint,
      plan);
}

void Sculptor::Ball(double radius, const Paint& paint) const {
  const Cell extent(static_cast<int>(radius) + 1);
  const auto inside = [=](Cell c) {
    return std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z) <= radius + kRounding;
  };
  Fill(-extent, extent, inside, paint);
}

void Sculptor::Ring(double inner, double outer, int bottom, int top, const Paint& paint, Plan plan) const {
  const int extent = static_cast<int>(outer) + 1;
  const auto inside = [=](Cell c) {
    const double reach = Reach(c.x, c.y, plan) - kRounding;
    // Both radii belong to the ring. With `inner` at 0 the centre's reach is -0.45, still above
    // -1, so the shape is solid.
    return reach > inner - 1 && reach <= outer;
  };
  Fill({-extent, -extent, bottom}, {extent, extent, top}, inside, paint);
}

void Sculptor::Arch(int halfWidth, int height, int front, int back, const Paint& paint) const {
  // Heights below this line clamp to 0 in the test, which keeps the sides straight. Height 8 with
  // half width 3 puts it at 4 and the crown at 7.
  const int spring = height - 1 - halfWidth;
  const auto inside = [=](Cell c) {
    return Reach(c.x, std::max(c.z - spring, 0), Plan::Round) <= halfWidth + kRounding;
  };
  Fill({-halfWidth, front, 0}, {halfWidth, back, height - 1}, inside, paint);
}

void Sculptor::Beam(Cell from, Cell to, int thickness, const Paint& paint) const {
  const Cell span = to - from;
  const int steps = std::max({std::abs(span.x), std::abs(span.y), std::abs(span.z), 1});
  Cell head = from;
  for (int step = 0; step <= steps; ++step) {
    const Cell next = from + Cell(glm::round(glm::dvec3(span * step) / static_cast<double>(steps)));
    // Moves one axis at a time and draws after each. From (0, 0, 0) to (1, 0, 1) this fills (0, 0,
    // 1) on the way, so cells meet at faces and not just at edges.
    for (int axis = 2; axis >= 0; --axis) {
      head[axis] = next[axis];
      Box(head - (thickness - 1) / 2, head + thickness / 2, paint);
    }
  }
}

}  // namespace Content
