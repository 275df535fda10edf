#pragma once

#include "core/prelude.h"
#include "engine/scene/object_tweens.h"

namespace Brokkel::Runtime::UI {

/// Grows and shrinks its object, on game time, from the moment it is enabled.
class IconScale final : public Component {
 public:
  struct Settings {
    int loop = 0;            ///< Cycles, as Tween::SetLoops counts them.
    float timeScale = 0.5f;  ///< Seconds of one cycle.
    Ease ease = kDefaultEase;
    Vec3 beginScale{0};
    Vec3 endScale{1};
  };

  IconScale() = default;
  explicit IconScale(Settings settings) : settings(settings) {}

 private:
  void OnEnable() override {
    Object().SetLocalScale(settings.beginScale);
    TweenScale(Object(), settings.endScale, settings.timeScale)
        .SetEase(settings.ease)
        .SetLoops(settings.loop, LoopType::Yoyo);
  }

  void OnDisable() override { Tweens::Kill(Object()); }

  Settings settings;
};

}  // namespace Brokkel::Runtime::UI
