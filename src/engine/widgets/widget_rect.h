#pragma once

#include <array>
#include <string>

#include "engine/scene/scene_object.h"

namespace Engine {

/// Where a widget goes in the rectangle above it. Anchors and the pivot are shares of a rectangle from its
/// bottom left; the rest is in canvas units.
struct Placement {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};  ///< The point of the widget that is its object's origin.
  Vec2 position{0};  ///< Of the pivot, from the anchors.
  Vec2 size{100};    ///< Added to the span between the anchors.

  /// A fixed size, with its centre so far from one anchor.
  static Placement At(Vec2 anchor, Vec2 position, Vec2 size) {
    return {anchor, anchor, Vec2(0.5f), position, size};
  }

  /// All of the rectangle above, less a margin at the left and bottom and one at the right and top.
  static Placement Stretch(Vec2 lowMargin = Vec2(0), Vec2 highMargin = Vec2(0)) {
    return {Vec2(0), Vec2(1), Vec2(0.5f), (lowMargin - highMargin) * 0.5f, -lowMargin - highMargin};
  }
};

/// Gives an object a rectangle, anchored in the nearest one above it. The object's own pose says where it is,
/// so local, world and anchored positions can be mixed freely. Every change takes effect at once, active or
/// not.
class WidgetRect final : public Component {
 public:
  /// The object's rectangle. One that has none is given one, where it stands.
  static WidgetRect& Of(SceneObject& object);

  /// The rectangle of `object` in its own space. A plain object borrows the nearest one above it.
  static Rect Around(const SceneObject& object);

  /// Also needed after the object has moved to a parent of another size.
  void Place(const Placement& placement);

  /// In the object's own space.
  Rect LocalRect() const { return {-pivot * Size(), Size()}; }

  Vec2 Size() const { return extraSize + (anchorMax - anchorMin) * frame.size; }
  void SetSize(Vec2 size);

  Vec2 AnchoredPosition() const { return Vec2(Object().LocalPosition()) - AnchorPoint(); }
  void SetAnchoredPosition(Vec2 position);

  /// Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;

 private:
  Vec2 AnchorPoint() const { return frame.min + frame.size * glm::mix(anchorMin, anchorMax, pivot); }
  static void Reframe(const SceneObject& parent, const Rect& newFrame);

  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 extraSize{100};
  Rect frame;  ///< The rectangle that the anchors refer to.
};

/// A new child with a rectangle.
SceneObject& AddWidget(SceneObject& parent, std::string name,
                       const Placement& placement = Placement::Stretch());

}  // namespace Engine
