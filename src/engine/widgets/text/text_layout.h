#pragma once

#include <string_view>
#include <vector>

#include "engine/widgets/brush.h"
#include "engine/widgets/text/rich_text.h"
#include "engine/widgets/text/text_style.h"

namespace Engine {

/// A text set in a rectangle, in that rectangle's space.
struct TextLayout {
  /// A visible character. Its glyph follows its corners, wherever they are moved.
  struct Character {
    Letter letter;
    Typeface typeface;
    Corners
        corners;  ///< Of a cell that stands on the baseline, as wide as the glyph's advance and one em high.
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
