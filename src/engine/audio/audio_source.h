#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays one clip at a time. Whether it is playing follows the clip's length in real time, heard or not.
class AudioSource final : public Component {
 public:
  const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
  /// Stops what it was playing.
  void SetClip(std::shared_ptr<const AudioClip> newClip);

  /// From the start of the clip.
  void Play();
  void Stop();
  bool IsPlaying() const;

  bool Loop() const { return loop; }
  void SetLoop(bool looping);

  /// 0 to 1.
  float Volume() const { return volume; }
  void SetVolume(float newVolume);

  /// 2 is an octave up and twice as fast.
  float Pitch() const { return pitch; }
  void SetPitch(float newPitch);

  bool Mute() const { return mute; }
  void SetMute(bool muted);

 private:
  void OnCreate() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override;

  /// Brings `position` up to date. Call it before changing anything that it depends on.
  void CatchUp();
  double PositionNow() const;
  void AdjustVoice();

  std::shared_ptr<const AudioClip> clip;
  std::optional<unsigned> voice;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool started = false;
  double position = 0;  ///< Seconds into the clip at `positionTime`.
  double positionTime = 0;
};

}  // namespace Engine
