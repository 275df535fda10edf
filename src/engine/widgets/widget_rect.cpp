/*
 * Keeps anchored rectangles in step down the scene tree. Each one stores the rectangle above it as
 * its frame, and whatever changes a rectangle's size or pivot must call Reframe to hand the new
 * one down.
 */
#include "engine/widgets/widget_rect.h"

namespace Engine {
namespace {

Rect FrameOf(const SceneObject& object) {
  return object.Parent() != nullptr ? WidgetRect::Around(*object.Parent()) : Rect();
}

}  // namespace

WidgetRect& WidgetRect::Of(SceneObject& object) {
  if (auto* existing = object.Find<WidgetRect>()) return *existing;
  auto& added = object.Add<WidgetRect>();
  // Only the frame is set; the object stays put, and its anchored position follows from where it
  // stands.
  added.frame = FrameOf(object);
  Reframe(object, added.LocalRect());
  return added;
}

Rect WidgetRect::Around(const SceneObject& object) {
  const auto* nearest = object.FindInParents<WidgetRect>();
  return nearest != nullptr ? nearest->LocalRect() : Rect();
}

void WidgetRect::Place(const Placement& placement) {
  anchorMin = placement.anchorMin;
  anchorMax = placement.anchorMax;
  pivot = placement.pivot;
  extraSize = placement.size;
  frame = FrameOf(Object());
  // Has to come after the anchors, pivot and frame, because the anchor point is worked out from
  // them.
  SetAnchoredPosition(placement.position);
  Reframe(Object(), LocalRect());
}

void WidgetRect::SetSize(Vec2 size) {
  // The inverse of Size(): 300 wide, stretched across a frame of 400, stores -100, so a frame of
  // 500 later makes it 400.
  extraSize = size - (anchorMax - anchorMin) * frame.size;
  Reframe(Object(), LocalRect());
}

void WidgetRect::SetAnchoredPosition(Vec2 position) {
  Object().SetLocalPosition({AnchorPoint() + position, Object().LocalPosition().z});
}

std::array<Vec3, 4> WidgetRect::WorldCorners() const {
  const Vec2 low = LocalRect().min;
  const Vec2 high = LocalRect().Max();
  const auto world = [this](float x, float y) { return Object().TransformPoint({x, y, 0}); };
  return {world(low.x, low.y), world(low.x, high.y), world(high.x, high.y), world(high.x, low.y)};
}

void WidgetRect::Reframe(const SceneObject& parent, const Rect& newFrame) {
  for (const auto& child : parent.Children()) {
    auto* rect = child->Find<WidgetRect>();
    if (rect != nullptr) {
      // Read before the frame changes, since it is derived from the old one and would otherwise
      // absorb the difference.
      const Vec2 anchored = rect->AnchoredPosition();
      rect->frame = newFrame;
      rect->SetAnchoredPosition(anchored);
    }
    Reframe(*child, rect != nullptr ? rect->LocalRect() : newFrame);
  }
}

SceneObject& AddWidget(SceneObject& parent, std::string name, const Placement& placement) {
  SceneObject& child = parent.AddChild(std::move(name));
  WidgetRect::Of(child).Place(placement);
  return child;
}

}  // namespace Engine
