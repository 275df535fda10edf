#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/widgets/text/text_style.h"

namespace Engine {

/// How much of each pixel a shape covers, row by row from the bottom left.
struct Coverage {
  Int2 origin{0};  ///< Of the bottom left pixel, from the pen.
  Int2 size{0};
  std::vector<uint8_t> values;
};

/// A glyph placed by shaping. Lengths are in ems.
struct ShapedGlyph {
  uint32_t index = 0;    ///< Among the typeface's glyphs, not a character code.
  uint32_t cluster = 0;  ///< The first of the run's characters that it shows; a ligature shows several.
  float advance = 0;     ///< With the kerning against the next glyph.
  Vec2 offset{0};        ///< Of the glyph from the pen.
};

/// The outlines of one typeface. Lengths are in ems. Main thread only.
class Font {
 public:
  static constexpr float kOutlineWidth = 0.085f;
  static constexpr float kShadowDrop = 0.06f;

  /// Loaded on first use. Throws DataError if its file is no font.
  static Font& Of(Typeface typeface);

  explicit Font(Typeface typeface);
  ~Font();

  bool Has(char32_t code) const;
  float CapHeight() const;

  /// Sets a run of characters of one style in a line, left to right, with the typeface's kerning and
  /// ligatures. The result is kept, so that a text laid out again and again is shaped once.
  std::vector<ShapedGlyph> Shape(std::u32string_view run);

  Coverage Rasterise(uint32_t glyph, int pixelsPerEm);
  /// The glyph grown by its outline and its shadow.
  Coverage RasteriseOutline(uint32_t glyph, int pixelsPerEm);

 private:
  struct Face;

  std::unique_ptr<Face> face;
};

}  // namespace Engine
