/*
 * Tracks playback by the real clock and uses a mixer voice only to make it heard, so IsPlaying
 * works without one. `position` and `positionTime` fix one moment, from which PositionNow reckons
 * onwards at the current pitch.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/base/shared.h"
#include "engine/timing/time.h"

namespace Engine {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> newClip) {
  Stop();
  clip = std::move(newClip);
}

void AudioSource::Play() {
  if (!clip) return;
  started = true;
  position = 0;
  positionTime = Time::RealNow();
  AdjustVoice();
  if (voice) Shared<Mixer>().Play(*voice, clip);
}

void AudioSource::Stop() {
  started = false;
  if (voice) Shared<Mixer>().Stop(*voice);
}

bool AudioSource::IsPlaying() const {
  // `started` stays set after a clip runs out, so the length decides. It implies a clip: Play
  // needs one, and SetClip stops first.
  return started && (loop || PositionNow() < clip->Length());
}

void AudioSource::SetLoop(bool looping) {
  CatchUp();
  loop = looping;
  AdjustVoice();
}

void AudioSource::SetVolume(float newVolume) {
  volume = std::clamp(newVolume, 0.0f, 1.0f);
  AdjustVoice();
}

void AudioSource::SetPitch(float newPitch) {
  // After 3 seconds at pitch 1, a change to 2 without this would count them as 6.
  CatchUp();
  pitch = newPitch;
  AdjustVoice();
}

void AudioSource::SetMute(bool muted) {
  mute = muted;
  AdjustVoice();
}

void AudioSource::OnCreate() {
  voice = Shared<Mixer>().NewVoice();
}

void AudioSource::OnDestroy() {
  if (voice) Shared<Mixer>().DeleteVoice(*voice);
  voice.reset();
}

void AudioSource::CatchUp() {
  started = IsPlaying();
  // Wraps a looping position: 5 seconds into a 2-second clip becomes 1.
  if (started) position = std::fmod(PositionNow(), clip->Length());
  positionTime = Time::RealNow();
}

double AudioSource::PositionNow() const {
  return position + (Time::RealNow() - positionTime) * pitch;
}

void AudioSource::AdjustVoice() {
  if (voice) Shared<Mixer>().Adjust(*voice, {.gain = mute ? 0 : volume, .pitch = pitch, .loop = loop});
}

}  // namespace Engine
