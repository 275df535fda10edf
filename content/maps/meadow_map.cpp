/*
 * Builds a village around a striped lawn. The streets and paths go down first, then the plaza,
 * then four turned copies of one side with its road, houses, gardens and fields, where odd
 * quarters get a pond in place of a second field. Trees are scattered last, on grass that is still
 * bare.
 */
#include "content/maps/maps.h"
#include "content/maps/scenery.h"

namespace Content {
namespace {

void Street(const Sculptor& side) {
  side.Box({-56, -56, 0}, {45, -46, 0}, kMist);
  side.Box({-5, -100, 0}, {5, -56, 0}, kMist);
}

void Roadway(const Sculptor& side) {
  side.Block(54, 3, 0, 0, kAsphalt);
  side.Block(45, 0, 0, 0, Stripes(kWhite, kAsphalt, 4));
  side.Block(3, 3, 0, 0, Checks(kWhite, kAsphalt, {0, 1, 0}));
  side.Box({-3, -48, 0}, {3, -4, 0}, kAsphalt);
}

// The trunk ends at z = 5, inside the ball of leaves, which spans z = 4 to 10. At that height the
// tree must stand more than 45 cells from the map's middle.
void CherryTree(const Sculptor& s) {
  s.Cylinder(3, 0, 0, kGreen);
  s.Block(0, 0, 1, 5, kWood);
  s.Up(7).Ball(3, kPink);
  for (const Sculptor& side : s.Sides()) side.Box({1, 3, 7}, {1, 3, 7}, kWhite);
}

void Field(const Sculptor& s, Colour crop, Colour soil) {
  s.Block(14, 10, 0, 0, soil);
  s.Block(13, 9, 1, 1, Stripes(crop, kAir, 3));
}

}  // namespace

void MeadowMap(const Sculptor& s) {
  Sheet(s, kGrass);
  s.Block(45, 45, 0, 0, Stripes(kLawn, kGrass, 6));
  for (const Sculptor& side : s.Sides()) {
    Street(side);
    side.Box({-3, -45, 0}, {3, -26, 0}, kCream);
  }
  Plaza(s, kCream, kSand, kWhite);
  for (int quarter = 0; quarter < 4; ++quarter) {
    const Sculptor side = s.Turned(quarter);
    Roadway(side.At(0, -51, 0));
    for (const int x : {-42, -28, -14, 14, 32}) TownHouse(side.At(x, 63, 0), Hash({x, quarter, 0}));
    // The centre line is at y = -51, so a car 3 wide fits either lane without touching it. The
    // quarter shifts the cars by 3 cells, for example from x = -24 to -15 in the last one.
    for (const int x : {-24, 19})
      LittleCar(side.At(x + 3 * quarter, x < 0 ? -49 : -53, 0),
                Pick(Hash({x, quarter, 0}), {kRed, kYellow, kBlue, kOrange}));
    for (const Sculptor& half : side.Halves()) {
      half.Box({7, 43, 1}, {28, 44, 2}, kGreen);
      half.Box({9, 35, 1}, {18, 38, 1}, Checks(Pick(quarter, {kPink, kRed}), kYellow, {2, 0, 0}));
      Lamp(half.At(5, 32, 0));
    }
    CherryTree(side.At(38, 38, 0));
    Field(side.At(24, 86, 0), Pick(quarter, {kYellow, kLilac, kLime, kOrange}), kTimber);
    House(side.At(0, 104, 0), kRed, kWhite, kWhite);
    Hill(side.At(101, 101, 0), {25, 25, 20 + quarter % 2 * 8}, 2, Bands(kLawn, 6, kGreen, 5));
    Hill(side.At(48, 116, 0), {30, 10, 12}, 2, kGreen);
    if (quarter % 2 == 0) {
      Field(side.At(-24, 86, 0), kGold, kYellow);
    } else {
      Patch(side.At(-30, 90, 0), 22, 16, kSand);
      Patch(side.At(-30, 90, 0), 19, 13, kSky);
      SailingBoat(side.At(-28, 90, 0), quarter);
    }
  }
  // The lawn has kGrass stripes as well, so .nearest is needed to keep trees off it.
  Scatter(s, {.ground = kGrass, .spacing = 11, .percent = 55, .nearest = 62},
          [](const Sculptor& spot, std::uint32_t dice) {
            if (dice % 3 == 0) return Fir(spot, 3, kPine, kPine);
            RoundTree(spot, Pick(dice >> 8, {kGreen, kGreen, kLime, kGreen, kGold, kPink}));
          });
}

}  // namespace Content
