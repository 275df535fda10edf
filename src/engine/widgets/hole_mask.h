#pragma once

#include "engine/widgets/graphic.h"

namespace Engine {

/// Covers its rectangle with a colour, except for a rounded, soft-edged hole where another widget's rectangle
/// is. It catches the pointer everywhere but in the hole. A hole without area is no hole.
class HoleMask final : public Graphic {
 public:
  HoleMask(Ref<WidgetRect> hole, Color color) : Graphic(color, true), hole(hole) {}

  bool Covers(Vec3 worldPoint) const override;
  void Paint(const Brush& brush) const override;

 private:
  bool HasHole() const { return hole && hole->Size().x > 0 && hole->Size().y > 0; }

  Ref<WidgetRect> hole;
};

}  // namespace Engine
