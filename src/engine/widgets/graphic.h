#pragma once

#include "engine/widgets/brush.h"
#include "engine/widgets/widget_rect.h"

namespace Engine {

/// A component that the canvas above it draws in its object's rectangle. The pointer passes through it unless
/// it is made a ray target.
class Graphic : public Component {
 public:
  Color GetColor() const { return color; }

  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  /// A ray target catches the pointer even when it is transparent.
  bool IsRayTarget() const { return rayTarget; }
  void SetRayTarget(bool isTarget) { rayTarget = isTarget; }

  /// In the object's own space.
  Rect LocalRect() const { return WidgetRect::Around(Object()); }

  /// Whether the point lies on it, seen along z.
  virtual bool Covers(Vec3 worldPoint) const { return RectCovers(Object(), worldPoint); }

  /// Never called when drawing is off, so it must change nothing in the game.
  virtual void Paint(const Brush& brush) const = 0;

 protected:
  explicit Graphic(Color color, bool rayTarget = false) : color(color), rayTarget(rayTarget) {}

  static bool RectCovers(const SceneObject& object, Vec3 worldPoint) {
    const glm::mat2 axes(object.LocalToWorld());
    return glm::determinant(axes) != 0 &&
           WidgetRect::Around(object).Contains(glm::inverse(axes) * Vec2(worldPoint - object.Position()));
  }

 private:
  Color color;
  bool rayTarget;
};

}  // namespace Engine
