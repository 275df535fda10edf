/*
 * Breaks flat shapes into quads for a draw list. Fill, Slices and Sector work out corners and
 * texture coordinates, and Quad applies the tint and the transform to them all.
 */
#include "engine/widgets/brush.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Where a clock's hand leaves the unit square after a share of a turn.
Vec2 OnSquare(float turn) {
  const float angle = glm::radians(360 * turn);
  const Vec2 hand(std::sin(angle), std::cos(angle));
  // Dividing by the longer component stretches the hand to the square's edge. A share of 0 gives
  // (0.5, 1), 0.125 the corner (1, 1), and 0.25 gives (1, 0.5).
  return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

Corners CornersOf(const Rect& rect) {
  const Vec2 high = rect.Max();
  return {rect.min, Vec2(rect.min.x, high.y), high, Vec2(high.x, rect.min.y)};
}

Rect FitInside(const Rect& rect, const Texture& texture) {
  // For a 50 by 50 texture in a 200 by 100 rectangle the ratios are 4 and 2. The smaller one fits
  // both ways and gives 100 by 100.
  const Vec2 ratio = rect.size / Vec2(texture.Size());
  const Vec2 size = Vec2(texture.Size()) * std::min(ratio.x, ratio.y);
  return {rect.Centre() - size * 0.5f, size};
}

void Brush::Quad(const Corners& corners, const Corners& uv, const Texture* texture, Color color) const {
  const Color32 tint = color.WithAlpha(color.a * alpha).ToBytes();
  // Tested after the conversion, so a colour whose alpha comes to 0 as a byte adds no quad.
  if (tint.a == 0) return;
  DrawList::Quad quad;
  for (size_t i = 0; i < quad.size(); ++i) quad[i] = {toWorld * Vec4(corners[i], 0, 1), uv[i], tint};
  list->AddQuad(quad, texture);
}

void Brush::Fill(const Rect& rect, const Texture* texture, Color color, const Rect& uv) const {
  if (rect.size.x > 0 && rect.size.y > 0) Quad(CornersOf(rect), CornersOf(uv), texture, color);
}

void Brush::Slices(const Rect& rect, const Texture* texture, Color color, Vec2 border, Vec2 uvBorder) const {
  // Keeps opposite borders from overlapping. A border of 8 in a width of 10 becomes 5, which
  // leaves the middle column without width, and the loop skips it.
  border = glm::min(border, rect.size * 0.5f);
  // For a width of 100 from 0 and a border of 10, the lines are at 0, 10, 90 and 100.
  const std::array at{rect.min, rect.min + border, rect.Max() - border, rect.Max()};
  const std::array uv{Vec2(0), uvBorder, 1.0f - uvBorder, Vec2(1)};
  // Neighbours take their shared edge from the same numbers, or a seam would show between them.
  const auto cell = [](const std::array<Vec2, 4>& lines, int x, int y) -> Corners {
    return {Vec2(lines[x].x, lines[y].y), Vec2(lines[x].x, lines[y + 1].y),
            Vec2(lines[x + 1].x, lines[y + 1].y), Vec2(lines[x + 1].x, lines[y].y)};
  };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (at[x + 1].x > at[x].x && at[y + 1].y > at[y].y)
        Quad(cell(at, x, y), cell(uv, x, y), texture, color);
    }
  }
}

void Brush::Sector(const Rect& rect, const Texture* texture, Color color, float share) const {
  // One quad for each quarter begun: a share of 0 draws none, and one above 1 draws the whole.
  for (int quarter = 0; quarter < 4 && float(quarter) / 4 < share; ++quarter) {
    // The middle rim point of a full quarter is the square's corner. At a share of 0.3 the second
    // quarter has its points at 0.25, 0.3 and 0.3, so its quad narrows to a triangle.
    const auto rim = [&](int eighth) { return OnSquare(std::min(float(2 * quarter + eighth) / 8, share)); };
    const Corners uv{Vec2(0.5f), rim(0), rim(1), rim(2)};
    Corners corners;
    // The same points of the unit square serve as texture coordinates and, scaled to the
    // rectangle, as positions.
    std::ranges::transform(uv, corners.begin(), [&](Vec2 point) { return rect.min + rect.size * point; });
    Quad(corners, uv, texture, color);
  }
}

}  // namespace Engine
