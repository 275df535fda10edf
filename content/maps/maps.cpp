/*
 * Paints four themed maps from shared pieces and a few local ones. Each map function starts with a
 * ground sheet at z = 0, lays flat shapes over it, and then works through four turned copies of
 * one side's layout, using the quarter number to vary colours, sizes and what stands there. Later
 * paint replaces earlier paint, so the order of calls is part of the layout. Scatter runs last,
 * since it reads the sheet's colour and the layer above it to find free ground.
 */
#include "content/maps/maps.h"

#include "content/maps/scenery.h"

namespace Content {
namespace {

constexpr Colour kLawn{0x8ed653};
constexpr Colour kAsphalt{0x78839c};
// Scatter compares colours exactly, so open water must be painted in this very colour, and water
// in kShallows is closed to pieces that ask for kSea.
constexpr Colour kSea{0x2aa9e6};
constexpr Colour kShallows{0x55cdec};

void TownHouse(const Sculptor& s, std::uint32_t dice) {
  House(s, Pick(dice, {kWhite, kCream, kYellow, kMint, kPink}),
        Pick(dice >> 8, {kRed, kCoral, kBlue, kOrange}), kBlue);
}

// The strip runs from -56 to 45 and not to 56, so that four turned copies close a square ring:
// each fills one corner and stops where the next begins.
void Street(const Sculptor& side) {
  side.Box({-56, -56, 0}, {45, -46, 0}, kMist);
  side.Box({-5, -100, 0}, {5, -56, 0}, kMist);
}

// Expects a frame centred on the strip that Street laid, and leaves 2 cells of it showing on both
// sides of the asphalt. The centre line ends at 45, short of the corners, where the asphalt of the
// neighbouring sides would cover it. The crossing goes over that line, so it comes after it.
void Roadway(const Sculptor& side) {
  side.Block(54, 3, 0, 0, kAsphalt);
  side.Block(45, 0, 0, 0, Stripes(kWhite, kAsphalt, 4));
  side.Block(3, 3, 0, 0, Checks(kWhite, kAsphalt, {0, 1, 0}));
  side.Box({-3, -48, 0}, {3, -4, 0}, kAsphalt);
}

void Field(const Sculptor& s, Colour crop, Colour soil) {
  s.Block(14, 10, 0, 0, soil);
  // The kAir stripes leave gaps between the rows of crop, and the soil is a cell wider all round.
  s.Block(13, 9, 1, 1, Stripes(crop, kAir, 3));
}

void SailingBoat(const Sculptor& s, std::uint32_t dice) {
  s.Box({-9, -1, 0}, {5, 1, 0}, kFrost);
  s.Box({-4, -2, 1}, {3, 2, 2}, Pick(dice, {kRed, kYellow, kWhite, kOrange}));
  s.Box({4, -1, 1}, {5, 1, 2}, Pick(dice, {kRed, kYellow, kWhite, kOrange}));
  s.Block(3, 1, 2, 2, kTimber);
  s.Box({2, 0, 3}, {2, 0, 11}, kWood);
  for (int step = 0; step < 4; ++step)
    s.Box({step * 3 / 2 - 4, 0, 4 + 2 * step}, {1, 0, 5 + 2 * step}, step == 1 ? kRed : kWhite);
}

void CargoShip(const Sculptor& s, Colour hull) {
  const Paint sides = Bands(hull, 3, kWhite, 1);
  // The boxes share a stern at x = -17. They reach x = 14, 17 and 20 with half widths of 5, 3 and
  // 1, which tapers the bow.
  for (int step = 0; step < 3; ++step) s.Box({-17, step * 2 - 5, 1}, {14 + step * 3, 5 - step * 2, 3}, sides);
  s.Box({-15, -4, 4}, {-9, 4, 8}, Bands(kWhite, 7, kNavy, 1));
  s.Box({-13, -1, 9}, {-11, 1, 11}, kRed);
  for (int bay = 0; bay < 3; ++bay)
    for (const int y : {-4, 1})
      s.Box({bay * 7 - 7, y, 4}, {bay * 7 - 2, y + 3, 6},
            Pick(Hash({bay, y, 0}), {kOrange, kTeal, kYellow, kRed, kGreen}));
}

void Island(const Sculptor& s, int halfX, int halfY) {
  Patch(s, halfX + 5, halfY + 5, kShallows);
  Patch(s, halfX, halfY, kSand);
  Patch(s, halfX - 4, halfY - 4, kGrass);
}

void Cactus(const Sculptor& s, std::uint32_t dice) {
  // The trunk is 6 to 8 high, so even the shortest one is no lower than the tips of the arms at z
  // = 5 and 6.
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
  // Painting with kAir hollows the top layer and leaves a parapet one cell thick. The dome below
  // starts in this same layer, so it has to come later or its foot would be cut away.
  s.Block(3, 3, 6, 6, kAir);
  for (const Sculptor& wall : s.Walls(4)) wall.Block(1, 0, 2, 4, kNavy);
  s.Box({-3, -6, 5}, {3, -5, 5}, Pick(dice >> 4, {kRed, kTeal, kViolet}));
  for (int step = 0; step < 2; ++step)
    s.Block(2 - step, 2 - step, 6 + 2 * step, 7 + step, Pick(dice >> 8, {kTeal, kBlue, kGold}));
}

void Pyramid(const Sculptor& s, int steps) {
  for (int step = 0; step < steps; ++step) {
    // Half widths are odd and shrink by 2: 5 steps give 9, 7, 5, 3 and 1, each 3 high, so the
    // whole is 15 high. The top two steps are gold.
    const int half = 2 * (steps - step) - 1;
    s.Block(half, half, 1 + 3 * step, 3 + 3 * step,
            step >= steps - 2 ? kGold
            : step % 2 == 0   ? kSand
                              : kCream);
  }
}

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
  // A wagon is 11 cells long and set 12 apart, which leaves a gap of one. With the engine, the
  // train spans x = -41 to 5.
  for (int wagon = 1; wagon <= 3; ++wagon) {
    const Sculptor car = s.At(-12 * wagon, 0, 0);
    car.Block(5, 2, 1, 5, Bands(kInk, 2, Pick(wagon, {kOrange, kGreen, kBlue}), 4));
    // Windows replace one layer of the body. They stop a cell short of both ends, so the corners
    // keep the wagon's colour.
    car.Block(4, 2, 4, 4, kYellow);
    car.Block(5, 2, 6, 6, kWhite);
  }
}

// Gives snow above `snowLine` and on every fourth layer below it. The line is captured by value,
// because the paint is used after this function has returned.
Paint SnowCap(int snowLine) {
  return Paint([=](Cell c) { return c.z > snowLine || c.z % 4 == 0 ? kSnow : Colour{0x8fa3d4}; });
}

}  // namespace

