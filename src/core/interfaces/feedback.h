#pragma once

#include <string_view>

#include "core/prelude.h"
#include "engine/input/haptic_type.h"

// What the player hears and feels. Each switch is stored whenever it is set.
namespace Brokkel::Core::Interfaces {

class ISoundHandler {
 public:
  virtual ~ISoundHandler() = default;

  /// Switching it off lets the sounds that are playing finish.
  virtual bool SoundOn() const = 0;
  virtual void SetSoundOn(bool on) = 0;

  /// A key without a clip is silent. A loop plays until it is stopped.
  virtual void PlaySFX(std::string_view name, float volumeScale = 1, bool loop = false) = 0;
  virtual void StopSFX(std::string_view name) = 0;
};

class IMusicHandler {
 public:
  virtual ~IMusicHandler() = default;

  virtual bool MusicOn() const = 0;
  virtual void SetMusicOn(bool on) = 0;

  /// While it is set, the music has the overriding volume, whatever the switch says.
  virtual bool IsOverrideVolume() const = 0;
  virtual void SetIsOverrideVolume(bool isOverride) = 0;

  /// Takes effect when the override is next set.
  virtual float OverridedVolume() const = 0;
  virtual void SetOverridedVolume(float volume) = 0;
};

class IVibrationHandler {
 public:
  virtual ~IVibrationHandler() = default;

  virtual bool VibrateOn() const = 0;
  virtual void SetVibrateOn(bool on) = 0;

  /// Both from 0 to 1.
  virtual void TransientHaptic(float intensity, float sharpness) = 0;
  virtual void Haptic(HapticType type) = 0;
};

}  // namespace Brokkel::Core::Interfaces
