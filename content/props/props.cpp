/*
 * Builds the guns, the rocket and the gift box from simple voxel shapes drawn through the sculptor
 * that the caller passes in. The helpers at the top draw shared parts around an origin of their
 * own, and a model places one by handing it a moved or turned sculptor. The order of calls
 * matters, because later shapes take over the cells of earlier ones, and air hollows a part out.
 * Parts join one cell outside the receiver: with half height 3 and its rear at y = -10, the grip
 * hangs from z = -4 and the stock starts at y = -11.
 */
#include "content/props/props.h"

namespace Content {
namespace {

/// A pistol grip and trigger that hang from z = 0.
void Grip(const Sculptor& s, Colour colour) {
  // Each block sits three cells lower and one further back, so the handle leans: z runs -2 to 0,
  // then -5 to -3, then -8 to -6, and the cap closes it at -9.
  for (int step = 0; step < 3; ++step) s.At(0, -step, -3 * step).Block(1, 2, -2, 0, colour);
  s.At(0, -2, -9).Block(2, 3, 0, 0, kInk);
  // The guard is an L that runs forward at z = -4 and up at y = 6, leaving the trigger at y = 4
  // free inside it.
  s.Box({0, 0, -4}, {0, 6, -4}, kInk);
  s.Box({0, 6, -4}, {0, 6, 0}, kInk);
  s.Box({0, 4, -2}, {0, 4, 0}, kGold);
}

/// A shoulder stock that reaches back from y = 0.
void Stock(const Sculptor& s, Colour colour) {
  // Each step starts three cells further back and two lower while the top stays at z = 2, so the
  // stock deepens from z = -1 to z = -5 before the butt plate.
  for (int step = 0; step < 3; ++step) s.Box({-2, -3 * step, -1 - 2 * step}, {2, -3 * step - 2, 2}, colour);
  s.Box({-2, -10, -6}, {2, -9, 3}, kInk);
}

/// A box along y with its long edges taken off.
void Receiver(const Sculptor& s, int halfWidth, int halfHeight, int rear, int front, const Paint& paint) {
  // Two overlapping boxes, the first wider and the second taller and longer. Half sizes 3 and 3
  // from y = -10 to 8 give x to 3 with z to 2, then x to 2 with z to 3. The first box is two cells
  // shorter, so front must be at least rear + 2 for it to have a layer.
  s.Box({-halfWidth, rear + 1, 1 - halfHeight}, {halfWidth, front - 1, halfHeight - 1}, paint);
  s.Box({1 - halfWidth, rear, -halfHeight}, {halfWidth - 1, front, halfHeight}, paint);
}

/// A flared, hollow mouth that ends at y = 0.
void Muzzle(const Sculptor& s, int radius, Colour colour) {
  const Sculptor axis = s.Lying();
  axis.Cylinder(radius - 1, -4, -4, colour);
  axis.Cylinder(radius, -3, 0, colour);
  // The dark disc must come after the solid cylinders and the air in front of it, so that the
  // one-cell-deep mouth shows a dark bottom. The radius must be at least 2, as this disc is 2
  // smaller.
  axis.Cylinder(radius - 2, -1, -1, kInk);
  axis.Cylinder(radius - 2, 0, 0, kAir);
}

// Two posts lift the tube, whose axis lies 3 above the origin. The lens is drawn after the wider
// ring at each end, so a rim of the body colour stays around it.
void Scope(const Sculptor& s, Colour body, Colour lens) {
  for (const int y : {-2, 2}) s.Box({0, y, 0}, {0, y, 2}, kInk);
  const Sculptor axis = s.Up(3).Lying();
  axis.Cylinder(1, -4, 4, body);
  for (const int end : {-5, 4}) {
    axis.Cylinder(2, end, end + 1, body);
    axis.Cylinder(1, end, end + 1, lens);
  }
}

void CarryHandle(const Sculptor& s, Colour colour) {
  s.Block(1, 5, 0, 4, colour);
  // The air is as wide as the handle and so opens a window right through, leaving the bar at z = 3
  // to 4 and a leg at either end.
  s.Block(1, 3, 0, 2, kAir);
}

/// A magazine whose axis runs across the gun.
void Drum(const Sculptor& s, int radius, int halfWidth, Colour rim, Colour face) {
  // The face stands one cell proud of the rim on both sides and the hub one more, so a half width
  // of 2 takes up x = -4 to 4 in all.
  const Sculptor axis = s.Turned(1).Lying();
  axis.Cylinder(radius, -halfWidth, halfWidth, rim);
  axis.Cylinder(radius - 2, -halfWidth - 1, halfWidth + 1, face);
  axis.Cylinder(1, -halfWidth - 2, halfWidth + 2, kInk);
}

/// A launch tube 40 long, with an exhaust bell behind and a loaded rocket's nose in front.
void RocketTube(const Sculptor& s, int radius, Colour body, Colour trim, Colour nose) {
  const Sculptor axis = s.Lying();
  axis.Cylinder(radius, -18, 16, body);
  for (const int y : {-12, 8}) axis.Cylinder(radius, y, y + 1, trim);
  // The half turn comes before the move, so 20 cells along the turned y axis land at y = -20, with
  // the flare facing backwards. The bell then covers y = -20 to -16 and overlaps the tube, which
  // starts at -18.
  Muzzle(s.Turned(2).At(0, 20, 0), radius + 1, trim);
  axis.Cylinder(radius + 1, 14, 17, trim);
  axis.Cylinder(radius - 1, 18, 19, kWhite);
  axis.Cone(radius - 1, 0.5, 20, 21 + radius, nose);
}

}  // namespace

void LightMachineGun(const Sculptor& s) {
  Receiver(s, 3, 3, -10, 8, kBlue);
  s.Box({-3, -7, 0}, {3, 4, 0}, kWhite);
  s.Box({-1, -8, 4}, {1, 5, 4}, kYellow);
  s.Box({-1, -8, 5}, {1, -7, 6}, Stripes(kAir, kInk, 1));
  Stock(s.At(0, -11, 0), kOrange);
  Grip(s.At(0, -6, -4), kOrange);
  s.Box({-1, 3, -11}, {1, 7, -4}, Bands(kYellow, 2, kGold, 1));
  s.Lying().Cylinder(2, 9, 15, Bands(kWhite, 2, kSlate, 1));
  s.Lying().Cylinder(1, 16, 19, kSlate);
  // The muzzle reaches back four cells from y = 22 to 18 and swallows the last two cells of the
  // barrel, so no gap shows.
  Muzzle(s.At(0, 22, 0), 2, kOrange);
  s.Box({0, 14, 3}, {0, 15, 5}, kOrange);
}

void DrumMachineGun(const Sculptor& s) {
  Receiver(s, 4, 4, -12, 7, kGreen);
  s.Box({-4, -9, 1}, {4, 4, 2}, kLime);
  Stock(s.At(0, -13, 0), kWood);
  Grip(s.At(0, -9, -5), kWood);
  Drum(s.At(0, 5, -9), 6, 2, kSlate, kYellow);
  Scope(s.At(0, -3, 5), kYellow, kSky);
  s.Lying().Cylinder(2, 8, 23, kSlate);
  // Cooling rings two cells thick start at y = 9, 12, 15 and 18, with one cell of bare barrel
  // between them.
  for (int y = 9; y < 20; y += 3) s.Lying().Cylinder(3, y, y + 1, kMist);
  Muzzle(s.At(0, 25, 0), 3, kYellow);
}

void TwinMachineGun(const Sculptor& s) {
  Receiver(s, 6, 5, -14, 6, kRed);
  s.Tinting().Box({-2, -14, -5}, {2, 6, 5}, Stripes(kRed, kWhite, 1));
  Stock(s.At(0, -15, 1), kSlate);
  Grip(s.At(0, -10, -6), kSlate);
  CarryHandle(s.At(0, -4, 6), kInk);
  s.Box({-5, -1, -14}, {5, 8, -6}, Bands(kSlate, 5, kGold, 2));
  // This plate continues from the receiver's front at y = 6 and carries both barrels, which start
  // at y = 10.
  Receiver(s, 7, 4, 7, 9, kInk);
  for (const Sculptor& half : s.Halves()) {
    half.Box({7, -10, -2}, {7, 2, 2}, Checks(kGold, kInk, {0, 2, 0}));
    const Sculptor barrel = half.At(4, 0, 0);
    barrel.Lying().Cylinder(2, 10, 24, Bands(kMist, 3, kSlate, 1));
    Muzzle(barrel.At(0, 27, 0), 3, kGold);
  }
}

void RotaryMachineGun(const Sculptor& s) {
  const Sculptor axis = s.Lying();
  Receiver(s, 7, 7, -21, 0, kViolet);
  s.Tinting().Box({-7, -18, -7}, {7, -17, 7}, kGold);
  axis.Cone(4, 6, -26, -22, kGold);
  axis.Cylinder(2, -27, -27, kMint);
  axis.Cylinder(8, -2, 3, Bands(kGold, 2, kOrange, 2));
  axis.Cylinder(2, 4, 25, kMint);
  for (const Sculptor& side : axis.Sides()) side.At(0, 5, 0).Cylinder(1, 4, 28, kMist);
  for (const Sculptor& corner : axis.Corners(4, 4)) corner.Box({-1, -1, 4}, {0, 0, 28}, kSlate);
  // The clamps come after the barrels so that they wrap them: the outer barrels reach 5 + 1 = 6
  // from the axis, inside the radius of 7.
  axis.Cylinder(7, 13, 14, kViolet);
  axis.Cylinder(7, 23, 25, kGold);
  CarryHandle(s.At(0, -9, 8), kGold);
  Grip(s.At(0, -17, -8), kInk);
  Drum(s.At(0, -2, -13), 7, 4, kViolet, kGold);
  for (const Sculptor& half : s.Halves()) {
    // The side pod is centred on x = 7 with a half width of 2, so its outer face lies at x = 9,
    // where the checks are painted.
    Receiver(half.At(7, 0, 1), 2, 3, -15, -4, kInk);
    half.Box({9, -13, 0}, {9, -6, 2}, Checks(kMint, kTeal, {0, 2, 0}));
  }
}

void TubeLauncher(const Sculptor& s) {
  RocketTube(s, 3, kGreen, kYellow, kRed);
  Grip(s.At(0, -3, -4), kWood);
  s.Box({-1, 9, -9}, {1, 11, -4}, kWood);
  // The sight's ring has its centre at z = 6 and a radius of 3, so its lowest cells rest on the
  // tube's top at z = 3.
  s.At(0, 4, 6).Lying().Ring(2, 3, 0, 0, kOrange);
}

void SharkLauncher(const Sculptor& s) {
  RocketTube(s, 5, kSky, kNavy, kOrange);
  s.Tinting().Box({-5, -10, -5}, {5, 13, -2}, kWhite);
  // The dorsal fin. The first condition slopes the front edge and the second sweeps the rear edge
  // back: at z = 5 it spans y = -5 to 5, at z = 11 only -7 to -3, and at z = 13 just -7 to -6.
  s.Fill(
      {-1, -8, 5}, {1, 5, 13},
      [](Cell c) { return c.z - 5 <= (5 - c.y) * 3 / 4 && c.y >= -5 - (c.z - 5) / 3; }, kNavy);
  for (const Sculptor& half : s.Halves()) {
    half.Tinting().Box({3, 3, -3}, {5, 13, -1}, kRed);
    // The teeth go over the top row of the red mouth, so this has to follow the line above.
    half.Tinting().Box({3, 3, -1}, {5, 13, -1}, Checks(kWhite, kRed, {0, 1, 0}));
    half.Box({4, 9, 2}, {5, 12, 4}, kWhite);
    half.Box({5, 11, 2}, {5, 12, 3}, kInk);
    // The side fin tapers outwards: it runs from y = -7 to 0 next to the tube and only to -6 at
    // the last step, where x is 8 to 9.
    for (int step = 0; step < 4; ++step) half.Box({5 + step, -7, -1}, {6 + step, -2 * step, -1}, kNavy);
  }
  Grip(s.At(0, -3, -6), kOrange);
  s.Box({-1, 9, -11}, {1, 11, -6}, kOrange);
}

void TwinLauncher(const Sculptor& s) {
  for (const Sculptor& half : s.Halves()) RocketTube(half.At(5, 0, 0), 4, kOrange, kSlate, kRed);
  // Drawn after the tubes so that it encloses their middles. Its half width of 10 just covers
  // tubes centred on x = 5 with radius 4.
  Receiver(s, 10, 6, -8, 5, kWhite);
  s.Tinting().Box({-10, -4, -6}, {10, 1, 6}, Checks(kYellow, kInk, {3, 3, 3}));
  Scope(s.At(0, -1, 7), kSlate, kMint);
  Grip(s.At(0, -5, -7), kSlate);
  s.Box({-1, 9, -12}, {1, 12, 0}, kSlate);
}

void QuadLauncher(const Sculptor& s) {
  for (const int x : {-5, 5})
    for (const int z : {-5, 5}) RocketTube(s.At(x, 0, z), 4, kInk, kGold, kRed);
  Receiver(s, 10, 10, -10, 11, kCrimson);
  for (const int y : {-10, 9}) Receiver(s, 11, 11, y, y + 2, kGold);
  s.Tinting().Box({-1, -7, 10}, {1, 8, 10}, kWhite);
  // The rim ends flush with the receiver's side at x = 10, so it shows as a white ring in the
  // wall, and the face and hub stand out from it.
  Drum(s, 5, 10, kWhite, kGold);
  Scope(s.At(0, 0, 11), kGold, kMint);
  Grip(s.At(0, -4, -11), kInk);
}

void Rocket(const Sculptor& s) {
  const Sculptor axis = s.Lying();
  // The fins start at the axis and the body is drawn over their inner cells. Here z runs along the
  // rocket, so the fins are widest at the tail.
  for (const Sculptor& side : axis.Sides()) {
    side.Box({0, 0, 0}, {4, 0, 2}, kRed);
    side.Box({0, 0, 3}, {3, 0, 4}, kRed);
  }
  axis.Cylinder(1, 0, 0, kGold);
  axis.Cylinder(2, 1, 9, Bands(kWhite, 8, kGold, 1));
  axis.Cone(2, 0, 10, 13, kRed);
}

void GiftBox(const Sculptor& s) {
  s.Block(6, 6, 0, 9, kRed);
  s.Block(7, 7, 9, 11, kCoral);
  for (const Sculptor& side : s.Sides()) {
    side.Tinting().Block(1, 7, 0, 11, kYellow);
    side.At(3, 0, 14).Lying().Ring(2, 2.5, -1, 1, kGold);
    side.Beam({6, 6, 12}, {8, 8, 25}, 1, kWhite);
  }
  s.Up(25).Dome(12, 0, 10, Wedges(kBlue, kWhite, 4));
  // Hollows the canopy. The cords end at x = 8, y = 8, about 11.3 from the centre and so outside
  // this radius of 9, which keeps them attached to the shell.
  s.Up(25).Dome(9, 0, 7, kAir);
  s.Ring(11, 12, 25, 25, kYellow);
  s.Cylinder(2, 35, 36, kYellow);
}

}  // namespace Content
