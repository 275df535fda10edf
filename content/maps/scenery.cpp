/*
 * Supplies the ground shapes, buildings, plants and vehicles that the maps are put together from,
 * and scatters pieces over free ground. Ground shapes recolour the sheet at z = 0, and most other
 * pieces stand from z = 1. Scatter relies on that split: it takes a spot as free when the sheet
 * has the wanted colour and the layer above is air.
 */
#include "content/maps/scenery.h"

#include <cmath>

namespace Content {
namespace {

constexpr int kHalfMap = 128;
constexpr int kPlazaRadius = 26;

bool IsBare(const Sculptor& spot, const Spread& spread) {
  bool bare = true;
  // Checks a square of 2 * clearance + 1 cells, so a clearance of 3 means 7 by 7. It looks no
  // higher than z = 1, and overhanging leaves do not count.
  const Cell reach(spread.clearance, spread.clearance, 0);
  ForEachCell(-reach, reach, [&](Cell c) {
    bare = bare && spot.ColourAt(c) == spread.ground && spot.ColourAt({c.x, c.y, 1}) == kAir;
  });
  return bare;
}

/// 0 in an oval's middle and 1 at its edge, measured in squares of `step` cells.
double OvalReach(Cell c, int halfX, int halfY, int step) {
  // Rounding to whole steps gives the blocky outline: with a step of 4, cell 5 counts as 4 and
  // cell 6 as 8. Neither half extent may be 0, as both are divisors.
  const auto coarse = [=](int position) { return std::round(static_cast<double>(position) / step) * step; };
  return std::hypot(coarse(c.x) / halfX, coarse(c.y) / halfY);
}

}  // namespace

void Scatter(const Sculptor& map, const Spread& spread, const Piece& piece) {
  // Tries are nudged by up to half the spacing, and this limit keeps them within 122 cells of the
  // middle on either axis even so.
  const int limit = kHalfMap - 6 - spread.spacing / 2;
  for (int row = -limit; row <= limit; row += spread.spacing) {
    for (int column = -limit; column <= limit; column += spread.spacing) {
      // Separate bits of one hash give the nudges and the turn, so a map comes out the same each
      // time it is built.
      const std::uint32_t dice = Hash({column, row, spread.percent});
      const auto nudge = [&](int shift) {
        return static_cast<int>(dice >> shift & 255) % spread.spacing - spread.spacing / 2;
      };
      const int x = column + nudge(8);
      const int y = row + nudge(16);
      if (static_cast<int>(dice % 100) >= spread.percent || std::hypot(x, y) < spread.nearest) continue;
      const Sculptor spot = map.At(x, y, 0).Turned(static_cast<int>(dice >> 30));
      // A fresh hash, since the percent test has already narrowed which values `dice` can have.
      if (IsBare(spot, spread)) piece(spot, Hash({x, y, 0}));
    }
  }
}

Colour Pick(std::uint32_t dice, std::initializer_list<Colour> colours) {
  // Wraps round, so any number will do as dice, even a plain loop counter. The list must not be
  // empty, or this divides by zero.
  return colours.begin()[dice % colours.size()];
}

void Sheet(const Sculptor& map, Colour colour) {
  map.Block(kHalfMap, kHalfMap, 0, 0, colour);
}

void Patch(const Sculptor& s, int halfX, int halfY, const Paint& paint) {
  s.Fill(
      {-halfX, -halfY, 0}, {halfX, halfY, 0}, [=](Cell c) { return OvalReach(c, halfX, halfY, 4) < 1; },
      paint);
}

void Plaza(const Sculptor& map, Colour paving, Colour otherPaving, Colour kerb) {
  // The kerb goes first and shows as a ring 2 cells wide around the paving.
  map.Cylinder(kPlazaRadius + 3, 0, 0, kerb);
  map.Cylinder(kPlazaRadius + 1, 0, 0, Checks(paving, otherPaving, {6, 6, 0}));
}

void Hill(const Sculptor& s, Cell extent, int steepness, const Paint& paint) {
  constexpr int kTerrace = 5;
  const auto inside = [=](Cell c) {
    // The cells of a terrace share the height of its foot, so they are all in or all out. Halfway
    // to the edge of a hill 20 high, a steepness of 1 gives 10 cells and 2 gives 15.
    const int level = (c.z - 1) / kTerrace * kTerrace;
    return level < extent.z * (1 - std::pow(OvalReach(c, extent.x, extent.y, 7), steepness));
  };
  s.Fill({-extent.x, -extent.y, 1}, extent, inside, paint);
}

void House(const Sculptor& s, Colour walls, Colour roof, Colour windows) {
  s.Block(4, 3, 1, 5, walls);
  // Half depths are 4, 3 and 1, so the lowest layer overhangs the walls by a cell as eaves.
  for (int step = 0; step < 3; ++step) s.Block(4, 4 - step * 3 / 2, 6 + step, 6 + step, roof);
  s.Box({2, 0, 9}, {3, 1, 10}, kBrick);
  s.Box({0, -3, 1}, {0, -3, 3}, kBark);
  for (const Sculptor& corner : s.Corners(2, 3)) corner.Box({0, 0, 3}, {1, 0, 4}, windows);
}

void TownHouse(const Sculptor& s, std::uint32_t dice) {
  House(s, Pick(dice, {kWhite, kCream, kYellow, kMint, kPink}),
        Pick(dice >> 8, {kRed, kCoral, kBlue, kOrange}), kBlue);
}

void RoundTree(const Sculptor& s, Colour leaves) {
  s.Block(0, 0, 1, 2, kWood);
  s.Block(2, 2, 3, 6, leaves);
  s.Block(1, 1, 7, 8, leaves);
}

void Fir(const Sculptor& s, int tiers, Colour needles, Colour tips) {
  for (int tier = 0; tier < tiers; ++tier) {
    const int half = tiers - 1 - tier;
    s.Block(half, half, 1 + 3 * tier, 3 + 3 * tier, half == 0 ? tips : needles);
  }
}

void Palm(const Sculptor& s, std::uint32_t dice) {
  const int top = 7 + static_cast<int>(dice % 3);
  s.Block(0, 0, 1, top, kWood);
  s.Block(1, 1, top + 1, top + 1, kLime);
  s.Block(4, 1, top, top, kGreen);
  s.Block(1, 4, top, top, kGreen);
}

void LittleCar(const Sculptor& s, Colour colour) {
  s.Block(2, 1, 1, 1, Stripes(colour, kInk, 2));
  s.Block(3, 1, 2, 2, colour);
  s.Box({-2, -1, 3}, {1, 1, 3}, kFrost);
  s.Box({-2, -1, 4}, {1, 1, 4}, colour);
}

void SailingBoat(const Sculptor& s, std::uint32_t dice) {
  s.Box({-9, -1, 0}, {5, 1, 0}, kFrost);
  s.Box({-4, -2, 1}, {3, 2, 2}, Pick(dice, {kRed, kYellow, kWhite, kOrange}));
  s.Box({4, -1, 1}, {5, 1, 2}, Pick(dice, {kRed, kYellow, kWhite, kOrange}));
  s.Block(3, 1, 2, 2, kTimber);
  s.Box({2, 0, 3}, {2, 0, 11}, kWood);
  // The sail's rear edge moves through x = -4, -3, -1 and 0 while its front stays at 1, next to
  // the mast.
  for (int step = 0; step < 4; ++step)
    s.Box({step * 3 / 2 - 4, 0, 4 + 2 * step}, {1, 0, 5 + 2 * step}, step == 1 ? kRed : kWhite);
}

void Stall(const Sculptor& s, Colour awning) {
  s.Block(2, 1, 1, 1, kWood);
  s.Block(2, 0, 2, 2, kTimber);
  s.Block(3, 2, 3, 3, Stripes(awning, kWhite, 2));
}

void Lamp(const Sculptor& s) {
  s.Block(0, 0, 1, 2, kSlate);
  s.Block(0, 0, 3, 3, kYellow);
}

}  // namespace Content
