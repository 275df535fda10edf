#pragma once

#include <array>
#include <functional>

#include "content/voxels/grid.h"
#include "content/voxels/paint.h"

namespace Content {

/// The outline of a turned shape, seen along its axis.
enum class Plan { Round, Square, Octagon };

/// Puts shapes into a grid from a frame of its own. It is a cheap view: moving, turning or mirroring gives a
/// new sculptor on the same grid. Every range includes both ends, and painting with `kAir` carves.
class Sculptor {
 public:
  /// Stands in the middle of the grid's lowest layer.
  explicit Sculptor(Grid& grid);

  Sculptor At(int x, int y, int z) const;
  Sculptor Up(int z) const { return At(0, 0, z); }
  /// Anticlockwise from above.
  Sculptor Turned(int quarters) const;
  /// Swaps y and z, so that cylinders lie along y and discs face the front.
  Sculptor Lying() const;
  /// Only recolours what is already there.
  Sculptor Tinting() const;

  /// This frame and its mirror image in x.
  std::array<Sculptor, 2> Halves() const;
  /// The four quarter turns.
  std::array<Sculptor, 4> Sides() const;
  /// Frames at (±x, ±y), mirrored so that +x and +y point outwards.
  std::array<Sculptor, 4> Corners(int x, int y) const;
  /// Frames on the walls at y = ∓`depth`: x runs along the wall, y = 0 is its skin and -y is outside.
  std::array<Sculptor, 2> Fronts(int depth) const;
  /// The same for all four walls of a square block.
  std::array<Sculptor, 4> Walls(int half) const;

  Colour ColourAt(Cell cell) const { return grid->At(ToGrid(cell)); }

  void Fill(Cell low, Cell high, const std::function<bool(Cell)>& inside, const Paint& paint) const;
  void Box(Cell corner, Cell opposite, const Paint& paint) const;
  /// A box centred on the z axis.
  void Block(int halfX, int halfY, int bottom, int top, const Paint& paint) const;
  /// A solid around the z axis. `radius` is asked for heights from 0 at the bottom to 1 at the top.
  void Lathe(int bottom, int top, const std::function<double(double)>& radius, const Paint& paint,
             Plan plan = Plan::Round) const;
  void Cylinder(double radius, int bottom, int top, const Paint& paint, Plan plan = Plan::Round) const;
  void Cone(double lowRadius, double highRadius, int bottom, int top, const Paint& paint,
            Plan plan = Plan::Round) const;
  void Dome(double radius, int bottom, int top, const Paint& paint, Plan plan = Plan::Round) const;
  void Ball(double radius, const Paint& paint) const;
  void Ring(double inner, double outer, int bottom, int top, const Paint& paint,
            Plan plan = Plan::Round) const;
  /// A round-topped shape standing on z = 0 and running from y = `front` to `back`.
  void Arch(int halfWidth, int height, int front, int back, const Paint& paint) const;
  /// A straight bar whose cells share faces all the way, so that it bears weight.
  void Beam(Cell from, Cell to, int thickness, const Paint& paint) const;

 private:
  Cell ToGrid(Cell c) const { return origin + right * c.x + back * c.y + up * c.z; }

  Grid* grid;
  Cell origin;
  Cell right{1, 0, 0};
  Cell back{0, 1, 0};
  Cell up{0, 0, 1};
  bool tinting = false;
};

}  // namespace Content
