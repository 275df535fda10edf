#pragma once

#include <vector>

#include "core/implements.h"
#include "core/interfaces/feedback.h"
#include "engine/audio/audio_source.h"

namespace Brokkel::Managers {

/// Plays sound effects on a set of sources that grows to the most that were ever heard at once.
class SoundHandler final : public ISoundHandler {
 public:
  using Interfaces = Implements<ISoundHandler>;

  SoundHandler();

  bool SoundOn() const override { return soundOn; }
  void SetSoundOn(bool on) override;

  void PlaySFX(std::string_view name, float volumeScale, bool loop) override;
  void StopSFX(std::string_view name) override;

  static void DisableAudioSource(AudioSource& source) { source.Stop(); }

 private:
  AudioSource& FreeSource();

  std::vector<Ref<AudioSource>> actAudioSources;
  bool soundOn = true;
};

}  // namespace Brokkel::Managers
