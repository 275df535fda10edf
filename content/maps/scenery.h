#pragma once

#include <functional>
#include <initializer_list>

#include "content/voxels/sculptor.h"

/// The pieces that maps share. Each takes a frame in the ground sheet, and stands on it from z = 1.
namespace Content {

/// Makes one of a kind of thing; `dice` is for choosing its size and colours.
using Piece = std::function<void(const Sculptor&, std::uint32_t dice)>;

struct Spread {
  Colour ground = kAir;  ///< Only where the sheet is this colour, and bare.
  int clearance = 3;     ///< Cells of such ground needed around the spot.
  int spacing = 12;      ///< Cells between tries.
  int percent = 50;      ///< Of the tries that are made.
  int nearest = 52;      ///< Cells from the map's middle.
};

/// Dots `piece` about the map, turned any way, wherever it fits.
void Scatter(const Sculptor& map, const Spread& spread, const Piece& piece);
Colour Pick(std::uint32_t dice, std::initializer_list<Colour> colours);

void Sheet(const Sculptor& map, Colour colour);
/// Paints an oval on the sheet, in coarse steps.
void Patch(const Sculptor& s, int halfX, int halfY, const Paint& paint);
void Plaza(const Sculptor& map, Colour paving, Colour otherPaving, Colour kerb);
/// Terraces on an oval. A `steepness` of 1 gives a peak, and 2 a round top.
void Hill(const Sculptor& s, Cell extent, int steepness, const Paint& paint);

/// Faces -y; 9 cells square with its eaves.
void House(const Sculptor& s, Colour walls, Colour roof, Colour windows);
/// A house in one of the towns' colour schemes.
void TownHouse(const Sculptor& s, std::uint32_t dice);
void RoundTree(const Sculptor& s, Colour leaves);
void Fir(const Sculptor& s, int tiers, Colour needles, Colour tips);
void Palm(const Sculptor& s, std::uint32_t dice);
/// Points along x.
void LittleCar(const Sculptor& s, Colour colour);
/// Points along x, with a wake behind it.
void SailingBoat(const Sculptor& s, std::uint32_t dice);
void Stall(const Sculptor& s, Colour awning);
void Lamp(const Sculptor& s);

}  // namespace Content
