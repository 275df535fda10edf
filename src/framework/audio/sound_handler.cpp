#include "framework/audio/sound_handler.h"

#include "core/data/sound_data_so.h"
#include "engine/base/random.h"
#include "engine/storage/store.h"
#include "framework/services/service_container.h"

namespace Brokkel::Managers {
namespace {

constexpr const char* kSaveKey = "SoundState_SaveKey";

}  // namespace

SoundHandler::SoundHandler() {
  SetSoundOn(SaveStore().LoadBool(kSaveKey, true));
}

void SoundHandler::SetSoundOn(bool on) {
  soundOn = on;
  SaveStore().SaveBool(kSaveKey, on);
}

void SoundHandler::PlaySFX(std::string_view name, float volumeScale, bool loop) {
  if (!soundOn) return;
  auto clip = SoundDataSO::Instance().GetByName(name);
  if (!clip) return;

  AudioSource& source = FreeSource();
  source.SetVolume(volumeScale);
  source.SetClip(std::move(clip));
  source.SetLoop(loop);
  source.SetPitch(Random::Range(0.9f, 1.1f));
  source.Play();
}

void SoundHandler::StopSFX(std::string_view name) {
  const auto clip = SoundDataSO::Instance().GetByName(name);
  for (const Ref<AudioSource>& source : actAudioSources) {
    if (source && source->Clip() == clip) source->Stop();
  }
}

AudioSource& SoundHandler::FreeSource() {
  for (const Ref<AudioSource>& source : actAudioSources) {
    if (!source->IsPlaying()) return *source;
  }
  return *actAudioSources.emplace_back(ServiceContainer::Global().Factory<AudioSource>(false));
}

}  // namespace Brokkel::Managers
