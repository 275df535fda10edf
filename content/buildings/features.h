#pragma once

#include "content/voxels/sculptor.h"

/// The pieces that buildings share. Each stands on z = 0 of its frame; those that go in a wall take a frame
/// on the wall's skin, as `Sculptor::Walls` gives.
namespace Content {

/// Recessed glass in a proud frame, with a sill, and with glazing bars if it is wide enough.
void Window(const Sculptor& wall, int halfWidth, int height, Colour frame, Colour glass = kSky);
/// A round-topped recess in a proud surround: a window, a niche or a door.
void Portal(const Sculptor& wall, int halfWidth, int height, Colour surround, const Paint& filling);
/// A way right through a wall `depth` thick, edged with wedge stones at both ends.
void Archway(const Sculptor& wall, int halfWidth, int height, int depth, Colour stone, Colour otherStone);
/// A round plate centred on the frame: a porthole, a medal or a dial.
void Roundel(const Sculptor& wall, int radius, Colour rim, const Paint& face);
/// A swallow-tailed cloth that hangs down from the frame.
void Banner(const Sculptor& wall, int halfWidth, int length, Colour cloth, Colour emblem);

/// A pitched roof whose ridge runs along y, over gables in `wall`, with eaves two cells deep.
void GableRoof(const Sculptor& s, int halfX, int halfY, const Paint& tiles, const Paint& wall, Colour trim);
/// A pointed roof that flares at the eaves, with a gilded tip.
void Spire(const Sculptor& s, int radius, int height, const Paint& tiles, Plan plan = Plan::Round);
void OnionDome(const Sculptor& s, int radius, const Paint& paint);
void Column(const Sculptor& s, int radius, int height, const Paint& shaft, Colour ends);
/// Merlons around the edge of a flat roof.
void Battlements(const Sculptor& s, int halfX, int halfY, const Paint& paint);
void Railing(const Sculptor& s, int halfX, int halfY, Colour colour);
void RoundRailing(const Sculptor& s, int radius, Colour colour);
/// A square steel tower of cross-braced bays.
void Lattice(const Sculptor& s, int half, int bays, int bayHeight, Colour posts, Colour braces);
/// A pole whose pennant flies towards +x.
void Flag(const Sculptor& s, int height, Colour cloth);

}  // namespace Content
