#pragma once

#include "core/prelude.h"
#include "engine/graphics/screen.h"
#include "engine/widgets/canvas.h"

namespace Brokkel::Runtime::UI {

/// Decides whether the canvas on its object keeps the reference screen's width or its height.
class ScaleScreenController final : public Component {
 public:
  static constexpr float WIDTH_DEFAULT = 1080;
  static constexpr float HEIGHT_DEFAULT = 1920;

 private:
  /// Before whatever measures the canvas, at creation and after a resize.
  int ExecutionOrder() const override { return -2; }

  void OnCreate() override {
    ChooseMatch();
    Screen::OnResize().Subscribe(*this, [this] { ChooseMatch(); });
  }

  void ChooseMatch() const {
    constexpr float kReference = HEIGHT_DEFAULT / WIDTH_DEFAULT;
    const Vec2 size = Object().Get<WidgetRect>().Size();
    const float tallness = size.y / size.x;
    const float match = tallness > kReference ? 0 : 1;
    Object().Get<Canvas>().SetMatch(tallness == kReference ? 0.5f : match);
  }
};

}  // namespace Brokkel::Runtime::UI
