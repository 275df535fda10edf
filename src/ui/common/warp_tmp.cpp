/*
 * Rebuilds the label's layout, then moves the corners of its characters along the curve.
 */
#include "ui/common/warp_tmp.h"

namespace Brokkel::Runtime::UI {

void WarpTMP::Wrap() {
  TextLayout& layout = Object().Get<Label>().Rebuild();
  // Bend divides by this width.
  if (layout.bounds.size.x <= 0) return;
  for (TextLayout::Character& character : layout.characters) Bend(character, layout.bounds);
}

void WarpTMP::Bend(TextLayout::Character& character, const Rect& bounds) const {
  constexpr float kSlopeStep = 0.0001f;
  const Vec2 pivot((character.corners[0].x + character.corners[2].x) / 2, character.baseline);
  const float along = (pivot.x - bounds.min.x) / bounds.size.x;
  const float lift = VertexCurve.Evaluate(along) * CurveScale;
  // The change in height over a tiny step stands in for the curve's slope.
  const float rise = VertexCurve.Evaluate(along + kSlopeStep) * CurveScale - lift;

  const Vec2 tangent = glm::normalize(Vec2(kSlopeStep * bounds.size.x, rise));
  // The columns are the tangent and its left normal, so a level curve turns nothing.
  const glm::mat2 turn(tangent, Vec2(-tangent.y, tangent.x));
  for (Vec2& corner : character.corners) corner = pivot + Vec2(0, lift) + turn * (corner - pivot);
}

}  // namespace Brokkel::Runtime::UI
