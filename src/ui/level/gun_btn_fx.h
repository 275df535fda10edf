#pragma once

#include "core/prelude.h"
#include "engine/scene/object_tweens.h"

namespace Brokkel::Runtime::UI {

/// Flies the likeness of a gun button to its own origin, and then deactivates itself.
class GunBtnFX final : public Component {
 public:
  struct Parts {
    Ref<SceneObject> fx;  ///< The child that flies.
  };

  explicit GunBtnFX(Parts parts) : parts(parts) {}

  /// Starts the flight from a world point.
  void SetUp(Vec3 pos) {
    parts.fx->SetPosition(pos);
    TweenLocalPosition(*parts.fx, Vec3(0), kFlightSeconds).OnComplete([this] { Object().SetActive(false); });
  }

 private:
  static constexpr float kFlightSeconds = 1;

  Parts parts;
};

}  // namespace Brokkel::Runtime::UI
