#pragma once

#include "engine/graphics/virtual_camera.h"

namespace Engine {

/// Moves the Camera on its object to the live VirtualCamera late in every frame, blends when another becomes
/// live, and adds the shakes.
class CameraBrain final : public Component {
 public:
  explicit CameraBrain(float defaultBlend) : defaultBlend(defaultBlend) {}

  /// Seconds of game time. 0 cuts.
  float DefaultBlend() const { return defaultBlend; }
  void SetDefaultBlend(float seconds) { defaultBlend = seconds; }

  /// A short shake that dies away. A force of 0.5 is slight and one of 2 strong.
  void AddImpulse(float force);

 private:
  void OnEnable() override { Roster<CameraBrain>::Join(*this); }
  void OnDisable() override { Roster<CameraBrain>::Leave(*this); }
  void OnFirstFrame() override { OnLateUpdate(); }
  void OnLateUpdate() override;

  Quat Shake() const;
  float ShakeLeft() const;

  float defaultBlend;
  Ref<VirtualCamera> live;
  VirtualCamera::View shown;
  VirtualCamera::View blendFrom;
  double blendStart = 0;
  float blendSeconds = 0;
  float impulseForce = 0;
  double impulseTime = 0;
};

/// Shakes every camera that has a brain.
class ImpulseSource final : public Component {
 public:
  void GenerateImpulse(float force) {
    for (CameraBrain* brain : Roster<CameraBrain>::All()) brain->AddImpulse(force);
  }
};

}  // namespace Engine
