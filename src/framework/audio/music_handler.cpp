/*
 * Plays looping music on one audio source, with a saved on/off switch and a volume override that
 * takes precedence over it.
 */
#include "framework/audio/music_handler.h"

#include "core/data/sound_data_so.h"
#include "engine/storage/store.h"
#include "engine/timing/tween.h"

namespace Brokkel::Managers {
namespace {

constexpr const char* kSaveKey = "MusicState_SaveKey";
constexpr float kGlideSeconds = 1.5f;

}  // namespace

MusicHandler::MusicHandler(Ref<AudioSource> longSource) : longSource(longSource) {
  longSource->SetLoop(true);
  // Sets the volume before the first clip starts; without a saved choice, music is on.
  SetMusicOn(SaveStore().LoadBool(kSaveKey, true));
  if (auto clip = SoundDataSO::Instance().GetByName(BGM)) PlayBGMSound(std::move(clip));
}

void MusicHandler::SetMusicOn(bool on) {
  musicOn = on;
  // During an override only the flag changes, and the switch takes effect once the override ends.
  if (!isOverrideVolume) longSource->SetVolume(SwitchedVolume());
  SaveStore().SaveBool(kSaveKey, on);
}

void MusicHandler::SetIsOverrideVolume(bool isOverride) {
  isOverrideVolume = isOverride;
  longSource->SetVolume(isOverride ? overridedVolume : SwitchedVolume());
}

void MusicHandler::PlayBGMSound(std::shared_ptr<const AudioClip> clip) {
  // Asking for the current clip again doesn't restart it.
  if (clip == longSource->Clip()) return;
  longSource->SetClip(std::move(clip));
  longSource->Play();
}

void MusicHandler::SetBGMVolume(float volume) {
  // Without this, a glide would make switched-off music audible.
  if (!musicOn) return;
  AudioSource& source = *longSource;
  TweenValue(
      source, [&source] { return source.Volume(); }, [&source](float v) { source.SetVolume(v); }, volume,
      kGlideSeconds);
}

}  // namespace Brokkel::Managers
