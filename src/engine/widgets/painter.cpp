/*
 * Draws rounded boxes and text through the brush, laying each text out anew on every call.
 */
#include "engine/widgets/painter.h"

#include <algorithm>

#include "engine/widgets/shapes.h"
#include "engine/widgets/text/text_layout.h"

namespace Engine {

void Painter::RoundedRectangle(const Rect& rect, float radius, Color color) const {
  // Corners can't take more than half a side: a bar of 100 by 20 with radius 16 gets 10, which
  // makes its ends half circles.
  const float corner = std::min({radius, rect.size.x / 2, rect.size.y / 2});
  brush.Slices(rect, &Shapes::Disc(), color, Vec2(corner), Vec2(0.5f));
}

void Painter::Text(const Rect& rect, std::string_view text, const TextStyle& style) const {
  TextLayout::Of(text, style, rect).Paint(brush, style);
}

Vec2 Painter::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
  return TextLayout::Of(text, style, {Vec2(0), {maxWidth, kUnlimited}}).bounds.size;
}

}  // namespace Engine
