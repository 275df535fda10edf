/*
 * Serialises a grid as nested chunks, built from the inside out as strings. Visiting the voxels
 * also fills the palette through SlotOf, so the colour table has to be written afterwards. A MAIN
 * chunk without content of its own wraps the rest.
 */
#include "content/voxels/vox_file.h"

#include <algorithm>
#include <stdexcept>

namespace Content {
namespace {

constexpr int kVersion = 150;
constexpr int kLongestSide = 256;
constexpr std::size_t kPaletteSlots = 256;

std::string Bytes(std::size_t a, std::size_t b, std::size_t c, std::size_t d) {
  return {static_cast<char>(a), static_cast<char>(b), static_cast<char>(c), static_cast<char>(d)};
}

std::string Word(std::size_t value) {
  // Least significant byte first; the casts in Bytes drop the higher bits, so no masks are needed.
  return Bytes(value, value >> 8, value >> 16, value >> 24);
}

std::string Chunk(const char* id, const std::string& content, const std::string& children = "") {
  return id + Word(content.size()) + Word(children.size()) + content + children;
}

/// Counted from 1, as the format has it. A new colour joins the palette.
std::size_t SlotOf(Colour colour, std::vector<Colour>& palette) {
  // A colour not found yields palette.size() + 1, the slot it is about to take.
  const std::size_t slot = std::ranges::find(palette, colour) - palette.begin() + 1;
  if (slot == kPaletteSlots) throw std::length_error("a .vox model has at most 255 colours");
  if (slot > palette.size()) palette.push_back(colour);
  return slot;
}

}  // namespace

std::string EncodeVox(const Grid& grid) {
  const Cell size = grid.Size();
  // A side of 256 still fits, since its highest coordinate, 255, fills one byte.
  if (std::max({size.x, size.y, size.z}) > kLongestSide)
    throw std::length_error("a .vox model has at most 256 cells a side");

  std::vector<Colour> palette;
  std::string voxels = Word(grid.SolidCount());
  grid.ForEachSolid([&](Cell c) { voxels += Bytes(c.x, c.y, c.z, SlotOf(grid.At(c), palette)); });

  // Pads the table to its fixed length with zeros; entry 0 belongs to slot 1.
  palette.resize(kPaletteSlots);
  std::string rgba;
  for (const Colour colour : palette) {
    const auto rgb = static_cast<std::size_t>(colour);
    rgba += Bytes(rgb >> 16, rgb >> 8, rgb, 255);
  }

  const std::string model = Chunk("SIZE", Word(size.x) + Word(size.y) + Word(size.z)) + Chunk("XYZI", voxels);
  return "VOX " + Word(kVersion) + Chunk("MAIN", "", model + Chunk("RGBA", rgba));
}

}  // namespace Content
