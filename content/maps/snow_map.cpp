/*
 * Builds a snowy village inside a square railway. The track is laid before the loop, and each
 * quarter then adds sleepers, paths, houses, a lake and peaks in its own turned frame, with a
 * train on even quarters. Firs are scattered last, on snow that nothing has covered.
 */
#include "content/maps/maps.h"
#include "content/maps/scenery.h"

namespace Content {
namespace {

void Snowman(const Sculptor& s) {
  s.Block(1, 1, 1, 6, Bands(kWhite, 4, kRed, 1));
  s.Block(1, 1, 7, 7, kInk);
  s.Block(0, 0, 8, 8, kInk);
  s.Box({0, -2, 5}, {0, -2, 5}, kOrange);
}

/// Heads along +x.
void Train(const Sculptor& s) {
  s.Block(5, 2, 1, 4, Bands(kInk, 2, kRed, 3));
  s.Box({-5, -2, 5}, {-1, 2, 7}, Bands(kYellow, 7, kInk, 1));
  s.Box({3, -1, 5}, {4, 1, 7}, kGold);
  for (int wagon = 1; wagon <= 3; ++wagon) {
    const Sculptor car = s.At(-12 * wagon, 0, 0);
    // Wagons 1, 2 and 3 come out green, blue and orange, because Pick wraps 3 round to the first
    // colour.
    car.Block(5, 2, 1, 5, Bands(kInk, 2, Pick(wagon, {kOrange, kGreen, kBlue}), 4));
    car.Block(4, 2, 4, 4, kYellow);
    car.Block(5, 2, 6, 6, kWhite);
  }
}

Paint SnowCap(int snowLine) {
  // Hill's terraces are 5 high, so below the snow line this whitens the top layer of every second
  // one, at z = 10, 20 and so on.
  return Paint([=](Cell c) { return c.z > snowLine || c.z % 10 == 0 ? kSnow : kCrag; });
}

}  // namespace

void SnowMap(const Sculptor& s) {
  Sheet(s, kSnow);
  s.Cylinder(40, 0, 0, kFrost, Plan::Octagon);
  s.Ring(48, 54, 0, 0, kStone, Plan::Square);
  for (const int rail : {49, 53}) s.Ring(rail, rail, 0, 0, kSlate, Plan::Square);
  for (int quarter = 0; quarter < 4; ++quarter) {
    const Sculptor side = s.Turned(quarter);
    for (int x = -42; x <= 42; x += 6) side.Box({x, 50, 0}, {x, 52, 0}, kWood);
    // The path breaks off at 47 and resumes at 55, since the track bed takes up 48 to 54 and would
    // be painted over.
    side.Box({-3, 26, 0}, {3, 47, 0}, kStone);
    side.Box({-3, 55, 0}, {3, 100, 0}, kFrost);
    for (const Sculptor& half : side.Halves()) {
      Stall(half.At(12, 36, 0), Pick(quarter, {kRed, kGreen}));
      Lamp(half.At(5, 32, 0));
    }
    Snowman(side.At(33, 41, 0));
    Fir(side.At(41, 33, 0), 3, kPine, kGold);
    for (const Cell at :
         {Cell(13, 64, 0), Cell(28, 66, 0), Cell(43, 63, 0), Cell(-13, 64, 0), Cell(13, 84, 0)}) {
      // Two houses share x = 13, so y goes into the hash as well to give them different dice.
      const std::uint32_t dice = Hash({at.x + at.y, quarter, 0});
      House(side.At(at.x, at.y, 0), Pick(dice, {kRed, kWood, kBlue, kTeal, kOrange}), kWhite, kYellow);
    }
    const Sculptor lake = side.At(-40, 80, 0);
    Patch(lake, 24 - quarter % 2 * 8, 15, kIce);
    Patch(lake, 15 - quarter % 2 * 6, 8, kSky);
    Hill(side.At(101, 101, 0), {25, 25, 44}, 1, SnowCap(28));
    Hill(side.At(52, 113, 0), {24, 13, 32}, 1, SnowCap(20));
    Hill(side.At(-44, 114, 0), {28, 12, 24}, 1, SnowCap(16));
    // The train is 5 wide, so at y = 51 its sides stand right on the rails at 49 and 53.
    if (quarter % 2 == 0) Train(side.At(24, 51, 0));
  }
  Plaza(s, kCrag, kStone, kWhite);
  Scatter(s, {.ground = kSnow, .spacing = 11, .percent = 60, .nearest = 64},
          [](const Sculptor& spot, std::uint32_t dice) {
            Fir(spot, 3, Pick(dice >> 8, {kPine, kPine, kDeepTeal}), kWhite);
          });
}

}  // namespace Content
