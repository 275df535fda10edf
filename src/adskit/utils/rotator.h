#pragma once

#include "adskit/prelude.h"
#include "engine/scene/scene_object.h"
#include "engine/timing/time.h"

namespace TellurinSDK::Ads::Runtime::Utils {

/// Spins its object about its own axes.
class Rotator final : public Component {
 public:
  struct Settings {
    bool shouldReset = false;  ///< Stands upright again whenever it is enabled.
    Vec3 direction{0, 0, 1};
    float speed = 1;  ///< Hundreds of degrees a second of game time.
  };

  explicit Rotator(const Settings& settings) : settings(settings) {}

 private:
  void OnEnable() override {
    if (settings.shouldReset) Object().SetRotation(kNoRotation);
  }

  void OnUpdate() override {
    const Quat turn = FromEuler(settings.direction * (settings.speed * Time::Delta() * 100));
    Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * turn));
  }

  Settings settings;
};

}  // namespace TellurinSDK::Ads::Runtime::Utils
