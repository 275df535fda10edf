#pragma once

#include "engine/base/math.h"
#include "engine/graphics/visual.h"
#include "engine/scene/layer.h"

namespace Engine {

/// Looks along its object's +z and fills the screen. Screen points are in pixels from the bottom left.
class Camera final : public Component {
 public:
  struct Settings {
    bool isMain =
        false;      ///< The main camera shows the sky, the haze and the shadows; the others draw over it.
    int order = 0;  ///< Higher numbers are drawn later, each with a fresh depth buffer.
    LayerMask layers = ~MaskOf(kUiLayer);
    bool orthographic = false;
    float fieldOfView = 60;      ///< Degrees from the bottom of the screen to its top.
    float orthographicSize = 5;  ///< Half the view's height, in units.
    float nearPlane = 0.3f;
    float farPlane = 1000;
  };

  explicit Camera(Settings settings) : settings(settings) {}

  /// The enabled main camera, or null.
  static Camera* Main();

  const Settings& GetSettings() const { return settings; }
  void SetFieldOfView(float degrees) { settings.fieldOfView = degrees; }
  void SetOrthographicSize(float halfHeight) { settings.orthographicSize = halfHeight; }

  /// Makes it draw this one visual, whatever the layers say.
  void SetSubject(Ref<Visual> visual) { subject = visual; }

  /// z is the depth in front of the camera, in units, both ways.
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screen) const;

  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 screen) const;

  Mat4 WorldToView() const;
  /// From view space, where z is forward, to OpenGL's clip space.
  Mat4 Projection() const;

  /// Adds everything that it sees.
  void Collect(DrawList& list) const;

 private:
  void OnEnable() override { Roster<Camera>::Join(*this); }
  void OnDisable() override { Roster<Camera>::Leave(*this); }

  /// Half the width and height of what it sees at a depth.
  Vec2 HalfView(float depth) const;

  Settings settings;
  Ref<Visual> subject;
};

}  // namespace Engine
