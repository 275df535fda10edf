/*
 * Turns glyph outlines into textured sprites on demand and remembers them. Find looks the key up;
 * on a miss the Font rasterises the glyph, Reserve finds a spot on the last page, and Pack writes
 * the coverage there as the alpha of white pixels. Sprites point to their page and callers get
 * references into the map, so neither container may move its elements as it grows.
 */
#include "engine/widgets/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr int kPageSide = 512;  ///< Small, because a new glyph sends its whole page to the renderer again.
constexpr int kPadding = 3;     ///< Keeps neighbours out of the first mipmaps.
constexpr float kSizesPerOctave = 4;
constexpr float kSmallestRaster = 8;
constexpr float kLargestRaster = 256;

}  // namespace

// Rounds up to the next quarter octave. For 50 pixels, log2 is 5.64, which goes up to 5.75 and
// gives 54. The clamp leaves 21 possible sizes, from 8 to 256.
int GlyphAtlas::RasterSizeFor(float pixelsPerEm) {
  const float octaves = std::log2(std::clamp(pixelsPerEm, kSmallestRaster, kLargestRaster));
  return int(std::lround(std::exp2(std::ceil(octaves * kSizesPerOctave) / kSizesPerOctave)));
}

const GlyphAtlas::Sprite& GlyphAtlas::Find(const Key& key) {
  if (const auto known = sprites.find(key); known != sprites.end()) return known->second;
  Font& font = Font::Of(key.typeface);
  const Coverage coverage = key.outline ? font.RasteriseOutline(key.glyph, key.pixelsPerEm)
                                        : font.Rasterise(key.glyph, key.pixelsPerEm);
  return sprites[key] = Pack(coverage, key.pixelsPerEm);
}

GlyphAtlas::Sprite GlyphAtlas::Pack(const Coverage& coverage, int pixelsPerEm) {
  const Int2 cell = coverage.size + 2 * kPadding;
  // A blank glyph or one too large for a page gets an empty sprite, which Find keeps too, so it
  // isn't rasterised again.
  if (coverage.values.empty() || cell.x > kPageSide || cell.y > kPageSide) return {};

  const Int2 corner = Reserve(cell) + kPadding;
  const std::span<Color32> pixels = pages.back().EditPixels();
  for (int y = 0; y < coverage.size.y; ++y) {
    for (int x = 0; x < coverage.size.x; ++x) {
      pixels[(corner.y + y) * kPageSide + corner.x + x] = {255, 255, 255,
                                                           coverage.values[y * coverage.size.x + x]};
    }
  }

  // One clear texel all round lets the edge fade out under filtering.
  const auto withMargin = [&](Int2 min, int unit) {
    return Rect{Vec2(min - 1) / float(unit), Vec2(coverage.size + 2) / float(unit)};
  };
  return {&pages.back(), withMargin(corner, kPageSide), withMargin(coverage.origin, pixelsPerEm)};
}

Int2 GlyphAtlas::Reserve(Int2 size) {
  // The exchange moves the cursor up by the full shelf's height and starts the next shelf at
  // height zero.
  if (cursor.x + size.x > kPageSide) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
  if (pages.empty() || cursor.y + size.y > kPageSide) {
    pages.emplace_back(Int2(kPageSide));
    cursor = Int2(0);
    shelfHeight = 0;
  }
  const Int2 corner = cursor;
  cursor.x += size.x;
  shelfHeight = std::max(shelfHeight, size.y);
  return corner;
}

}  // namespace Engine
