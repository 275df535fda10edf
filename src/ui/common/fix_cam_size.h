#pragma once

#include "core/prelude.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"

namespace Brokkel::Runtime::UI {

/// Sizes the orthographic camera on its object, once, to see as wide as it would on a landscape screen.
class FixCamSize final : public Component {
 public:
  static constexpr float DefaultWidth = 1920;
  static constexpr float DefaultHeight = 1080;

 private:
  void OnCreate() override {
    auto& cam = Object().Get<Camera>();
    const float defaultSize = cam.GetSettings().orthographicSize;
    cam.SetOrthographicSize(defaultSize * (DefaultWidth / DefaultHeight) *
                            (Screen::Size().y / Screen::Size().x));
  }
};

}  // namespace Brokkel::Runtime::UI
