#pragma once

#include "core/prelude.h"
#include "engine/widgets/widget_rect.h"

namespace Brokkel::App {

/// Points of the rectangle above a widget, to measure from.
namespace Anchor {

inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};

}  // namespace Anchor

/// Centred so far from an anchor, y up: `At(Anchor::kTop, {0, -200}, {600, 120})`.
inline Placement At(Vec2 anchor, Vec2 offset, Vec2 size) {
  return Placement::At(anchor, offset, size);
}

/// Centred so far from the middle.
inline Placement At(Vec2 offset, Vec2 size) {
  return At(Anchor::kCentre, offset, size);
}

/// All of the rectangle above, less a margin all round.
inline Placement Inset(float margin = 0) {
  return Placement::Stretch(Vec2(margin), Vec2(margin));
}

inline Placement Inset(float left, float bottom, float right, float top) {
  return Placement::Stretch({left, bottom}, {right, top});
}

}  // namespace Brokkel::App
