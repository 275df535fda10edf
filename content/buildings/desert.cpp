/*
 * Sculpts four desert buildings by painting solids into a grid of cells and carving them with
 * kAir. Later strokes replace earlier ones, so a wall must be solid before its openings are cut,
 * and ornaments follow. Helpers draw in the frame they are handed, while Up, At, Halves, Walls and
 * Corners move or repeat that frame, so heights inside a helper count from its own z = 0. On a
 * wall's frame, negative y points out of the wall.
 */
#include <cmath>
#include <numbers>

#include "content/buildings/buildings.h"
#include "content/buildings/features.h"

namespace Content {
namespace {

struct Arcade {
  int pitch;  ///< Cells from one arch's middle to the next.
  int halfWidth;
  int height;
  int halfDepth;
  Colour wall;
  Colour stone;
};

/// One storey of arches under its cornice.
void AqueductTier(const Sculptor& s, const Arcade& tier) {
  constexpr int kHalfLength = 52;
  s.Block(kHalfLength, tier.halfDepth, 0, tier.height - 1, Masonry(tier.wall, tier.stone));
  // The arches spread from x = 0 and stop before their edging, three cells wider than the opening,
  // would pass the end. The lowest tier gets (52 - 10 - 4) / 32 * 32 = 32, so it has arches at
  // -32, 0 and 32; the next two tiers get five and seven.
  const int reach = (kHalfLength - tier.halfWidth - 4) / tier.pitch * tier.pitch;
  for (int x = -reach; x <= reach; x += tier.pitch)
    Archway(s.At(x, -tier.halfDepth, 0), tier.halfWidth, tier.height - 7, 2 * tier.halfDepth, kWhite, kCream);
  s.Block(kHalfLength + 1, tier.halfDepth + 1, tier.height - 3, tier.height - 2,
          Stripes(kTeal, kDeepTeal, 3));
  s.Block(kHalfLength + 2, tier.halfDepth + 2, tier.height - 1, tier.height - 1, kWhite);
}

/// Stands on z = 0, facing -y.
void Horse(const Sculptor& s) {
  for (const Sculptor& leg : s.Corners(1, 4)) leg.Box({0, 0, 0}, {0, 1, 5}, kGold);
  s.Block(2, 5, 6, 10, kGold);
  s.Beam({0, -4, 10}, {0, -6, 15}, 3, kGold);
  s.Box({-1, -10, 14}, {1, -5, 16}, kGold);
  s.Beam({0, -2, 11}, {0, -5, 17}, 1, kOrange);
  s.Beam({0, 6, 10}, {0, 7, 5}, 1, kOrange);
}

void WingedStatue(const Sculptor& s) {
  s.Cone(4, 2, 0, 15, kGold);
  s.Block(1, 1, 16, 17, kGold);
  s.Up(20).Ball(2, kGold);
  // The lower edge climbs in steps of three and the upper one by two cells in three, so the wing
  // rises and narrows outwards: z is 5 to 13 at x = 1, but 17 to 22 at x = 14.
  for (const Sculptor& half : s.Halves())
    half.Fill(
        {1, 1, 5}, {14, 2, 22}, [](Cell c) { return c.z >= 5 + c.x / 3 * 3 && c.z <= 13 + c.x * 2 / 3; },
        kWhite);
}

void Awning(const Sculptor& wall, int halfWidth, Colour colour) {
  for (int step = 0; step < 3; ++step)
    wall.Box({-halfWidth, -2 * step - 2, -step}, {halfWidth, -2 * step, -step}, Stripes(colour, kWhite, 2));
}

/// Four posts under a dome.
void Kiosk(const Sculptor& s, int half, const Paint& dome) {
  s.Block(half, half, 0, 11, kWhite);
  // Cutting once along each axis leaves posts two cells thick at the corners: with half = 5, the
  // arch takes -3 to 3.
  for (const int turn : {0, 1}) s.Turned(turn).Arch(half - 2, 10, -half, half, kAir);
  s.Block(half + 1, half + 1, 12, 12, kGold);
  OnionDome(s.Up(13), half + 1, dome);
}

void FortTower(const Sculptor& s) {
  s.Cone(10, 8, 0, 46, Masonry(kOchre, kClay), Plan::Square);
  s.Block(9, 9, 41, 44, Checks(kWhite, kTeal, {2, 2, 0}));
  s.Block(10, 10, 45, 46, kSand);
  Battlements(s.Up(47), 10, 10, kSand);
  for (const Sculptor& wall : s.Walls(9)) Portal(wall.Up(26), 1, 8, kCream, kInk);
  Kiosk(s.Up(47), 5, kCoral);
}

/// The arena's plan is a circle of this many bays.
constexpr int kBays = 20;

/// Cells along the circle of `radius` from the nearest bay's middle, or with `shift` 0.5 from the nearest
/// pier's.
double FromBay(Cell c, int radius, double shift) {
  // The remainder is a signed offset from the nearest multiple of the bay angle, so the distance
  // peaks halfway between two. At radius 48 a bay is about 15.1 cells wide, and the result runs
  // from 0 to about 7.5.
  const double bayAngle = 2 * std::numbers::pi / kBays;
  return std::abs(std::remainder(std::atan2(c.y, c.x) + shift * bayAngle, bayAngle)) * radius;
}

void ArenaStorey(const Sculptor& s, int radius, Colour wall, Colour frieze) {
  const Paint arcade([=](Cell c) {
    const double rise = std::max(c.z - 10, 0);
    return std::hypot(FromBay(c, radius, 0), rise) < 4.4 ? kAir : wall;
  });
  s.Ring(radius - 3, radius, 0, 17, arcade);
  // Between its piers the outer skin asks the arcade paint, so the openings go through both rings.
  // At radius 48 a pier starts about 5.9 cells from a bay's middle, clear of the opening's 4.4.
  s.Ring(radius, radius + 1, 0, 17,
         Paint([=](Cell c) { return FromBay(c, radius, 0.5) < 1.6 ? kWhite : arcade.At(c); }));
  s.Ring(radius - 4, radius + 1, 17, 18, frieze);
  s.Ring(radius - 4, radius + 2, 19, 20, kWhite);
}

/// The upper storeys, which have fallen away in steps towards the front and so show the seats.
void ArenaCrown(const Sculptor& s, int radius) {
  ArenaStorey(s, radius, kDune, kCrimson);
  const Paint attic(
      [=](Cell c) { return FromBay(c, radius, 0) < 2.2 && c.z > 24 && c.z < 31 ? kAir : kSand; });
  s.Ring(radius - 3, radius, 21, 34, attic);
  s.Ring(radius - 5, radius + 2, 35, 36, Wedges(kRed, kWhite, kBays));
  const int reach = radius + 2;
  // The cut comes last, to pass through all that the crown has drawn. It recedes five cells for
  // every six of height: y below -28 goes at z = 0 to 5, and y below -23 at z = 6 to 11.
  s.Fill(
      {-reach, -reach, 0}, {reach, 0, 36}, [](Cell c) { return c.z / 6 * 5 > c.y + 28; }, kAir);
}

}  // namespace

void Aqueduct(const Sculptor& s) {
  // Each tier starts where the one below ends: at 42, then at 42 + 28 = 70, with the channel at 70
  // + 20 = 90.
  AqueductTier(s, {32, 10, 42, 10, kBrick, kClay});
  AqueductTier(s.Up(42), {20, 6, 28, 6, kClay, kCoral});
  AqueductTier(s.Up(70), {14, 3, 20, 4, kCoral, kClay});
  s.Block(53, 6, 90, 93, kCream);
  s.Block(53, 4, 93, 93, Stripes(kSky, kIce, 7));
  for (const Sculptor& half : s.Halves()) {
    half.Box({54, -3, 91}, {57, 3, 93}, kSky);
    half.Box({56, -3, 3}, {58, 3, 91}, Checks(kSky, kIce, {0, 2, 19}));
    half.At(56, 0, 0).Cylinder(8, 0, 4, kWhite);
    half.At(56, 0, 0).Cylinder(6, 4, 4, kSky);
    Kiosk(half.At(44, 0, 94), 6, kTeal);
    for (const Sculptor& wall : half.Fronts(10)) Roundel(wall.At(16, 0, 34), 2, kGold, kTeal);
  }
  Kiosk(s.Up(94), 6, kCoral);
  Flag(s.Up(124), 7, kTeal);
}

void TriumphalArch(const Sculptor& s) {
  s.Block(38, 15, 0, 84, Masonry(kSand, kDune));
  s.Block(39, 16, 0, 9, kCoral);
  s.Block(40, 17, 10, 11, kWhite);
  s.Block(39, 20, 62, 66, Checks(kTeal, kGold, {4, 4, 0}));
  s.Block(41, 22, 67, 69, kWhite);
  s.Block(40, 17, 85, 87, kWhite);
  // The plinths reach y = 17 on both faces, beyond Archway's own cut from -16 to 15, so the
  // passage is first opened through them.
  s.Arch(13, 20, -17, 17, kAir);
  Archway(s.At(0, -15, 0), 13, 54, 30, kWhite, kCoral);
  for (const Sculptor& front : s.Fronts(15)) {
    front.Box({-18, -1, 72}, {18, 0, 82}, kGold);
    front.Box({-17, -1, 73}, {17, -1, 81}, kNavy);
    for (const int z : {75, 78}) front.Box({-14, -1, z}, {14, -1, z + 1}, Stripes(kGold, kNavy, z - 72));
    for (const Sculptor& half : front.Halves()) {
      for (const int x : {19, 35}) {
        half.At(x, -3, 0).Block(3, 3, 0, 13, kCoral);
        // Starting at 14 and 48 high, the column ends at 61, right under the band that begins at
        // 62.
        Column(half.At(x, -3, 14), 2, 48, kWhite, kGold);
      }
      Portal(half.At(27, 0, 16), 3, 16, kGold, kTeal);
      Banner(half.At(27, 0, 58), 3, 20, kRed, kGold);
      Roundel(half.At(29, 0, 77), 4, kGold, kCoral);
    }
  }
  for (const Sculptor& end : s.Turned(1).Fronts(38)) {
    Portal(end.Up(14), 6, 28, kWhite, kTeal);
    Roundel(end.Up(52), 5, kGold, kCoral);
    for (const int x : {-8, 0, 8}) Portal(end.At(x, 0, 73), 1, 8, kWhite, kNavy);
    for (const int x : {-12, 12}) Column(end.At(x, 0, 12), 2, 50, kWhite, kGold);
  }
  for (const Sculptor& corner : s.Corners(35, 12)) {
    Column(corner.Up(88), 2, 7, kCoral, kWhite);
    Flag(corner.Up(95), 12, kRed);
  }
  s.Block(19, 13, 88, 91, kCoral);
  s.Block(17, 12, 92, 93, kWhite);
  for (const int x : {-12, -4, 4, 12}) Horse(s.At(x, -5, 94));
  s.At(0, 7, 94).Cylinder(5, 0, 11, kRed);
  for (const int x : {-7, 7}) s.At(x, 7, 99).Turned(1).Lying().Cylinder(5, -1, 1, Wedges(kGold, kOrange, 4));
  WingedStatue(s.At(0, 7, 106));
}

void DesertFort(const Sculptor& s) {
  s.Ring(30, 34, 0, 25, Masonry(kOchre, kClay), Plan::Square);
  s.Ring(29, 35, 24, 25, kSand, Plan::Square);
  Battlements(s.Up(26), 35, 35, kSand);
  for (const Sculptor& wall : s.Walls(34)) {
    wall.Block(10, 3, 0, 34, kWhite);
    wall.Box({-8, -3, 0}, {8, -3, 32}, Checks(kBlue, kTeal, {3, 0, 3}));
    Portal(wall.At(0, -3, 0), 5, 24, kGold, Stripes(kBark, kWood, 2));
    for (const Sculptor& half : wall.Halves()) {
      half.At(9, 0, 37).Ball(2, kGold);
      Portal(half.At(17, 0, 0), 2, 10, kCream, kInk);
      Awning(half.At(17, 0, 14), 4, kRed);
    }
  }
  for (const Sculptor& corner : s.Corners(33, 33)) FortTower(corner);

  s.Block(19, 19, 0, 58, Masonry(kSand, kDune));
  s.Block(20, 20, 55, 58, Checks(kWhite, kBlue, {2, 2, 0}));
  Battlements(s.Up(59), 20, 20, kWhite);
  for (const Sculptor& wall : s.Walls(19)) {
    for (const int x : {-11, 0, 11}) Portal(wall.At(x, 0, 38), 2, 12, kWhite, kNavy);
    wall.Box({-16, -3, 34}, {16, 0, 35}, kWood);
  }
  s.Cylinder(14, 59, 77, kCream, Plan::Octagon);
  for (const Sculptor& wall : s.Walls(14)) Portal(wall.Up(65), 2, 9, kCoral, kNavy);
  s.Cylinder(16, 77, 79, kGold);
  OnionDome(s.Up(80), 18, Wedges(kTeal, kMint, 8));
  Flag(s.Up(119), 9, kRed);
}

void Arena(const Sculptor& s) {
  constexpr int kRadius = 48;
  s.Ring(41, 44, 0, 41, kCrimson);
  for (int row = 0; row < 7; ++row) {
    // The next row starts three cells further out and five higher, and buries all but the inner
    // three cells of this one, which stay in view as a step.
    const int inner = 20 + 3 * row;
    s.Ring(inner, 42, 0, 5 * row + 8, kCream);
    s.Ring(inner, inner + 2, 5 * row + 7, 5 * row + 8,
           row % 2 == 0 ? Wedges(kRed, kGold, 6) : Wedges(kBlue, kTeal, 6));
  }
  ArenaStorey(s, kRadius, kClay, kCrimson);
  ArenaStorey(s.Up(21), kRadius, kOchre, kTeal);
  ArenaCrown(s.Up(42), kRadius);
  for (const Sculptor& half : s.Halves()) {
    Flag(half.At(46, 7, 79), 14, kBlue);
    Flag(half.At(33, 33, 79), 14, kGold);
    Flag(half.At(11, 45, 79), 14, kBlue);
    // The crown is cut away at y = -41, so these poles start on top of the storey below it, at 42,
    // while the others stand on the crown at 79.
    Flag(half.At(21, -41, 42), 12, kRed);
  }
  for (const Sculptor& gate : s.Fronts(kRadius + 1)) {
    gate.Block(11, 4, 0, 25, kCream);
    GableRoof(gate.Up(26), 11, 4, kRed, kTeal, kWhite);
    Portal(gate.At(0, -4, 0), 5, 20, kGold, Stripes(kInk, kWood, 1));
    for (const int x : {-9, 9}) Column(gate.At(x, -5, 0), 1, 25, kWhite, kGold);
    Roundel(gate.At(0, -3, 29), 2, kGold, kRed);
  }
  // The column and its statue follow the crown, whose cut would otherwise take the front of the
  // statue's foot.
  Column(s, 5, 8, kCoral, kWhite);
  Column(s.Up(8), 3, 66, Bands(kWhite, 8, kCoral, 2), kGold);
  WingedStatue(s.Up(74));
}

}  // namespace Content
