/*
 * Sculpts the snow map's large buildings: a clock tower, an observatory, a launch pad and an ice
 * palace. They are stacks of storeys in which the layer above starts where the one below ends,
 * dressed with shared local parts such as stars, domes and ice towers. Round and slanted shapes
 * come from a test or a colour computed for each cell. Openings are cut with kAir, and what should
 * show inside them is built afterwards.
 */
#include <cmath>

#include "content/buildings/buildings.h"
#include "content/buildings/features.h"

namespace Content {
namespace {

void ClockFace(const Sculptor& wall) {
  Roundel(wall, 13, kGold, kWhite);
  // Lying makes y run up the wall and z into it. A quarter draws its red mark and one blue mark to
  // either side: (5, 9) to (6, 10) lies about 30 degrees off the middle, one hour, so the marks
  // add up to twelve.
  for (const Sculptor& quarter : wall.Lying().Sides()) {
    quarter.Box({0, 10, -1}, {0, 12, -1}, kRed);
    for (const Sculptor& half : quarter.Halves()) half.Box({5, 9, -1}, {6, 10, -1}, kNavy);
  }
  wall.Box({0, -2, 0}, {0, -2, 9}, kInk);
  wall.Box({0, -2, 0}, {6, -2, 0}, kInk);
  wall.Lying().Cylinder(1, -3, -2, kRed);
}

void Belfry(const Sculptor& s) {
  s.Block(14, 14, 0, 19, kCream);
  // The pairs of arches run right through both ways, and the next block clears the core. What
  // stays is the corners, a pier in the middle of each wall and the ceiling from 16 up. The bell
  // has to follow both cuts; its top layer, 16, joins the ceiling.
  for (const int turn : {0, 1})
    for (const int x : {-6, 6}) s.Turned(turn).At(x, 0, 0).Arch(4, 16, -14, 14, kAir);
  s.Block(10, 10, 0, 15, kAir);
  s.Dome(7, 4, 16, kGold);
  s.Block(16, 16, 19, 20, kSnow);
  Spire(s.Up(21), 16, 36, Bands(kTeal, 5, kSnow, 1), Plan::Square);
  for (const Sculptor& wall : s.Walls(12)) {
    wall.Up(22).Arch(4, 10, -1, 6, kSnow);
    wall.Up(23).Arch(2, 7, -1, -1, kYellow);
  }
}

/// A dome with an open slit, and a telescope that looks out of it towards -y.
void TelescopeDome(const Sculptor& s, int radius) {
  const int slit = radius / 4;
  s.Cylinder(radius + 1, 0, 2, kGold);
  s.Dome(radius, 3, radius + 3, Wedges(kWhite, kFrost, 8));
  s.Tinting().Box({-slit - 2, -radius, 3}, {slit + 2, radius, radius + 3}, kRed);
  // Cuts the slit after the tint, which is 2 wider on each side, so a red frame is left. The dark
  // dome comes after the cut and fills the inside again.
  s.Box({-slit, -radius, 6}, {slit, 0, radius + 3}, kAir);
  s.Dome(radius - 3, 3, radius, kInk);

  const int length = radius * 9 / 5;
  // The tube rises 3 for every 4 it goes out towards -y. Dividing by 5 gives true lengths, as 3, 4
  // and 5 make a right triangle: the cell (0, -20, 15) is 25 along and 0 across.
  const auto along = [](Cell c) { return (3 * c.z - 4 * c.y) / 5.0; };
  const auto across = [](Cell c) { return std::hypot(c.x, (4 * c.z + 3 * c.y) / 5.0); };
  // For radius 29 the length is 52 and the slit 7: glass beyond 50 inside a gold rim, gold from 45
  // on, and a gold ring around 32.
  const Paint tube([=](Cell c) {
    if (along(c) > length - 2 && across(c) < slit - 1) return kIce;
    return along(c) > length - slit || std::abs(along(c) - radius * 1.1) < 1.5 ? kGold : kBlue;
  });
  const auto inside = [=](Cell c) {
    // The end piece is 1.2 thicker, which the box below allows for with its slit + 1.
    return along(c) <= length && across(c) <= slit + (along(c) > length - slit ? 1.2 : 0);
  };
  s.Up(6).Fill({-slit - 1, -2 * radius, 0}, {slit + 1, 0, 2 * radius}, inside, tube);
}

void Star(const Sculptor& wall, int reach, Colour colour) {
  // A product keeps the points thin and the middle full. With reach 5 the limit is 6: (5, 0) gives
  // 6 and is in, (2, 1) gives 6 and is in, (2, 2) gives 9 and is out.
  const auto inside = [=](Cell c) { return (std::abs(c.x) + 1) * (std::abs(c.z) + 1) <= reach + 1; };
  wall.Fill({-reach, -1, -reach}, {reach, 0, reach}, inside, colour);
}

// The curve starts upright, so the nose runs smoothly into the cylinder under it, and closes to a
// point: a radius of 12 is 12 at t 0, 9 at t 0.5 and 0 at t 1.
void NoseCone(const Sculptor& s, int radius, int height, Colour colour) {
  s.Lathe(
      0, height, [=](double t) { return std::round(radius * (1 - t * t)); }, colour);
}

void SpaceRocket(const Sculptor& s) {
  s.Cone(12, 7, 0, 9, kSlate);
  s.Cylinder(15, 10, 92, kWhite);
  s.Cylinder(15, 10, 18, kRed);
  s.Cylinder(15, 76, 83, Wedges(kInk, kWhite, 4));
  s.Cylinder(15, 84, 91, Wedges(kWhite, kInk, 4));
  s.Cone(16, 12, 92, 99, kRed);
  s.Cylinder(12, 100, 132, kWhite);
  s.Cylinder(13, 130, 132, kGold);
  NoseCone(s.Up(133), 12, 27, kRed);
  s.Block(0, 0, 160, 168, kMist);
  for (const Sculptor& wall : s.Walls(12)) Roundel(wall.Up(118), 4, kBlue, kIce);
  for (const Sculptor& booster : s.Turned(1).Fronts(19)) {
    booster.Cone(6, 4, 0, 6, kSlate);
    booster.Cylinder(6, 7, 60, Bands(kOrange, 17, kWhite, 3));
    NoseCone(booster.Up(61), 6, 13, kBlue);
  }
  for (const Sculptor& wall : s.Fronts(15)) {
    // A swept fin. Against the hull, at y 0, it covers 12 to 44; at its outer edge, y -14, the
    // lines give -2 to 16 and the box cuts that off at 0.
    wall.Fill(
        {-1, -14, 0}, {1, 0, 44}, [](Cell c) { return c.z <= 44 + 2 * c.y && c.z >= 12 + c.y; }, kRed);
    wall.Up(60).Lying().Cylinder(7, 0, 3, kBlue);
    Star(wall.Up(60), 5, kYellow);
  }
}

void ServiceTower(const Sculptor& s) {
  Lattice(s, 10, 7, 20, kRed, kWhite);
  s.Block(4, 4, 0, 139, Bands(kSlate, 16, kYellow, 4));
  for (const int z : {39, 79, 119}) {
    s.Block(13, 13, z, z + 1, kMist);
    Railing(s.Up(z + 2), 13, 13, kYellow);
    s.Box({12, -3, z + 4}, {36, 3, z + 8}, Checks(kYellow, kInk, {4, 0, 0}));
  }
  s.Block(12, 12, 140, 150, kBlue);
  for (const Sculptor& wall : s.Walls(12)) wall.Block(9, 0, 144, 147, kIce);
  s.Block(13, 13, 151, 152, kSnow);
  s.Cone(2, 0, 153, 172, Bands(kRed, 4, kWhite, 4));
}

void IceTower(const Sculptor& s, int radius, int height, Colour roof, Colour roofBand) {
  s.Cylinder(radius, 0, height, Bands(kIce, 17, kSnow, 2), Plan::Octagon);
  s.Ring(radius + 1, radius + 1, height - 7, height - 3, Wedges(kSnow, kAir, 8), Plan::Octagon);
  s.Cylinder(radius + 2, height - 2, height, kSnow, Plan::Octagon);
  // Windows go down from the top in steps of 26 and stop above 8, to stay clear of the foot: a
  // height of 56 gets them at 37 and 11.
  for (const Sculptor& wall : s.Walls(radius))
    for (int z = height - 19; z > 8; z -= 26) Portal(wall.Up(z), radius / 5, 9, kWhite, kYellow);
  Spire(s.Up(height + 1), radius + 1, radius * 4, Bands(roof, 5, roofBand, 2), Plan::Octagon);
}

/// A square hall with a crown of crystals and icicles under its eaves.
void IceHall(const Sculptor& s, int half, int height, const Paint& walls) {
  s.Block(half, half, 0, height, walls);
  s.Block(half + 2, half + 2, height - 1, height, kSnow);
  for (const Sculptor& eave : s.Up(height).Walls(half + 1)) {
    // Whole-number division rounds towards zero, so x starts on a multiple of 6: -30 for a half of
    // 34, -18 for 22. That keeps the row even about the middle and lets x % 12 pick a long icicle
    // at every second place.
    for (int x = -half / 6 * 6; x <= half; x += 6) {
      eave.At(x, 0, 0).Block(1, 1, 1, 3, kSnow);
      eave.At(x, 0, 0).Block(0, 0, x % 12 == 0 ? -7 : -4, 6, kSnow);
    }
  }
}

}  // namespace

void ClockTower(const Sculptor& s) {
  s.Block(23, 23, 0, 27, Masonry(kStone, kMist));
  s.Block(25, 25, 27, 29, kSnow);
  s.Block(17, 17, 30, 92, Masonry(kRed, kCrimson));
  s.Block(18, 18, 60, 61, kCream);
  for (const Sculptor& corner : s.Corners(16, 16)) corner.Block(2, 2, 30, 92, Bands(kCream, 4, kSand, 4));
  for (const Sculptor& wall : s.Walls(17))
    for (const int x : {-7, 7})
      for (const int z : {44, 68}) Portal(wall.At(x, 0, z), 2, 14, kCream, kYellow);
  for (const Sculptor& porch : s.Walls(25)) {
    porch.Block(11, 7, 0, 23, Masonry(kRed, kCrimson));
    GableRoof(porch.Up(24), 11, 7, kSnow, kCream, kTeal);
    Portal(porch.At(0, -7, 0), 5, 18, kCream, Stripes(kPine, kGreen, 2));
    Roundel(porch.At(0, -6, 27), 2, kGold, kYellow);
  }
  for (const Sculptor& corner : s.Corners(22, 22)) {
    corner.Cylinder(5, 0, 38, Bands(kCream, 11, kRed, 2));
    Spire(corner.Up(39), 7, 16, Bands(kTeal, 5, kSnow, 1));
  }
  s.Cone(18, 21, 88, 92, kGold, Plan::Square);
  s.Block(20, 20, 93, 125, kNavy);
  s.Block(22, 22, 126, 128, kSnow);
  // 109 is the middle of the blue storey, 93 to 125, and leaves room for the face's radius of 13.
  for (const Sculptor& wall : s.Walls(20)) ClockFace(wall.Up(109));
  for (const Sculptor& corner : s.Corners(19, 19)) {
    corner.Block(2, 2, 93, 134, kCream);
    Spire(corner.Up(135), 3, 10, kTeal, Plan::Square);
  }
  Belfry(s.Up(129));
}

void Observatory(const Sculptor& s) {
  s.Block(33, 31, 0, 31, Masonry(kViolet, kLilac));
  s.Block(34, 32, 0, 3, kStone);
  s.Block(35, 34, 32, 34, kSnow);
  for (const Sculptor& corner : s.Corners(31, 29)) {
    corner.Block(3, 3, 0, 37, Bands(kWhite, 4, kMist, 4));
    corner.Up(41).Ball(3, kGold);
  }
  s.Cylinder(25, 35, 62, kCoral, Plan::Octagon);
  for (const Sculptor& side : s.Sides()) {
    for (const Sculptor& half : side.Halves()) {
      Column(half.At(12, -30, 35), 2, 27, kWhite, kGold);
      Portal(half.At(5, -25, 41), 2, 15, kWhite, kNavy);
      Star(half.At(8, -28, 76), 3, kYellow);
    }
    Column(side.At(22, 22, 35), 2, 27, kWhite, kGold);
  }
  s.Cylinder(34, 62, 64, kSnow, Plan::Octagon);
  RoundRailing(s.Up(65), 33, kGold);
  s.Cylinder(28, 65, 86, kNavy, Plan::Octagon);
  s.Tinting().Block(28, 28, 83, 84, kSky);
  for (const Sculptor& wall : s.Walls(28)) Star(wall.Up(78), 5, kYellow);
  TelescopeDome(s.Up(87), 29);

  for (const Sculptor& wing : s.Turned(1).Fronts(39)) {
    wing.Cylinder(12, 0, 44, Bands(kCream, 19, kViolet, 3), Plan::Octagon);
    for (const Sculptor& wall : wing.Walls(12))
      for (const int z : {6, 27}) Portal(wall.Up(z), 2, 10, kCoral, kNavy);
    // A wing's frame has -y pointing away from the main building, so the telescopes look outwards.
    TelescopeDome(wing.Up(45), 12);
  }
  for (const Sculptor& porch : s.Fronts(31)) {
    for (const int x : {-21, 21}) Portal(porch.At(x, 0, 9), 3, 15, kWhite, kYellow);
    porch.Block(14, 9, 0, 2, kMist);
    Portal(porch.Up(3), 5, 17, kGold, Stripes(kRed, kCrimson, 2));
    for (const int x : {-11, 11}) Column(porch.At(x, -6, 3), 2, 21, kWhite, kGold);
    porch.Block(14, 9, 24, 25, kWhite);
    GableRoof(porch.At(0, -2, 26), 13, 6, kSnow, kNavy, kCoral);
    Star(porch.At(0, -8, 31), 3, kYellow);
  }
}

void LaunchPad(const Sculptor& s) {
  const Sculptor pad = s.At(18, 0, 0);
  for (const Sculptor& leg : pad.Corners(21, 21)) leg.Block(6, 6, 0, 13, Masonry(kStone, kGrey));
  pad.Block(29, 30, 12, 15, Checks(kYellow, kInk, {5, 5, 0}));
  pad.Block(29, 30, 16, 17, kMist);
  Railing(pad.Up(18), 29, 30, kRed);

  const Sculptor bunker = s.At(-30, 0, 0);
  bunker.Block(17, 34, 0, 15, Bands(kNavy, 3, kBlue, 20));
  bunker.Block(18, 35, 16, 17, kSnow);
  for (const int x : {-24, -12, 0, 12, 24}) Window(bunker.Turned(3).At(x, -17, 6), 3, 6, kWhite, kYellow);
  for (const Sculptor& end : bunker.Fronts(34)) {
    Portal(end, 5, 13, kYellow, Bands(kMist, 2, kGrey, 1));
    const Sculptor tank = end.At(0, 9, 29);
    tank.Cylinder(6, -11, -6, kSlate);
    tank.Ball(10, Bands(kTeal, 3, kWhite, 20));
    tank.Cylinder(2, 10, 12, kRed);
  }
  // The tower comes before the rocket, so that the hull replaces the ends of the service arms.
  // They reach 36 from the tower, to x 6, and the hull begins at 18 - 15 = 3.
  ServiceTower(bunker.Up(18));
  SpaceRocket(pad.Up(18));
}

void IcePalace(const Sculptor& s) {
  IceHall(s, 34, 34, Masonry(kSky, kIce));
  IceHall(s.Up(35), 22, 37, Masonry(kIce, kFrost));
  for (const Sculptor& wall : s.Walls(34)) {
    wall.Block(10, 5, 0, 30, kFrost);
    GableRoof(wall.Up(31), 10, 5, kViolet, kBlue, kSnow);
    Portal(wall.At(0, -5, 0), 6, 24, kGold, Stripes(kViolet, kLilac, 2));
    Star(wall.At(0, -5, 33), 4, kWhite);
    for (const int x : {-19, 19}) Portal(wall.At(x, 0, 8), 2, 16, kWhite, kNavy);
  }
  for (const Sculptor& wall : s.Walls(22)) {
    Roundel(wall.Up(56), 8, kWhite, kBlue);
    Star(wall.At(0, -1, 56), 7, kWhite);
  }
  for (const Sculptor& corner : s.Corners(36, 36)) {
    IceTower(corner, 8, 56, kViolet, kLilac);
    Flag(corner.Up(91), 7, kPink);
  }
  for (const Sculptor& corner : s.Corners(20, 20)) IceTower(corner.Up(35), 6, 66, kBlue, kSky);
  IceTower(s.Up(73), 11, 62, kViolet, kPink);
  s.Cone(12, 16, 104, 108, kSnow, Plan::Octagon);
  RoundRailing(s.Up(109), 16, kGold);
  // The turned copies of this flat star share one centre and cross, so it reads as a star from all
  // sides.
  for (const Sculptor& side : s.Sides()) Star(side.Up(185), 5, kYellow);
}

}  // namespace Content
