/*
 * Builds a harbour by painting a sea sheet and laying beaches, piers, islands and ships over it,
 * where later paint covers earlier paint. One side is laid out with +y pointing outward and
 * repeated for four quarters, whose number varies colours, hill heights and ships. Scatter comes
 * last, because it accepts a spot only where the sheet still has the wanted colour and nothing
 * stands on it.
 */
#include "content/maps/maps.h"
#include "content/maps/scenery.h"

namespace Content {
namespace {

void CargoShip(const Sculptor& s, Colour hull) {
  const Paint sides = Bands(hull, 3, kWhite, 1);
  for (int step = 0; step < 3; ++step) s.Box({-17, step * 2 - 5, 1}, {14 + step * 3, 5 - step * 2, 3}, sides);
  s.Box({-15, -4, 4}, {-9, 4, 8}, Bands(kWhite, 7, kNavy, 1));
  s.Box({-13, -1, 9}, {-11, 1, 11}, kRed);
  // Containers lie at x = -7..-2, 0..5 and 7..12, a cell apart. The ship's own place is not
  // hashed, so ships share one set of container colours.
  for (int bay = 0; bay < 3; ++bay)
    for (const int y : {-4, 1})
      s.Box({bay * 7 - 7, y, 4}, {bay * 7 - 2, y + 3, 6},
            Pick(Hash({bay, y, 0}), {kOrange, kTeal, kYellow, kRed, kGreen}));
}

void Island(const Sculptor& s, int halfX, int halfY) {
  // Widest first, since each patch covers the middle of the one before and leaves a rim.
  Patch(s, halfX + 5, halfY + 5, kShallows);
  Patch(s, halfX, halfY, kSand);
  Patch(s, halfX - 4, halfY - 4, kGrass);
}

}  // namespace

void HarbourMap(const Sculptor& s) {
  Sheet(s, kSea);
  Patch(s, 60, 60, kShallows);
  Patch(s, 50, 50, kSand);
  s.Cylinder(38, 0, 0, kGrass, Plan::Octagon);
  for (int quarter = 0; quarter < 4; ++quarter) {
    const Sculptor side = s.Turned(quarter);
    side.Box({-3, 26, 0}, {3, 40, 0}, kMist);
    side.Box({-3, 41, 1}, {3, 72, 1}, Checks(kTimber, kOchre, {0, 4, 0}));
    side.Box({-13, 69, 1}, {13, 73, 1}, kTimber);
    for (const Sculptor& half : side.Halves()) {
      for (const int y : {50, 64}) half.Box({4, y, 1}, {4, y, 3}, kBark);
      Lamp(half.At(5, 33, 0));
      Stall(half.At(15, 42, 0), Pick(quarter, {kRed, kBlue, kOrange, kTeal}));
    }
    Palm(side.At(36, 36, 0), quarter);
    SailingBoat(side.At(11, 59, 0).Turned(1), quarter);

    Island(side.At(88, 88, 0), 33, 33);
    Hill(side.At(96, 96, 0), {17, 17, 16 + quarter % 2 * 8}, 2, kGreen);
    for (const Cell at : {Cell(70, 80, 0), Cell(82, 68, 0), Cell(69, 95, 0)})
      TownHouse(side.At(at.x, at.y, 0), Hash({at.x, quarter, 0}));
    Island(side.At(-14, 107, 0), 32, 14);
    for (const int x : {-28, -14, 0}) TownHouse(side.At(x, 108, 0), Hash({x, quarter, 0}));
    if (quarter % 2 == 0) CargoShip(side.At(30, 82, 0), quarter == 0 ? kNavy : kCrimson);
  }
  Plaza(s, kMist, kStone, kWhite);
  // The lawn in the middle is kGrass too, so it is .nearest that keeps these palms on the islands.
  Scatter(s, {.ground = kGrass, .clearance = 1, .spacing = 9, .percent = 35, .nearest = 70}, Palm);
  Scatter(s, {.ground = kSea, .clearance = 8, .spacing = 15, .percent = 40}, SailingBoat);
  Scatter(s, {.ground = kSea, .clearance = 3, .spacing = 9, .percent = 55},
          [](const Sculptor& spot, std::uint32_t dice) {
            if (dice % 9 == 0) return spot.Block(1, 1, 1, 3, Bands(kWhite, 1, kRed, 1));
            spot.Block(3, 0, 0, 0, dice % 2 == 0 ? kShallows : kFrost);
          });
}

}  // namespace Content
