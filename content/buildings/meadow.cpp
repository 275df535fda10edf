/*
 * Sculpts the meadow's buildings: a hut, a water tower, a windmill and a castle. Each starts with
 * plain masses and then lays trim, openings and flags over them, with heights counted from the
 * Sculptor it is given. The parts are placed by fixed numbers that have to agree with each other,
 * so a mass that grows or moves takes its doors, rails and roof along only if their numbers are
 * changed too.
 */
#include "content/buildings/buildings.h"
#include "content/buildings/features.h"

namespace Content {
namespace {

void CottageWindow(const Sculptor& wall) {
  Window(wall, 2, 5, kWhite);
  for (const Sculptor& half : wall.Halves()) half.Box({4, -1, 0}, {5, -1, 5}, kTeal);
  wall.Box({-3, -2, -2}, {3, -1, -1}, kWood);
  wall.Box({-3, -2, 0}, {3, -2, 0}, Stripes(kPink, kGreen, 1));
}

void Sails(const Sculptor& hub) {
  const Sculptor wheel = hub.Lying();
  for (const Sculptor& arm : wheel.Sides()) {
    // The spar runs along x == y, and the cloth hangs on one side of it: x + y measures the way
    // out from the hub, x - y the distance from the spar. So (20, 10) is cloth, with 30 and 10,
    // and (10, 20) is not. The spar ends at (27, 27), where x + y is 54, just like the cloth.
    const auto isCloth = [](Cell c) {
      return c.x + c.y >= 15 && c.x + c.y <= 54 && c.x >= c.y && c.x - c.y <= 12;
    };
    // Stripes 8 wide across the arm: sums 15 to 22 are white, 23 to 30 red. isCloth starts at 15,
    // so the subtraction stays at zero or above.
    const Paint cloth([](Cell c) { return (c.x + c.y - 15) / 8 % 2 == 0 ? kWhite : kRed; });
    arm.Fill({0, 0, 0}, {40, 40, 1}, isCloth, cloth);
    arm.Beam({0, 0, -1}, {27, 27, -1}, 2, kBark);
  }
  wheel.Cylinder(2, 0, 12, kBark);
  wheel.Cone(2, 4, -4, -1, kGold);
}

// All trim is counted down from height, which has to be at least 9 for the flare to start on the
// turret. The roof is radius * 3 + 2 tall: for radius 5 and height 36 it fills 37 to 53, and the
// flag starts at 54.
void CastleTurret(const Sculptor& s, int radius, int height, Colour flag) {
  s.Cylinder(radius, 0, height, Masonry(kMist, kStone));
  s.Cone(radius, radius + 2, height - 9, height - 7, kGrey);
  s.Cylinder(radius + 2, height - 6, height, kWhite);
  for (const Sculptor& wall : s.Walls(radius + 2)) wall.Block(1, 0, height - 5, height - 2, kInk);
  Spire(s.Up(height + 1), radius + 3, radius * 3 + 2, Bands(kBlue, 3, kNavy, 1));
  Flag(s.Up(height + radius * 3 + 3), 7, flag);
}

void Gatehouse(const Sculptor& wall) {
  const Sculptor house = wall.At(0, 1, 0);
  house.Box({-9, -5, 0}, {9, 1, 27}, Masonry(kMist, kStone));
  house.At(0, -2, 0).Block(10, 4, 26, 27, kGrey);
  Battlements(house.At(0, -2, 28), 10, 4, kWhite);
  Portal(wall.At(0, -4, 0), 5, 16, kGrey, Stripes(kBark, kWood, 2));
  Roundel(wall.At(0, -4, 21), 2, kGold, kRed);
}

}  // namespace

void Hut(const Sculptor& s) {
  s.Block(12, 9, 0, 14, kCream);
  s.Block(13, 10, 0, 1, Masonry(kStone, kGrey));
  s.Block(12, 9, 14, 14, kWood);
  for (const Sculptor& corner : s.Corners(12, 9)) corner.Box({-1, -1, 2}, {0, 0, 14}, kWood);
  GableRoof(s.Up(15), 13, 9, Bands(kRed, 2, kCrimson, 1), Stripes(kTimber, kOchre, 3), kWhite);
  for (const Sculptor& gable : s.Fronts(9)) Roundel(gable.At(0, 1, 20), 2, kWhite, kSky);
  for (const Sculptor& wall : s.Turned(1).Fronts(12)) CottageWindow(wall.Up(6));
  CottageWindow(s.Fronts(9)[1].Up(6));

  const Sculptor front = s.Fronts(9)[0];
  Portal(front.Up(1), 3, 11, kWhite, kTeal);
  front.Box({2, -1, 6}, {2, -1, 6}, kGold);
  front.Box({-4, -4, 0}, {4, 0, 0}, kStone);
  for (const Sculptor& half : front.Halves()) {
    Window(half.At(8, 0, 7), 1, 4, kWhite);
    half.At(9, -2, 1).Ball(2, kGreen);
  }

  const Sculptor chimney = s.At(7, 3, 0);
  chimney.Block(2, 2, 21, 31, Bands(kBrick, 2, kClay, 2));
  chimney.Block(3, 3, 32, 33, kMist);
  chimney.Block(1, 1, 33, 33, kInk);
}

void WaterTower(const Sculptor& s) {
  Lattice(s.Up(3), 10, 2, 16, kRed, kWhite);
  for (const Sculptor& foot : s.Corners(10, 10)) foot.Block(3, 3, 0, 3, kStone);
  s.Cylinder(2, 0, 35, Bands(kBlue, 7, kNavy, 1));
  s.Cylinder(18, 35, 36, kTimber);
  RoundRailing(s.Up(37), 18, kWhite);
  s.Cylinder(13, 37, 59, Wedges(kTeal, kMint, 8));
  for (const int z : {38, 57}) s.Cylinder(14, z, z + 1, kNavy);
  for (const Sculptor& wall : s.Walls(12)) {
    wall.Up(48).Lying().Cylinder(6, -2, 1, kWhite);
    wall.Up(47).Lying().Cylinder(3, -3, -3, kBlue);
    // The rows overlap by a layer and narrow as they rise, with widths of 5, 5, 3 and 1 from 49 to
    // 52. They turn the round badge below into a drop.
    for (int row = 0; row < 3; ++row) wall.At(0, -3, 49).Block(2 - row, 0, row, row + 1, kBlue);
  }
  s.Cone(16, 1, 60, 71, Wedges(kRed, kWhite, 6));
  Flag(s.Up(72), 7, kYellow);

  const Sculptor ladder = s.At(0, 12, 0);
  ladder.Block(2, 0, 0, 35, Bands(kAir, 2, kGold, 1));
  // The rails come after the rungs, because the air between the rungs reaches out to x 2 as well
  // and would cut them.
  for (const Sculptor& half : ladder.Halves()) half.Box({2, 0, 0}, {2, 0, 35}, kGold);
}

void Windmill(const Sculptor& s) {
  s.Cylinder(18, 0, 17, Masonry(kBrick, kClay), Plan::Octagon);
  s.Cylinder(19, 0, 1, kStone, Plan::Octagon);
  s.Cone(16, 11, 18, 58, kCream, Plan::Octagon);
  // The block is wider than the cone at this height, 16 against about 13, so it has to tint what
  // is there and not build.
  s.Tinting().Block(16, 16, 39, 40, kTeal);
  s.Cylinder(22, 18, 19, kTimber, Plan::Octagon);
  RoundRailing(s.Up(20), 22, kWhite);
  for (const Sculptor& side : s.Sides()) {
    Portal(side.At(0, -18, 0), 3, 12, kWhite, Stripes(kTeal, kDeepTeal, 1));
    Window(side.At(0, -15, 26), 2, 7, kTeal);
    Window(side.At(0, -12, 46), 1, 5, kTeal);
    side.Beam({12, 12, 11}, {14, 14, 17}, 2, kBark);
  }
  s.Cylinder(14, 57, 58, kWhite, Plan::Octagon);
  s.Dome(14, 59, 74, Bands(kBlue, 3, kNavy, 1), Plan::Octagon);
  Flag(s.Up(75), 8, kYellow);
  // The cloth reaches at most 33 from the hub along an axis, so the sails sweep down to 29 and
  // clear the gallery's railing, which stands on 20.
  Sails(s.At(0, -19, 62));

  s.Beam({0, 10, 64}, {0, 21, 64}, 2, kBark);
  s.At(0, 22, 65).Turned(1).Lying().Cylinder(6, 0, 0, Wedges(kYellow, kRed, 4));
}

void Castle(const Sculptor& s) {
  s.Ring(24, 26, 0, 20, Masonry(kMist, kStone), Plan::Square);
  s.Ring(24, 27, 19, 20, kGrey, Plan::Square);
  Battlements(s.Up(21), 27, 27, kWhite);
  for (const Sculptor& wall : s.Fronts(26)) Gatehouse(wall);
  // The gatehouses take the two Fronts, so the banners go on the other two walls.
  for (const Sculptor& wall : s.Turned(1).Fronts(26))
    for (const int x : {-11, 0, 11}) Banner(wall.At(x, 0, 17), 3, 13, x == 0 ? kBlue : kRed, kGold);
  for (const Sculptor& corner : s.Corners(25, 25)) {
    corner.Cone(7, 6, 0, 4, kGrey);
    CastleTurret(corner, 5, 36, kRed);
    for (const Sculptor& wall : corner.Walls(5)) wall.Block(0, 0, 17, 22, kInk);
  }

  s.Block(13, 13, 0, 56, Masonry(kCream, kSand));
  s.Block(14, 14, 34, 35, kWhite);
  s.Block(15, 15, 55, 57, kGrey);
  Battlements(s.Up(58), 15, 15, kWhite);
  for (const Sculptor& wall : s.Walls(13)) {
    Banner(wall.Up(53), 3, 15, kRed, kGold);
    for (const Sculptor& half : wall.Halves())
      for (const int z : {23, 41}) Portal(half.At(8, 0, z), 1, 8, kWhite, kNavy);
  }
  CastleTurret(s.Up(58), 8, 26, kYellow);
  for (const Sculptor& wall : s.Up(64).Walls(8)) Portal(wall, 1, 8, kWhite, kNavy);
}

}  // namespace Content
