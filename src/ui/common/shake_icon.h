#pragma once

#include "core/prelude.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/timing/tween.h"

namespace Pavok {

/// Draws the eye to its object with a wobble.
class ShakeIcon final : public Component {
 public:
  struct Settings {
    Vec3 punchRotate{0, 0, 15};  ///< Degrees.
    Vec3 punchScale{0.1f};
    float punchDuration = 1;  ///< Seconds.
    int vib = 5;              ///< Swings a second.
    float elastic = 1;
    bool autoPlay = false;       ///< Starts whenever the object is enabled.
    int loop = 0;                ///< Cycles, as Tween::SetLoops counts them.
    float delay = 2;             ///< Seconds of rest before each wobble.
    float initialPlayDelay = 0;  ///< Seconds of rest after it.
    bool unscaleTime = false;
  };

  ShakeIcon() = default;
  explicit ShakeIcon(Settings settings) : settings(settings) {}

  /// Starts over if it is already playing.
  void PunchIcon();

  /// Leaves the object upright and at scale 1.
  void StopShake();

 private:
  void OnEnable() override;
  void OnDisable() override { StopShake(); }

  Settings settings;
  Sequence sequence;
};

}  // namespace Pavok
