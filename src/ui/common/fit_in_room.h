#pragma once

#include <algorithm>

#include "core/prelude.h"
#include "engine/widgets/widget_rect.h"

namespace Brokkel::Runtime::UI {

/// Keeps a window inside the rectangle above it: as near the middle of the screen as that allows, and smaller
/// if it must be.
class FitInRoom final : public Component {
 private:
  void OnEnable() override { Fit(); }
  void OnLateUpdate() override { Fit(); }

  void Fit() const {
    const SceneObject& parent = *Object().Parent();
    const Rect room = WidgetRect::Around(parent);
    const Vec2 size = WidgetRect::Around(Object()).size;
    const float scale = std::min({1.0f, room.size.x / size.x, room.size.y / size.y});

    const float middleOfScreen = -parent.LocalPosition().y;
    Object().SetLocalScale(Vec3(scale));
    Object().SetLocalPosition({0, std::max(middleOfScreen, room.min.y + size.y * scale / 2), 0});
  }
};

}  // namespace Brokkel::Runtime::UI