void MeadowMap(const Sculptor& s) {
  Sheet(s, kGrass);
  s.Block(45, 45, 0, 0, Stripes(kLawn, kGrass, 6));
  // All four streets go down before any Roadway. A street fills a corner that the neighbouring
  // asphalt also crosses, so laying one later would bury part of that road.
  for (const Sculptor& side : s.Sides()) {
    Street(side);
    side.Box({-3, -45, 0}, {3, -26, 0}, kCream);
  }
  Plaza(s, kCream, kSand, kWhite);
  for (int quarter = 0; quarter < 4; ++quarter) {
    const Sculptor side = s.Turned(quarter);
    Roadway(side.At(0, -51, 0));
    for (const int x : {-44, -29, -14, 14, 29, 44}) TownHouse(side.At(x, 63, 0), Hash({x, quarter, 0}));
    for (const int x : {-24, 19})
      LittleCar(side.At(x + 3 * quarter, x < 0 ? -49 : -53, 0),
                Pick(Hash({x, quarter, 0}), {kRed, kYellow, kBlue, kOrange}));
    for (const Sculptor& half : side.Halves()) {
      half.Box({7, 43, 1}, {28, 44, 2}, kGreen);
      half.Box({9, 35, 1}, {18, 38, 1}, Checks(Pick(quarter, {kPink, kRed}), kYellow, {2, 0, 0}));
      Lamp(half.At(5, 32, 0));
    }
    RoundTree(side.At(37, 37, 0), kPink);
    Field(side.At(24, 86, 0), Pick(quarter, {kYellow, kLilac, kLime, kOrange}), kTimber);
    // Closes the road: its door is at y = 101, and the street ends at 100.
    House(side.At(0, 104, 0), kRed, kWhite, kWhite);
    Hill(side.At(101, 101, 0), {25, 25, 20 + quarter % 2 * 8}, 2, Bands(kLawn, 1, kGreen, 3));
    Hill(side.At(48, 116, 0), {30, 10, 12}, 2, Bands(kGrass, 1, kGreen, 3));
    if (quarter % 2 == 0) {
      Field(side.At(-24, 86, 0), kGold, kYellow);
    } else {
      Patch(side.At(-30, 90, 0), 22, 16, kSand);
      Patch(side.At(-30, 90, 0), 19, 13, kSky);
      SailingBoat(side.At(-28, 90, 0), quarter);
    }
  }
  // A fir of 4 tiers reaches 3 cells out, just what the default clearance checks, and is 12 high,
  // the most allowed within 105 cells. Hence .nearest must stay beyond 45, where the limit is 4.
  Scatter(s, {.ground = kGrass, .spacing = 11, .percent = 75, .nearest = 62},
          [](const Sculptor& spot, std::uint32_t dice) {
            // One in three is a fir. The leaves use higher bits of the dice, so their colour does
            // not follow from this test.
            if (dice % 3 == 0) return Fir(spot, 4, kPine, kPine);
            RoundTree(spot, Pick(dice >> 8, {kGreen, kGreen, kLime, kGreen, kGold, kPink}));
          });
}

