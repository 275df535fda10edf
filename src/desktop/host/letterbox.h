#pragma once

#include "engine/base/math.h"

namespace Desktop {

/// The part of a window that shows the game, in pixels from the bottom left.
struct Letterbox {
  /// The whole window if its shape is between 9:21 and 3:4, and otherwise its middle, between two bars.
  static Letterbox Inside(Engine::Int2 window) {
    const Engine::Int2 largest(window.y * 3 / 4, window.x * 21 / 9);
    const Engine::Int2 size = glm::max(glm::min(window, largest), 1);
    return {(window - size) / 2, size};
  }

  /// The density at which the view is 360 dp wide, as on most phones.
  float Dpi() const { return float(size.x) * 160 / 360; }

  bool Contains(Engine::Vec2 viewPoint) const { return Engine::Rect{{0, 0}, size}.Contains(viewPoint); }

  Engine::Int2 corner;
  Engine::Int2 size;
};

}  // namespace Desktop
