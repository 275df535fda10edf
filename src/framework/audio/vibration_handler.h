#pragma once

#include "core/implements.h"
#include "core/interfaces/feedback.h"

namespace Brokkel::Managers {

/// Passes haptic patterns on to the device while its switch is on.
class VibrationHandler final : public IVibrationHandler {
 public:
  using Interfaces = Implements<IVibrationHandler>;

  VibrationHandler();

  bool VibrateOn() const override { return vibrateOn; }
  void SetVibrateOn(bool on) override;

  void TransientHaptic(float intensity, float sharpness) override;
  void Haptic(HapticType type) override;

 private:
  bool vibrateOn = true;
};

}  // namespace Brokkel::Managers
