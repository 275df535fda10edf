#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/environment.h"

namespace Engine::Render {

/// What all the shaders know of the camera and the light. Mirrors the block in common.glsl.
struct View {
  /// Under the environment's sun, and in its haze.
  static View OfWorld(const Camera& camera, const Environment::Settings& environment);
  /// Lit from over the viewer's shoulder, so that what is held up to the camera always looks the same.
  static View OfCloseUp(const Camera& camera);
  /// One unit is one pixel.
  static View OfScreen(Vec2 size);

  Mat4 worldToClip{1};
  Mat4 worldToShadow{1};
  Vec4 eye{0};
  Vec4 forward{0};
  Vec4 right{0};
  Vec4 up{0};
  Vec4 hazePlane{0};
  Vec4 toSun{0};
  Color sun;
  Color fill;
  Color haze;
  Color zenith;
};

/// False only if the box lies wholly outside what is drawn.
bool MayBeSeen(const Bounds& box, const Mat4& localToClip);

}  // namespace Engine::Render
