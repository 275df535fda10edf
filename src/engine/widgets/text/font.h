#pragma once

#include <memory>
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
  float Advance(char32_t code);
  float CapHeight() const;

  Coverage Rasterise(char32_t code, int pixelsPerEm);
  /// The glyph grown by its outline and its shadow.
  Coverage RasteriseOutline(char32_t code, int pixelsPerEm);

 private:
  struct Face;

  std::unique_ptr<Face> face;
};

}  // namespace Engine
