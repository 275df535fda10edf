#pragma once

#include "core/prelude.h"
#include "engine/widgets/curve.h"
#include "engine/widgets/label.h"

namespace Brokkel::Runtime::UI {

/// Bends the text of the label on its object along a curve.
class WarpTMP final : public Component {
 public:
  /// Lifts and turns each character. The bend lasts until the text changes.
  void Wrap();

  /// The lift in units, from 0 at the text's left end to 1 at its right.
  Curve VertexCurve{{0, 0}, {0.25f, 2}, {0.5f, 0}, {0.75f, 2}, {1, 0}};
  float CurveScale = 1;

  // Wrap ignores these two.
  float AngleMultiplier = 1;
  float SpeedMultiplier = 1;

 private:
  void Bend(TextLayout::Character& character, const Rect& bounds) const;
};

}  // namespace Brokkel::Runtime::UI
