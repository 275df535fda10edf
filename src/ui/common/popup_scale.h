#pragma once

#include "core/prelude.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/timing/tween.h"

namespace Brokkel::Runtime::UI {

/// Pops its object up and shrinks it away, in real time. "Out" is appearing and "in" is disappearing. Each
/// movement takes the place of the one before.
class PopupScale final : public Component {
 public:
  /// Times are in seconds.
  struct Settings {
    Vec3 scaleOutLower{1.08f, 0.95f, 1};  ///< The squash that the sweet appearance springs back from.
    float scaleOutLowerTime = 0.1f;
    float scaleOutHigherTime = 1;
    float scaleInTime = 0.3f;
    float scaleOutTime = 0.3f;
    float scaleOutDelay = 0;
    bool activeOnEnable = false;  ///< Appears whenever the object is enabled.
  };

  PopupScale() = default;
  explicit PopupScale(Settings settings) : settings(settings) {}

  void ScaleOut();
  /// Leaves the object active, at scale 0.
  void ScaleIn();

  void SweetScaleOut();
  void SweetScaleIn() { ScaleIn(); }

 private:
  void OnEnable() override;
  void Play(Tween next);

  Settings settings;
  Tween movement;
};

}  // namespace Brokkel::Runtime::UI
