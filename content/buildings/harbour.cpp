/*
 * Sculpts four harbour buildings from the ground up. The public functions take a Sculptor that
 * marks the spot, move or turn it to get frames for walls, corners and sides, and hand these to
 * the local helpers for parts that repeat. In a wall's frame x runs along the wall and -y points
 * out of the building. Later strokes replace earlier ones, and painting kAir removes cells, so the
 * order of calls is part of the shape.
 */
#include <cmath>

#include "content/buildings/buildings.h"
#include "content/buildings/features.h"

namespace Content {
namespace {

void LifeRing(const Sculptor& wall) {
  wall.Lying().Ring(3, 4, -2, 0, Wedges(kRed, kWhite, 2));
}

void Lantern(const Sculptor& s) {
  // Starts below zero to flare out from the tower underneath: Lighthouse puts the lantern at 91
  // and its cone ends at 90, so this collar wraps layers 86 to 90.
  s.Cone(11, 16, -5, -1, kWhite);
  s.Cylinder(17, 0, 1, kNavy);
  RoundRailing(s.Up(2), 17, kWhite);
  s.Cylinder(10, 2, 6, kNavy, Plan::Octagon);
  s.Cylinder(9, 7, 18, kYellow, Plan::Octagon);
  for (const Sculptor& wall : s.Walls(9))
    for (const Sculptor& half : wall.Halves()) half.Box({4, -1, 7}, {4, 0, 18}, kNavy);
  s.Cylinder(12, 19, 20, kWhite, Plan::Octagon);
  s.Dome(11, 21, 30, kRed);
  Flag(s.Up(31), 9, kBlue);
}

/// A weatherboarded room with white corners, and a door between two windows in every wall.
void Cabin(const Sculptor& s, int half, int height, const Paint& boards) {
  s.Block(half, half, 0, height - 1, boards);
  for (const Sculptor& corner : s.Corners(half, half)) corner.Block(1, 1, 0, height - 1, kWhite);
  for (const Sculptor& wall : s.Walls(half)) {
    Portal(wall, 3, 12, kWhite, kNavy);
    for (const Sculptor& side : wall.Halves())
      Window(side.At(half / 2 + 2, 0, 6), half > 15 ? 2 : 1, 7, kWhite);
  }
}

void Container(const Sculptor& s, Colour colour) {
  s.Block(5, 11, 0, 10, colour);
  for (const Sculptor& wall : s.Turned(1).Fronts(5)) {
    wall.Block(9, 0, 1, 9, Stripes(colour, kAir, 2));
    wall.Block(4, 0, 4, 6, kWhite);
  }
  for (const Sculptor& end : s.Fronts(11))
    for (const Sculptor& half : end.Halves()) half.Box({2, 0, 1}, {2, 0, 9}, kWhite);
}

void Gantry(const Sculptor& s) {
  for (const Sculptor& leg : s.Corners(19, 19)) {
    leg.Block(7, 4, 1, 7, Checks(kYellow, kInk, {3, 0, 0}));
    for (const int x : {-4, 4}) leg.At(x, 0, 2).Lying().Cylinder(2, -5, 5, kSlate);
    leg.Block(3, 3, 8, 44, kBlue);
  }
  for (const Sculptor& wall : s.Walls(19)) {
    wall.Block(17, 1, 26, 28, kBlue);
    for (const Sculptor& half : wall.Halves()) half.Beam({16, 0, 29}, {2, 0, 42}, 3, kWhite);
  }
  s.Block(23, 23, 43, 47, kBlue);
  s.Block(24, 24, 48, 48, kMist);
  Railing(s.Up(49), 24, 24, kYellow);
  s.Cylinder(11, 49, 58, Bands(kSlate, 3, kStone, 2));
}

void Jib(const Sculptor& s) {
  // A point on the jib. A bay goes 7 out and 9 up from (14, y, 4), and drop is added to the
  // height, so a larger drop lies higher. Bay 7 gives (63, y, 67), just under the tip at 68.
  const auto along = [](int bay, int y, int drop) { return Cell(14 + bay * 7, y, 4 + bay * 9 + drop); };
  for (const int y : {-5, 5}) {
    s.Beam(along(0, y, 0), along(7, y, 0), 3, kOrange);
    s.Beam(along(0, y, 16), along(7, y, 2), 3, kOrange);
    // The brace climbs back to the top chord, which closes in from 16 to 2 over seven bays, 2 a
    // bay. At bay - 1 that leaves 16 - 2 * (bay - 1), which is 18 - 2 * bay: for bay 3 it is 12.
    for (int bay = 1; bay < 6; ++bay) s.Beam(along(bay, y, 0), along(bay - 1, y, 18 - 2 * bay), 1, kWhite);
  }
  for (int bay = 1; bay < 7; ++bay) s.Beam(along(bay, -5, 0), along(bay, 5, 0), 2, kOrange);
  const Sculptor tip = s.At(63, 0, 68);
  tip.Lying().Cylinder(4, -7, 7, kRed);
  tip.Lying().Cylinder(1, -8, 8, kWhite);
  s.Beam({-8, 0, 56}, {62, 0, 70}, 1, kInk);
  for (const int y : {-3, 3}) tip.Box({0, y, -42}, {0, y, -4}, kInk);
  tip.Block(2, 9, -45, -42, Checks(kYellow, kInk, {0, 3, 0}));
  Container(tip.Up(-56), kTeal);
}

void Car(const Sculptor& s, Colour colour) {
  s.Block(5, 2, 1, 3, colour);
  s.Box({-3, -2, 4}, {2, 2, 5}, kIce);
  s.Box({-3, -2, 6}, {2, 2, 6}, colour);
  for (const Sculptor& wheel : s.Corners(3, 2)) wheel.Box({-1, 0, 0}, {0, 1, 1}, kInk);
}

/// A bridge tower, open along x.
void Pylon(const Sculptor& s) {
  s.Block(9, 20, 0, 15, Masonry(kMist, kStone));
  s.Block(10, 21, 14, 15, kWhite);
  for (const Sculptor& leg : s.Fronts(14)) {
    leg.Block(5, 4, 16, 64, kRed);
    leg.Block(4, 3, 65, 116, kRed);
    leg.Tinting().Block(1, 4, 18, 112, Bands(kCrimson, 20, kRed, 4));
    leg.Block(5, 4, 117, 119, kWhite);
    Spire(leg.Up(120), 3, 7, kGold, Plan::Square);
  }
  for (const int z : {24, 60, 84, 106}) {
    s.Block(3, 11, z, z + 9, kRed);
    s.Block(4, 10, z + 7, z + 7, kWhite);
    // Hollows the underside of the beam just built, so it has to follow it. Its half width of 9
    // stays clear of the legs, whose inner faces are at 10 or more.
    s.Up(z - 7).Turned(1).Arch(9, 10, -3, 3, kAir);
  }
  Flag(s.Up(116), 16, kYellow);
}

// The cable's height at x, counted from mid-span either way. One parabola rises from 62 in the
// middle to 114 at the pylon, 34 out, and a second falls from there towards 44 at 61. Both give
// 114 at 34 (62 + 52 and 44 + 70), so the cable has no step; change one and the other must follow.
int CableHeight(int x) {
  const int fromMiddle = std::abs(x);
  if (fromMiddle <= 34) return 62 + 52 * fromMiddle * fromMiddle / (34 * 34);
  const int toEnd = 61 - fromMiddle;
  // At x 59, where the anchor's posts stand, toEnd is 2: 44 + 70 * 2 * 29 / 1458 is 46 in whole
  // numbers, the top layer of the posts.
  return 44 + 70 * toEnd * (toEnd + 27) / (27 * 54);
}

}  // namespace

void Lighthouse(const Sculptor& s) {
  s.Cylinder(19, 0, 13, Masonry(kMist, kStone), Plan::Octagon);
  s.Cylinder(20, 14, 15, kNavy, Plan::Octagon);
  s.Up(16).Cone(15, 10, 0, 74, Bands(kWhite, 12, kRed, 13));
  for (const Sculptor& side : s.Sides()) {
    // The depths follow the cone, which narrows from 15 to 10 over 74 layers: its radius is about
    // 15 at height 18, 13 at 44 and 11 at 69. If the cone changes, these must move too.
    Portal(side.At(0, -15, 18), 2, 8, kNavy, kSky);
    Portal(side.At(0, -13, 44), 1, 7, kNavy, kSky);
    Portal(side.At(0, -11, 69), 1, 6, kNavy, kSky);
  }
  Lantern(s.Up(91));
  for (const Sculptor& wall : s.Turned(1).Fronts(19)) LifeRing(wall.Up(7));
  for (const Sculptor& porch : s.Fronts(20)) {
    porch.Block(8, 6, 0, 13, kWhite);
    GableRoof(porch.Up(14), 8, 6, Bands(kBlue, 2, kNavy, 1), kWhite, kNavy);
    Portal(porch.At(0, -6, 0), 3, 11, kNavy, kRed);
    Roundel(porch.At(0, -5, 16), 1, kGold, kSky);
  }
}

void StiltHouse(const Sculptor& s) {
  for (const int x : {-21, 0, 21})
    for (const int y : {-21, 0, 21}) s.At(x, y, 0).Cylinder(2, 0, 29, Bands(kDeepTeal, 5, kWood, 30));
  for (const Sculptor& wall : s.Walls(21)) {
    wall.Block(21, 1, 10, 11, kWood);
    for (const Sculptor& half : wall.Halves()) half.Beam({19, 0, 12}, {2, 0, 28}, 2, kTimber);
  }
  s.Block(26, 26, 29, 31, Stripes(kTimber, kOchre, 3));
  Railing(s.Up(32), 26, 26, kWhite);
  for (const Sculptor& edge : s.Walls(26)) LifeRing(edge.At(-14, 0, 31));
  for (int step = 0; step < 15; ++step) s.At(-15 + 2 * step, -29, 2 * step).Block(1, 2, 0, 2, kTimber);
  s.Box({12, -31, 29}, {20, -26, 31}, kTimber);
  // Opens a gate at the top of the stairs, so it has to come after the Railing call.
  s.Box({13, -26, 32}, {19, -26, 35}, kAir);

  Cabin(s.Up(32), 18, 20, Bands(kTeal, 3, kDeepTeal, 1));
  s.Block(23, 23, 52, 52, kWhite);
  s.Cone(23, 15, 53, 59, Bands(kCoral, 2, kRed, 1), Plan::Square);
  Cabin(s.Up(60), 13, 18, Bands(kYellow, 3, kGold, 1));
  for (const int turn : {0, 1})
    GableRoof(s.Up(78).Turned(turn), 13, 14, Bands(kCoral, 2, kRed, 1), kYellow, kWhite);
  for (const Sculptor& gable : s.Walls(14)) Roundel(gable.Up(82), 2, kWhite, kSky);
  s.Block(4, 4, 90, 101, kWhite);
  for (const Sculptor& wall : s.Walls(4)) wall.Up(95).Arch(2, 6, 0, 0, kNavy);
  Spire(s.Up(102), 6, 9, kTeal, Plan::Square);
  Flag(s.Up(112), 7, kRed);
}

void HarbourCrane(const Sculptor& site) {
  // The jib is much longer than the tail, so the crane is set back: it spans about -45 to 54 along
  // x instead of -31 to 68.
  const Sculptor s = site.At(-14, 0, 0);
  Gantry(s);
  Container(s.At(-6, 0, 0), kRed);
  Container(s.At(6, 0, 0), kGreen);
  Container(s.Up(11).Turned(1), kGold);

  const Sculptor house = s.Up(59);
  house.Box({-22, -13, 0}, {14, 13, 20}, Bands(kOrange, 4, kYellow, 20));
  house.Box({-23, -14, 21}, {11, 14, 22}, kWhite);
  house.Box({-31, -11, -2}, {-23, 11, 15}, Bands(kWhite, 3, kRed, 3));
  for (const Sculptor& wall : house.Fronts(13))
    for (const int x : {-8, 0, 8}) Window(wall.At(x, 0, 9), 2, 7, kWhite);
  const Sculptor cab = house.At(18, -14, 0);
  cab.Block(6, 6, 0, 14, kWhite);
  cab.Block(7, 7, 15, 16, kRed);
  for (const Sculptor& wall : cab.Walls(6)) wall.Block(4, 0, 6, 12, kSky);
  // Corner frames count outwards, so the negative end point leans the masts in: they start 9 from
  // the middle both ways and end at 0 along x and 3 along y, at the red drum.
  for (const Sculptor& side : house.At(-8, 0, 23).Corners(9, 9))
    side.Beam({0, 0, 0}, {-9, -6, 31}, 3, kOrange);
  house.At(-8, 0, 55).Lying().Cylinder(3, -5, 5, kRed);
  Flag(house.At(-8, 0, 58), 10, kBlue);
  Jib(house);
}

void SuspensionBridge(const Sculptor& s) {
  s.Block(64, 15, 30, 33, kCrimson);
  s.Block(64, 15, 34, 35, kWhite);
  s.Block(64, 9, 35, 35, kSlate);
  s.Block(64, 0, 35, 35, Stripes(kYellow, kSlate, 5));
  Railing(s.Up(36), 64, 15, kWhite);
  // Clears the railing where it crosses the road at both ends. The long sides stand at 15, out of
  // reach of this 10.
  s.Block(64, 10, 36, 39, kAir);
  for (const Sculptor& half : s.Halves()) {
    const Sculptor anchor = half.At(59, 0, 0);
    anchor.Block(5, 17, 0, 33, Masonry(kMist, kStone));
    Archway(anchor.Turned(1).At(0, -5, 0), 7, 22, 10, kWhite, kBlue);
    for (const Sculptor& post : anchor.Fronts(14)) {
      post.Block(4, 4, 34, 46, kWhite);
      for (const Sculptor& wall : post.Walls(4)) wall.Up(39).Arch(1, 6, 0, 0, kNavy);
      Spire(post.Up(47), 5, 9, kBlue, Plan::Square);
    }
  }
  for (const Sculptor& side : s.Corners(0, 14)) {
    for (int x = 0; x < 59; ++x) side.Beam({x, 0, CableHeight(x)}, {x + 1, 0, CableHeight(x + 1)}, 2, kGold);
    for (int x = 3; x < 55; x += 6) side.Box({x, 0, 36}, {x, 0, CableHeight(x) - 1}, kWhite);
    side.Box({0, 0, 21}, {54, 1, 22}, kRed);
    for (int x = 0; x < 54; x += 18)
      for (const Sculptor& strut : side.At(x + 9, 0, 0).Halves()) strut.Beam({0, 0, 22}, {8, 0, 29}, 2, kRed);
  }
  // Built after the cables and hangers, so that the legs cover the stretches that run through
  // them.
  for (const Sculptor& half : s.Halves()) Pylon(half.At(34, 0, 0));
  Car(s.At(-14, -5, 36), kYellow);
  Car(s.At(12, -5, 36), kTeal);
  Car(s.At(51, -5, 36), kPink);
  Car(s.Turned(2).At(-2, -5, 36), kBlue);
  Car(s.Turned(2).At(48, -5, 36), kLime);
}

}  // namespace Content
