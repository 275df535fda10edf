#pragma once

#include <string_view>

#include "engine/widgets/brush.h"
#include "engine/widgets/text/text_style.h"

namespace Engine {

/// Immediate-mode drawing, in screen pixels from the bottom left. It needs no scene, so it also works while
/// the application is paused. Each call paints over those before it.
class Painter {
 public:
  explicit Painter(DrawList& list) : brush{.list = &list} {}

  void Rectangle(const Rect& rect, Color color) const { brush.Fill(rect, nullptr, color); }
  void RoundedRectangle(const Rect& rect, float radius, Color color) const;

  /// Stretched to the rectangle; see FitInside. The texture must outlast the draw list.
  void Picture(const Rect& rect, const Texture& texture, Color tint = kWhite) const {
    brush.Fill(rect, &texture, tint);
  }

  /// The style's size is in pixels.
  void Text(const Rect& rect, std::string_view text, const TextStyle& style) const;

  /// The room that a text takes when it may be so wide.
  static Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth = kUnlimited);

 private:
  static constexpr float kUnlimited = 1e5f;

  Brush brush;
};

}  // namespace Engine
