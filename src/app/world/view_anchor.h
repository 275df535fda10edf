#pragma once

#include "core/prelude.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"

namespace Brokkel::App {

/// Keeps its object at one place of a camera's view, whatever the screen's shape.
class ViewAnchor final : public Component {
 public:
  /// `place` is a share of the screen's width and height, and a depth in units.
  ViewAnchor(Ref<Camera> camera, Vec3 place) : camera(camera), place(place) {}

 private:
  void OnCreate() override {
    Place();
    Screen::OnResize().Subscribe(*this, [this] { Place(); });
  }

  void Place() const { Object().SetPosition(camera->ScreenToWorld(place * Vec3(Screen::Size(), 1))); }

  Ref<Camera> camera;
  Vec3 place;
};

}  // namespace Brokkel::App
