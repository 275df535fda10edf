/*
 * Paints a colour around another widget's rectangle as four flat strips and one sliced, soft-edged
 * middle, and lets the pointer through only inside that rectangle.
 */
#include "engine/widgets/hole_mask.h"

#include "engine/widgets/shapes.h"

namespace Engine {
namespace {

constexpr float kCorner = 80;   ///< Units, with the soft edge.
constexpr float kFeather = 28;  ///< Units outside the hole's rectangle over which the colour comes back.

}  // namespace

bool HoleMask::Covers(Vec3 worldPoint) const {
  return Graphic::Covers(worldPoint) && !(HasHole() && RectCovers(hole->Object(), worldPoint));
}

void HoleMask::Paint(const Brush& brush) const {
  const Rect whole = LocalRect();
  if (!HasHole()) {
    brush.Fill(whole, nullptr, GetColor());
    return;
  }
  const std::array<Vec3, 4> corners = hole->WorldCorners();
  // The feather pushes both corners outwards, so a hole 100 units wide gets a middle piece of 100
  // + 2 * 28 = 156.
  const Vec2 low = Vec2(Object().InverseTransformPoint(corners[0])) - kFeather;
  const Vec2 high = Vec2(Object().InverseTransformPoint(corners[2])) + kFeather;
  const auto fill = [&](Vec2 from, Vec2 to) { brush.Fill({from, to - from}, nullptr, GetColor()); };

  // Below and above go at full width, left and right only between them. With the hole well inside,
  // nothing overlaps, so a translucent colour isn't blended twice.
  fill(whole.min, {whole.Max().x, low.y});
  fill({whole.min.x, high.y}, whole.Max());
  fill({whole.min.x, low.y}, {low.x, high.y});
  fill({high.x, low.y}, {whole.Max().x, high.y});
  brush.Slices({low, high - low}, &Shapes::SoftHole(), GetColor(), Vec2(kCorner), Vec2(0.5f));
}

}  // namespace Engine