void HarbourMap(const Sculptor& s) {
  Sheet(s, kSea);
  Patch(s, 60, 60, kShallows);
  Patch(s, 50, 50, kSand);
  s.Cylinder(38, 0, 0, kGrass, Plan::Octagon);
  for (int quarter = 0; quarter < 4; ++quarter) {
    const Sculptor side = s.Turned(quarter);
    side.Box({-3, 26, 0}, {3, 40, 0}, kMist);
    side.Box({-3, 41, 1}, {3, 72, 1}, Checks(kTimber, kOchre, {0, 2, 0}));
    side.Box({-13, 69, 1}, {13, 73, 1}, kTimber);
    for (const Sculptor& half : side.Halves()) {
      for (const int y : {46, 56, 66}) half.Box({4, y, 1}, {4, y, 3}, kBark);
      Lamp(half.At(5, 33, 0));
      Stall(half.At(15, 42, 0), Pick(quarter, {kRed, kBlue, kOrange, kTeal}));
    }
    Palm(side.At(36, 36, 0), quarter);
    // Turned to lie along the pier. The boat reaches 9 cells at most from its origin, so from y =
    // 59 it stays clear of the pier's head at 69.
    SailingBoat(side.At(11, 59, 0).Turned(1), quarter);

    Island(side.At(88, 88, 0), 33, 33);
    Hill(side.At(96, 96, 0), {17, 17, 16 + quarter % 2 * 8}, 2, Bands(kGrass, 1, kGreen, 3));
    for (const Cell at : {Cell(70, 80, 0), Cell(82, 68, 0), Cell(69, 95, 0)})
      TownHouse(side.At(at.x, at.y, 0), Hash({at.x, quarter, 0}));
    Island(side.At(-14, 107, 0), 32, 14);
    for (const int x : {-28, -14, 0}) TownHouse(side.At(x, 108, 0), Hash({x, quarter, 0}));
    if (quarter % 2 == 0) CargoShip(side.At(30, 82, 0), quarter == 0 ? kNavy : kCrimson);
  }
  // Comes after the paths, which start at y = 26, so that the kerb covers their inner ends.
  Plaza(s, kMist, kStone, kWhite);
  Scatter(s, {.ground = kGrass, .clearance = 1, .spacing = 9, .percent = 60, .nearest = 70}, Palm);
  Scatter(s, {.ground = kSea, .clearance = 8, .spacing = 15, .percent = 70}, SailingBoat);
  Scatter(s, {.ground = kSea, .clearance = 3, .spacing = 8, .percent = 80},
          [](const Sculptor& spot, std::uint32_t dice) {
            if (dice % 9 == 0) return spot.Block(1, 1, 1, 3, Bands(kWhite, 1, kRed, 1));
            // A wave recolours the sheet itself, so later tries nearby no longer find kSea there
            // and waves do not overlap.
            spot.Block(3, 0, 0, 0, dice % 2 == 0 ? kShallows : kFrost);
          });
}

