/*
 * Plays clips through OpenAL sources, here called voices. Open builds an Output, which owns the
 * device, the context and one buffer for each clip played, and drops it again if no context came
 * up. The calls that take a voice don't check for an output: they rely on the voice having come
 * from NewVoice, which gives none without one.
 */
#include "engine/audio/mixer.h"

#include <array>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace Engine {
namespace {

/// Shuts the terminal for a moment: every sound system that OpenAL tries in vain complains there at length.
class Hush {
 public:
  Hush() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~Hush() {
    dup2(terminal, STDERR_FILENO);
    close(terminal);
  }
  Hush(const Hush&) = delete;
  Hush& operator=(const Hush&) = delete;

 private:
  // Copied before the constructor's body runs, so it still leads to the old target once descriptor
  // 2 is redirected. The redirection holds for the whole process, other threads included.
  int terminal = dup(STDERR_FILENO);
};

}  // namespace

struct Mixer::Output {
  explicit Output(AudioOutput kind) : kind(kind) {
    const Hush hush;
    const bool toMemory = kind == AudioOutput::Memory;
    // Pairs of attribute and value, ended by 0. A loopback device has no format of its own, and
    // mono floats are what Render's vector holds.
    constexpr std::array<ALCint, 7> kMemoryFormat{ALC_FORMAT_CHANNELS_SOFT,
                                                  ALC_MONO_SOFT,
                                                  ALC_FORMAT_TYPE_SOFT,
                                                  ALC_FLOAT_SOFT,
                                                  ALC_FREQUENCY,
                                                  kRenderRate,
                                                  0};

    device = toMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (device != nullptr) context = alcCreateContext(device, toMemory ? kMemoryFormat.data() : nullptr);
    if (context != nullptr) alcMakeContextCurrent(context);
  }

  ~Output() {
    if (context != nullptr) {
      // Buffers go while their context is still current, then the context, and the device last, as
      // OpenAL won't close a device that still has contexts.
      for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device != nullptr) alcCloseDevice(device);
  }

  ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    // A new clip starts with 0, which is never a generated buffer's name and so means not yet
    // uploaded. The key shares ownership, so a clip once played stays in memory as long as the
    // output.
    ALuint& buffer = buffers[clip];
    if (buffer == 0) {
      alGenBuffers(1, &buffer);
      alBufferData(buffer, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->samples.data(),
                   ALsizei(clip->samples.size() * sizeof(int16_t)), clip->sampleRate);
    }
    return buffer;
  }

  AudioOutput kind;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::map<std::shared_ptr<const AudioClip>, ALuint> buffers;
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

void Mixer::Open(AudioOutput kind) {
  if (kind == AudioOutput::None) return;
  output = std::make_unique<Output>(kind);
  if (output->context != nullptr) return;
  output.reset();
  Log::Warning("No sound device could be opened: playing in silence");
}

void Mixer::SetPaused(bool paused) {
  // Memory needs no pausing, as it advances only when Render is called.
  if (output && output->kind == AudioOutput::Device)
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(output->device);
}

std::optional<Mixer::Voice> Mixer::NewVoice() {
  // Stays 0 if OpenAL has no source left to give.
  Voice voice = 0;
  if (output) alGenSources(1, &voice);
  return voice != 0 ? std::optional(voice) : std::nullopt;
}

void Mixer::DeleteVoice(Voice voice) {
  alDeleteSources(1, &voice);
}

void Mixer::Play(Voice voice, const std::shared_ptr<const AudioClip>& clip) {
  // OpenAL refuses a new buffer on a source that is playing or paused.
  alSourceStop(voice);
  alSourcei(voice, AL_BUFFER, ALint(output->BufferOf(clip)));
  alSourcePlay(voice);
}

void Mixer::Stop(Voice voice) {
  alSourceStop(voice);
}

void Mixer::Adjust(Voice voice, const Playback& playback) {
  alSourcef(voice, AL_GAIN, playback.gain);
  alSourcef(voice, AL_PITCH, playback.pitch);
  alSourcei(voice, AL_LOOPING, playback.loop ? AL_TRUE : AL_FALSE);
}

std::vector<float> Mixer::Render(int count) {
  // Starts as zeros, so any output but Memory yields silence of the length asked for.
  std::vector<float> samples(count);
  if (output && output->kind == AudioOutput::Memory)
    alcRenderSamplesSOFT(output->device, samples.data(), count);
  return samples;
}

}  // namespace Engine
