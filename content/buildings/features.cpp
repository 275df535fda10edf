/*
 * Builds the shared pieces from simple solids, turned profiles and tests on single cells. Pieces
 * in a wall draw on a frame whose y = 0 is the skin and whose negative y stands proud. Openings
 * lay down a full shape and then hollow it with kAir, so the order of their strokes matters. Spire
 * and OnionDome turn a profile of t, which is 0 at the foot and 1 at the tip.
 */
#include "content/buildings/features.h"

#include <cmath>

namespace Content {

void Window(const Sculptor& wall, int halfWidth, int height, Colour frame, Colour glass) {
  wall.Box({-halfWidth - 1, -1, -1}, {halfWidth + 1, 1, height}, frame);
  wall.Box({-halfWidth - 1, -2, -1}, {halfWidth + 1, -2, -1}, frame);
  wall.Box({-halfWidth, -1, 0}, {halfWidth, -1, height - 1}, kAir);
  wall.Block(halfWidth, 0, 0, height - 1, glass);
  if (halfWidth < 2) return;
  wall.Block(0, 0, 0, height - 1, frame);
  wall.Block(halfWidth, 0, height / 2, height / 2, frame);
}

void Portal(const Sculptor& wall, int halfWidth, int height, Colour surround, const Paint& filling) {
  wall.Arch(halfWidth + 1, height + 1, -1, 2, surround);
  // The surround is laid down solid and four cells deep. Its front cell is emptied and the filling
  // set at the skin, which leaves two cells of surround as a backing.
  wall.Arch(halfWidth, height, -1, -1, kAir);
  wall.Arch(halfWidth, height, 0, 0, filling);
}

void Archway(const Sculptor& wall, int halfWidth, int height, int depth, Colour stone, Colour otherStone) {
  // The curve's centre lies halfWidth below the top cell: with a half-width of 10 and a height of
  // 35 it is at z = 24, and the top cell at 34.
  const Sculptor spring = wall.Up(height - 1 - halfWidth);
  for (const int y : {-1, depth - 1}) {
    spring.Lying().Cylinder(halfWidth + 3, y, y + 1, Wedges(stone, otherStone, 8));
    wall.Box({-halfWidth - 3, y, 0}, {halfWidth + 3, y + 1, height - 2 - halfWidth},
             Bands(stone, 4, otherStone, 4));
  }
  wall.Arch(halfWidth, height, -1, depth, kAir);
}

void Roundel(const Sculptor& wall, int radius, Colour rim, const Paint& face) {
  wall.Lying().Cylinder(radius + 1, -2, 1, rim);
  wall.Lying().Cylinder(radius, -2, -2, kAir);
  wall.Lying().Cylinder(radius, -1, -1, face);
}

void Banner(const Sculptor& wall, int halfWidth, int length, Colour cloth, Colour emblem) {
  // The notch is deepest in the middle: with halfWidth 3 and length 20, the cloth hangs to -20 at
  // the sides but to -17 at x = 0.
  wall.Fill(
      {-halfWidth, -1, -length}, {halfWidth, -1, 0},
      [=](Cell c) { return c.z + length >= halfWidth - std::abs(c.x); }, cloth);
  wall.Box({-halfWidth - 1, -2, 0}, {halfWidth + 1, 0, 0}, emblem);
  wall.Up(-length / 2 + 1)
      .Fill(
          {-2, -1, -2}, {2, -1, 2}, [=](Cell c) { return std::abs(c.x) + std::abs(c.z) < halfWidth; },
          emblem);
}

void GableRoof(const Sculptor& s, int halfX, int halfY, const Paint& tiles, const Paint& wall, Colour trim) {
  for (int z = -1; z <= halfX + 2; ++z) {
    const int reach = halfX + 2 - z;
    for (const Sculptor& half : s.Halves()) {
      const int inner = std::max(reach - 2, 0);
      // The trim reaches one cell beyond the tiles that then cover it, so it shows at the two
      // ends, and along the ridge, where reach is 0.
      half.Box({inner, -halfY - 2, z}, {reach, halfY + 2, z}, trim);
      if (reach > 0) half.Box({inner, -halfY - 1, z}, {reach, halfY + 1, z}, tiles);
    }
    if (z >= 0 && reach >= 3) s.Block(reach - 3, halfY, z, z, wall);
  }
}

void Spire(const Sculptor& s, int radius, int height, const Paint& tiles, Plan plan) {
  s.Lathe(
      0, height, [=](double t) { return std::round(radius * (1 - t) * (1 - 0.4 * t)); }, tiles, plan);
  s.Block(0, 0, height - 2, height + 2, kGold);
  s.Up(height - 1).Ball(1, kGold);
}

void OnionDome(const Sculptor& s, int radius, const Paint& paint) {
  // The foot has 0.78 of the radius, the bulge reaches about the full radius at t = 0.2, and the
  // tip closes to 0. For a radius of 18 that is 14, 18 and 0 cells.
  const auto profile = [=](double t) { return std::round(radius * (1 - t) * (1 - t) * (0.78 + 3.9 * t)); };
  const int height = radius * 2 + 2;
  s.Lathe(0, height, profile, paint);
  s.Block(0, 0, height - 2, height + 2, kGold);
  s.Up(height - 1).Ball(1, kGold);
}

void Column(const Sculptor& s, int radius, int height, const Paint& shaft, Colour ends) {
  s.Cylinder(radius, 0, height - 1, shaft);
  s.Block(radius + 1, radius + 1, 0, 1, ends);
  s.Block(radius + 1, radius + 1, height - 2, height - 1, ends);
}

void Battlements(const Sculptor& s, int halfX, int halfY, const Paint& paint) {
  const auto isWall = [=](Cell c) {
    const int fromSide = halfX - std::abs(c.x);
    const int fromFront = halfY - std::abs(c.y);
    // The smaller distance picks a border two cells wide, and the larger one counts along it from
    // a corner, which gives three cells of merlon and three of gap above a parapet two cells high.
    return std::min(fromSide, fromFront) < 2 && (c.z < 2 || std::max(fromSide, fromFront) % 6 < 3);
  };
  s.Fill({-halfX, -halfY, 0}, {halfX, halfY, 4}, isWall, paint);
}

void Railing(const Sculptor& s, int halfX, int halfY, Colour colour) {
  const auto isRail = [=](Cell c) {
    const int fromSide = halfX - std::abs(c.x);
    const int fromFront = halfY - std::abs(c.y);
    return std::min(fromSide, fromFront) == 0 && (c.z == 3 || (fromSide + fromFront) % 4 == 0);
  };
  s.Fill({-halfX, -halfY, 0}, {halfX, halfY, 3}, isRail, colour);
}

void RoundRailing(const Sculptor& s, int radius, Colour colour) {
  s.Ring(radius - 1, radius, 0, 2, Wedges(colour, kAir, radius / 4 * 4));
  s.Ring(radius - 1, radius, 3, 3, colour);
}

void Lattice(const Sculptor& s, int half, int bays, int bayHeight, Colour posts, Colour braces) {
  for (const Sculptor& wall : s.Walls(half)) {
    for (int z = 0; z < bays * bayHeight; z += bayHeight) {
      // The mirrored half draws the other diagonal, which makes the cross.
      for (const Sculptor& side : wall.Halves())
        side.Beam({-half, 0, z}, {half, 0, z + bayHeight - 2}, 1, braces);
      wall.Box({-half, -1, z + bayHeight - 2}, {half, 1, z + bayHeight - 1}, posts);
    }
  }
  for (const Sculptor& corner : s.Corners(half, half)) corner.Block(1, 1, 0, bays * bayHeight - 1, posts);
}

void Flag(const Sculptor& s, int height, Colour cloth) {
  s.Block(0, 0, 0, height, kWhite);
  s.Block(0, 0, height + 1, height + 1, kGold);
  s.Box({1, 0, height - 4}, {4, 0, height}, cloth);
  // This strip sits one cell aside in y and shares the columns x = 4 and x = 7 with its
  // neighbours, so the cloth ripples but stays joined.
  s.Box({4, 1, height - 4}, {7, 1, height - 1}, cloth);
  s.Box({7, 0, height - 3}, {9, 0, height - 2}, cloth);
}

}  // namespace Content
