/*
 * Builds paints as small functions from a cell to a colour, so a pattern stores no cells and also
 * works at negative coordinates. In Bands, Checks and Masonry, BlockOf finds the block a
 * coordinate falls in, and a remainder, parity or hash then picks the colour.
 */
#include "content/voxels/paint.h"

#include <cmath>
#include <numbers>

namespace Content {
namespace {

/// Rounds down, so that patterns don't stutter at zero.
int BlockOf(int position, int size) {
  // A size of 0 puts the whole axis in block 0. With size 6, position -1 gives -6 / 6 = -1, where
  // plain division would give 0.
  if (size == 0) return 0;
  return (position >= 0 ? position : position - size + 1) / size;
}

}  // namespace

std::uint32_t Hash(Cell cell) {
  std::uint32_t bits = 0x9e3779b9u;
  for (const int part : {cell.x, cell.y, cell.z}) {
    bits = (bits ^ static_cast<std::uint32_t>(part)) * 0x85ebca6bu;
    bits = (bits ^ (bits >> 15)) * 0xc2b2ae35u;
    bits ^= bits >> 13;
  }
  return bits;
}

Paint Bands(Colour first, int firstRows, Colour second, int secondRows) {
  const int period = firstRows + secondRows;
  return Paint([=](Cell c) { return c.z - BlockOf(c.z, period) * period < firstRows ? first : second; });
}

Paint Checks(Colour first, Colour second, Cell block) {
  return Paint([=](Cell c) {
    return (BlockOf(c.x, block.x) + BlockOf(c.y, block.y) + BlockOf(c.z, block.z)) % 2 == 0 ? first : second;
  });
}

Paint Stripes(Colour first, Colour second, int width) {
  // Adding half a width centres the first stripe: width 5 covers x from -2 to 2.
  return Paint([=](Cell c) { return (std::abs(c.x) + width / 2) / width % 2 == 0 ? first : second; });
}

Paint Wedges(Colour first, Colour second, int pairs) {
  return Paint([=](Cell c) {
    const double wedge = std::atan2(c.y, c.x) / std::numbers::pi * pairs;
    // A hair past the half, so that cells exactly on a seam don't depend on the maths library's rounding.
    return static_cast<int>(std::floor(wedge + 0.500001)) % 2 == 0 ? first : second;
  });
}

Paint Masonry(Colour wall, Colour stone) {
  return Paint([=](Cell c) {
    const int course = BlockOf(c.z, 3);
    // Odd courses shift by half of a six-cell stone, so that upright joints don't line up.
    const int stagger = course % 2 * 3;
    return Hash({BlockOf(c.x + stagger, 6), BlockOf(c.y + stagger, 6), course}) % 5 == 0 ? stone : wall;
  });
}

}  // namespace Content
