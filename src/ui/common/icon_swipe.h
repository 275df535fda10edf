#pragma once

#include "core/prelude.h"
#include "engine/scene/object_tweens.h"

namespace Brokkel::Runtime::UI {

/// Sweeps its object over and over from where it was built to the mirror image of that place.
class IconSwipe final : public Component {
 private:
  static constexpr float kSweepSeconds = 1;

  void OnCreate() override { defaultPos = Object().LocalPosition(); }

  void OnEnable() override {
    Object().SetLocalPosition(defaultPos);
    TweenLocalX(Object(), -defaultPos.x, kSweepSeconds).SetLoops(Tween::kForever);
  }

  void OnDisable() override { Tweens::Kill(Object()); }

  Vec3 defaultPos{0};
};

}  // namespace Brokkel::Runtime::UI
