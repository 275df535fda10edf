/*
 * Builds the desert map by drawing one quarter four times, turned, with small differences picked
 * by the quarter's number. Ground comes first, as flat colours in layer 0, then the buildings and
 * hills on top. Random plants go in at the end, because they are placed by ground colour.
 */
#include "content/maps/maps.h"
#include "content/maps/scenery.h"

namespace Content {
namespace {

void Cactus(const Sculptor& s, std::uint32_t dice) {
  const int top = 6 + static_cast<int>(dice % 3);
  s.Block(0, 0, 1, top, kGreen);
  s.Block(0, 0, top + 1, top + 1, kPink);
  s.Beam({0, 0, 3}, {2, 0, 3}, 1, kGreen);
  s.Box({2, 0, 3}, {2, 0, 5}, kGreen);
  s.Beam({0, 0, 4}, {-2, 0, 4}, 1, kGreen);
  s.Box({-2, 0, 4}, {-2, 0, 6}, kGreen);
}

void AdobeHouse(const Sculptor& s, std::uint32_t dice) {
  const Colour walls = Pick(dice, {kWhite, kCream, kCoral});
  s.Block(4, 4, 1, 6, walls);
  // Sinks the roof by a layer and leaves the outer wall as a parapet.
  s.Block(3, 3, 6, 6, kAir);
  for (const Sculptor& wall : s.Walls(4)) wall.Block(1, 0, 2, 4, kNavy);
  // Shifting the dice gives the awning and the dome bits of their own, so their colours don't
  // simply follow the walls'.
  s.Box({-3, -6, 5}, {3, -5, 5}, Pick(dice >> 4, {kRed, kTeal, kViolet}));
  for (int step = 0; step < 2; ++step)
    s.Block(2 - step, 2 - step, 6 + 2 * step, 7 + step, Pick(dice >> 8, {kTeal, kBlue, kGold}));
}

void Fountain(const Sculptor& s) {
  s.Block(4, 4, 0, 0, kSky);
  s.Ring(4, 4, 1, 1, kWhite, Plan::Square);
  s.Block(1, 1, 2, 2, kWhite);
  s.Block(0, 0, 1, 4, kIce);
}

void Pyramid(const Sculptor& s, int steps) {
  for (int step = 0; step < steps; ++step) {
    // Steps shrink by 2 on each side and end at 1: five steps have halves of 9, 7, 5, 3 and 1.
    const int half = 2 * (steps - step) - 1;
    s.Block(half, half, 1 + 3 * step, 3 + 3 * step,
            step >= steps - 2 ? kGold
            : step % 2 == 0   ? kSand
                              : kCream);
  }
}

}  // namespace

void DesertMap(const Sculptor& s) {
  Sheet(s, kSand);
  s.Cylinder(44, 0, 0, kDune, Plan::Octagon);
  for (int quarter = 0; quarter < 4; ++quarter) {
    const Sculptor side = s.Turned(quarter);
    side.Box({-4, 26, 0}, {4, 104, 0}, kClay);
    side.Box({-3, 26, 0}, {3, 104, 0}, Checks(kCream, kWhite, {0, 4, 0}));
    for (const Sculptor& half : side.Halves()) {
      Stall(half.At(13, 37, 0), Pick(quarter, {kRed, kBlue, kViolet, kTeal}));
      for (const int y : {52, 68}) Palm(half.At(7, y, 0), y);
    }
    Fountain(side.At(28, 28, 0));
    for (const Cell at : {Cell(19, 58, 0), Cell(33, 54, 0), Cell(18, 75, 0), Cell(-17, 88, 0)})
      AdobeHouse(side.At(at.x, at.y, 0), Hash({at.x, quarter, 0}));

    const Sculptor oasis = side.At(-44, 64 + quarter % 2 * 6, 0);
    // The patches share a centre and go from large to small, or the lime would cover the water.
    Patch(oasis, 25, 18, kLime);
    Patch(oasis, 17, 11, kShallows);
    Patch(oasis, 10, 6, kSea);
    Pyramid(side.At(0, 116, 0), 5);
    if (quarter % 2 == 0)
      Pyramid(side.At(100, 100, 0), 13);
    else
      Hill(side.At(101, 101, 0), {25, 25, 28}, 6, Bands(kOchre, 6, kClay, 5));
    Hill(side.At(46, 116, 0), {26, 10, 16}, 4, Bands(kOchre, 6, kClay, 5));
    Hill(side.At(-46, 114, 0), {28, 12, 8}, 2, kDune);
  }
  Plaza(s, kMint, kWhite, kTeal);
  // Palms grow on the lime rim left around the water. Ground painted after this would not be
  // planted.
  Scatter(s, {.ground = kLime, .clearance = 1, .spacing = 7, .percent = 55}, Palm);
  Scatter(s, {.ground = kSand, .clearance = 3, .spacing = 12, .percent = 48},
          [](const Sculptor& spot, std::uint32_t dice) {
            // Uses higher bits than the height of the cactus, which comes from dice % 3.
            if (dice >> 8 & 1) return Cactus(spot, dice);
            spot.Block(3, 2, 0, 0, kDune);
            if (dice >> 9 & 1) spot.Box({-1, -1, 1}, {1, 0, 2}, kClay);
          });
}

}  // namespace Content
