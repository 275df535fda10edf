/*
 * Turns a WAV file into an AudioClip. LoadAudioClip gives Resources::Load the decoder DecodeWave,
 * which finds the format and sample chunks with FindChunk and throws DataError if either is
 * unusable. Numbers and samples are copied byte for byte, which relies on a little-endian machine.
 */
#include "engine/audio/audio_clip.h"

#include <cstring>
#include <string_view>

#include "engine/base/data_error.h"
#include "engine/base/files.h"
#include "engine/resources/resources.h"

namespace Engine {
namespace {

// Mirrors the first 16 bytes of a "fmt " chunk, so the order and sizes of the fields must stay.
struct Format {
  uint16_t encoding;
  uint16_t channels;
  uint32_t sampleRate;
  uint32_t bytesPerSecond;
  uint16_t bytesPerFrame;
  uint16_t bitsPerSample;

  bool IsPlayable() const {
    // Encoding 1 is plain PCM. The checks on channels and rate also keep zero out of later
    // divisions.
    return encoding == 1 && bitsPerSample == 16 && (channels == 1 || channels == 2) && sampleRate > 0 &&
           sampleRate <= 192000;
  }
};

/// The body of a chunk, or nothing if it is missing or cut short.
std::string_view FindChunk(std::string_view wave, std::string_view id) {
  if (wave.size() < 12 || !wave.starts_with("RIFF") || wave.substr(8, 4) != "WAVE") return {};
  for (size_t at = 12; at + 8 <= wave.size();) {
    uint32_t size = 0;
    std::memcpy(&size, &wave[at + 4], sizeof size);
    if (size > wave.size() - at - 8) break;
    if (wave.substr(at, 4) == id) return wave.substr(at + 8, size);
    // Chunks are padded to an even length: a body of 5 bytes moves `at` on by 8 + 5 + 1 = 14.
    at += 8 + size_t(size) + size % 2;
  }
  return {};
}

std::shared_ptr<AudioClip> DecodeWave(const std::string& name) {
  const std::filesystem::path file = Resources::PathOf(name);
  const std::string bytes = ReadFile(file);

  Format format{};
  const std::string_view header = FindChunk(bytes, "fmt ");
  // A missing or short chunk leaves the format all zeros, which IsPlayable refuses.
  if (header.size() >= sizeof format) std::memcpy(&format, header.data(), sizeof format);
  if (!format.IsPlayable()) throw DataError(file, "fmt: expected a WAV of 16-bit PCM, mono or stereo");

  const std::string_view data = FindChunk(bytes, "data");
  // Rounds down to whole frames: 10 bytes of stereo are 5 samples, so 2 frames.
  const size_t frames = data.size() / sizeof(int16_t) / format.channels;
  if (frames == 0) throw DataError(file, "data: expected samples, but they are missing or cut short");

  auto clip = std::make_shared<AudioClip>();
  clip->channels = format.channels;
  clip->sampleRate = int(format.sampleRate);
  clip->samples.resize(frames * format.channels);
  std::memcpy(clip->samples.data(), data.data(), clip->samples.size() * sizeof(int16_t));
  return clip;
}

}  // namespace

std::shared_ptr<const AudioClip> LoadAudioClip(const std::string& name) {
  return Resources::Load<AudioClip>(name, DecodeWave);
}

}  // namespace Engine
