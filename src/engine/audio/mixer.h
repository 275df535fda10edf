#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Engine {

enum class AudioOutput {
  None,
  Device,
  Memory,  ///< Mixed only when Mixer::Render asks.
};

/// Plays clips through OpenAL. Without an output, or when the device won't open, it does nothing. Reached
/// through Shared<Mixer>().
class Mixer {
 public:
  using Voice = unsigned;

  struct Playback {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
  };

  static constexpr int kRenderRate = 44100;

  Mixer();
  ~Mixer();

  void Open(AudioOutput output);
  void SetPaused(bool paused);

  /// None if there is no output or no voice left.
  std::optional<Voice> NewVoice();
  void DeleteVoice(Voice voice);
  void Play(Voice voice, const std::shared_ptr<const AudioClip>& clip);
  void Stop(Voice voice);
  void Adjust(Voice voice, const Playback& playback);

  /// The next mono samples of the output Memory, from -1 to 1.
  std::vector<float> Render(int count);

 private:
  struct Output;

  std::unique_ptr<Output> output;
};

}  // namespace Engine