void DesertMap(const Sculptor& s) {
  Sheet(s, kSand);
  s.Cylinder(44, 0, 0, kDune, Plan::Octagon);
  for (int quarter = 0; quarter < 4; ++quarter) {
    const Sculptor side = s.Turned(quarter);
    side.Box({-4, 26, 0}, {4, 104, 0}, kClay);
    // One cell narrower on both sides than the clay under it, which remains as an edging.
    side.Box({-3, 26, 0}, {3, 104, 0}, Checks(kCream, kWhite, {0, 4, 0}));
    for (const Sculptor& half : side.Halves()) {
      Stall(half.At(13, 37, 0), Pick(quarter, {kRed, kBlue, kViolet, kTeal}));
      for (const int y : {52, 68}) Palm(half.At(7, y, 0), y);
    }
    side.At(27, 27, 0).Block(4, 4, 1, 1, kWhite);
    side.At(27, 27, 0).Block(3, 3, 1, 1, kSky);
    for (const Cell at :
         {Cell(19, 58, 0), Cell(33, 54, 0), Cell(18, 75, 0), Cell(32, 71, 0), Cell(-17, 88, 0)})
      AdobeHouse(side.At(at.x, at.y, 0), Hash({at.x, quarter, 0}));

    const Sculptor oasis = side.At(-44, 64 + quarter % 2 * 6, 0);
    Patch(oasis, 25, 18, kLime);
    Patch(oasis, 17, 11, kShallows);
    Patch(oasis, 10, 6, kSea);
    Pyramid(side.At(0, 116, 0), 5);
    if (quarter % 2 == 0)
      Pyramid(side.At(100, 100, 0), 13);
    else
      Hill(side.At(101, 101, 0), {25, 25, 28}, 6, Bands(kOchre, 5, kClay, 3));
    Hill(side.At(46, 116, 0), {26, 10, 16}, 4, Bands(kOchre, 5, kClay, 3));
    Hill(side.At(-46, 114, 0), {28, 12, 8}, 2, kDune);
  }
  Plaza(s, kCoral, kClay, kTeal);
  // kLime is on the sheet only around the oases, which confines these palms to their banks.
  Scatter(s, {.ground = kLime, .clearance = 1, .spacing = 6, .percent = 75}, Palm);
  Scatter(s, {.ground = kSand, .clearance = 3, .spacing = 11, .percent = 70},
          [](const Sculptor& spot, std::uint32_t dice) {
            // Half the spots get a cactus and the others a dune; a separate bit puts a rock on
            // half of the dunes.
            if (dice >> 8 & 1) return Cactus(spot, dice);
            spot.Block(3, 2, 0, 0, kDune);
            if (dice >> 9 & 1) spot.Box({-1, -1, 1}, {1, 0, 2}, kClay);
          });
}

void SnowMap(const Sculptor& s) {
  Sheet(s, kSnow);
  s.Cylinder(40, 0, 0, kFrost, Plan::Octagon);
  s.Ring(48, 54, 0, 0, kStone, Plan::Square);
  for (const int rail : {49, 53}) s.Ring(rail, rail, 0, 0, kSlate, Plan::Square);
  for (int quarter = 0; quarter < 4; ++quarter) {
    const Sculptor side = s.Turned(quarter);
    // Sleepers fill y = 50 to 52, between the rails at 49 and 53, and stop before the corners of
    // the ring.
    for (int x = -44; x <= 44; x += 4) side.Box({x, 50, 0}, {x, 52, 0}, kWood);
    side.Box({-3, 26, 0}, {3, 47, 0}, kStone);
    side.Box({-3, 55, 0}, {3, 100, 0}, kFrost);
    for (const Sculptor& half : side.Halves()) {
      Stall(half.At(12, 36, 0), Pick(quarter, {kRed, kGreen}));
      Lamp(half.At(5, 32, 0));
    }
    Snowman(side.At(33, 41, 0));
    Fir(side.At(41, 33, 0), 4, kPine, kGold);
    for (const Cell at :
         {Cell(13, 64, 0), Cell(28, 66, 0), Cell(43, 63, 0), Cell(-13, 64, 0), Cell(13, 84, 0)}) {
      // The sum tells apart the two houses at x = 13, which would get the same colour from x
      // alone.
      const std::uint32_t dice = Hash({at.x + at.y, quarter, 0});
      House(side.At(at.x, at.y, 0), Pick(dice, {kRed, kWood, kBlue, kTeal, kOrange}), kWhite, kYellow);
    }
    const Sculptor lake = side.At(-40, 80, 0);
    Patch(lake, 24 - quarter % 2 * 8, 15, kIce);
    Patch(lake, 15 - quarter % 2 * 6, 8, kSky);
    Hill(side.At(101, 101, 0), {25, 25, 44}, 1, SnowCap(28));
    Hill(side.At(52, 113, 0), {24, 13, 32}, 1, SnowCap(20));
    Hill(side.At(-44, 114, 0), {28, 12, 24}, 1, SnowCap(16));
    if (quarter % 2 == 0) Train(side.At(24, 51, 0));
  }
  Plaza(s, kGrey, kStone, kWhite);
  Scatter(s, {.ground = kSnow, .spacing = 10, .percent = 80, .nearest = 64},
          [](const Sculptor& spot, std::uint32_t dice) {
            Fir(spot, 3 + static_cast<int>(dice % 2), Pick(dice >> 8, {kPine, kPine, kDeepTeal}), kWhite);
          });
}

}  // namespace Content
