#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct AudioClip {
  std::vector<int16_t> samples;  ///< Channels interleaved.
  int channels = 1;
  int sampleRate = 44100;

  /// In seconds.
  double Length() const { return double(samples.size()) / channels / sampleRate; }
};

/// The 16-bit WAV file of that name under the asset folder. Throws DataError if it is anything else.
std::shared_ptr<const AudioClip> LoadAudioClip(const std::string& name);

}  // namespace Engine
