#pragma once

#include <string_view>
#include <vector>

#include "engine/widgets/brush.h"
#include "engine/widgets/text/rich_text.h"
#include "engine/widgets/text/text_style.h"

namespace Engine {

/// A text set in a rectangle, in that rectangle's space.
struct TextLayout {
  /// A visible glyph, which follows its corners wherever they are moved. Mostly it shows one letter, but a
  /// ligature shows several, and a letter may take more than one glyph.
  struct Character {
    Letter letter;       ///< The first that the glyph shows.
    size_t letterIndex;  ///< Of `letter` among the text's letters, tags left out.
    uint32_t glyph;      ///< Among the typeface's glyphs.
    Typeface typeface;
    Corners corners;  ///< Of a cell as wide as the glyph's advance and one em high, on the baseline unless
                      ///< the typeface moves the glyph off it.
    float baseline;
  };

  static TextLayout Of(std::string_view text, const TextStyle& style, const Rect& rect);

  /// Takes the colours from `style`.
  void Paint(const Brush& brush, const TextStyle& style) const;

  std::vector<Character> characters;
  Rect bounds;     ///< Of all its lines.
  float size = 0;  ///< Units to the em, after any shrinking.
  Vec2 end{0};     ///< Where the pen stands after the last character.
};

}  // namespace Engine
