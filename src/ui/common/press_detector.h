#pragma once

#include "core/prelude.h"
#include "engine/timing/ease.h"
#include "engine/widgets/pointer.h"

namespace Brokkel::Runtime::UI {

/// Squashes a widget while a finger is on it and lets it spring back, in real time.
class PressDetector final : public PointerHandler {
 public:
  enum class ScaleType { Normal, Sweet };

  struct Settings {
    float timeScaleDown = 0.1f;  ///< Seconds.
    float timeScaleUp = 1;       ///< Seconds.
    ScaleType scaleType = ScaleType::Sweet;
  };

  PressDetector() = default;
  /// Squashes `rect` in place of its own object, so that the area to touch can keep its size.
  explicit PressDetector(Settings settings, Ref<SceneObject> rect = nullptr)
      : settings(settings), rect(rect) {}

 private:
  static constexpr Vec3 normalDownScale{1.1f, 1.1f, 1.1f};
  static constexpr Vec3 sweetDownScale{1.25f, 0.85f, 1};
  static constexpr Ease scaleUpEase = Ease::OutElastic;

  void OnPointerDown() override;
  void OnPointerUp() override;
  void ScaleTo(Vec3 scale, float seconds, Ease ease) const;

  Settings settings;
  Ref<SceneObject> rect;
};

}  // namespace Brokkel::Runtime::UI
