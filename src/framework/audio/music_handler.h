#pragma once

#include <array>

#include "core/implements.h"
#include "core/interfaces/feedback.h"
#include "core/sound_key.h"
#include "engine/audio/audio_source.h"

namespace Brokkel::Managers {

/// Loops the music from the moment it is made. Switching it off only turns it down.
class MusicHandler final : public IMusicHandler {
 public:
  using Interfaces = Implements<IMusicHandler>;

  static constexpr SoundKeyAttribute BGM{"BGM"};
  static constexpr std::array kSoundKeys{BGM};
  static constexpr float DefaultVolume = 0.5f;

  explicit MusicHandler(Ref<AudioSource> longSource);

  bool MusicOn() const override { return musicOn; }
  void SetMusicOn(bool on) override;
  bool IsOverrideVolume() const override { return isOverrideVolume; }
  void SetIsOverrideVolume(bool isOverride) override;
  float OverridedVolume() const override { return overridedVolume; }
  void SetOverridedVolume(float volume) override { overridedVolume = volume; }

  /// A clip that is on already plays on.
  void PlayBGMSound(std::shared_ptr<const AudioClip> clip);
  /// Glides to a volume, if the music is on.
  void SetBGMVolume(float volume);

  void MuteBGMVolume(bool isMute) { longSource->SetMute(isMute); }
  void StopBackGroundMusic() { MuteBGMVolume(true); }
  void PlayBackGroundMusic() { MuteBGMVolume(false); }

 private:
  float SwitchedVolume() const { return musicOn ? DefaultVolume : 0; }

  Ref<AudioSource> longSource;
  bool musicOn = true;
  bool isOverrideVolume = false;
  float overridedVolume = 0;
};

}  // namespace Brokkel::Managers
