/*
 * Brings finished sounds to a chosen loudness and encodes them as WAV bytes. Both mastering
 * functions first remove any constant offset and then share one levelling step, which measures the
 * loudest moment, applies a single gain and rounds off the peaks. They differ at the edges: a
 * one-shot is faded at both ends, while a loop must keep its ends as they are.
 */
#include "content/sounds/mastering.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace Content::Sounds {
namespace {

// Slides a 50 ms window along by adding the newest square and dropping the oldest. The sum is
// divided by the full window even for a shorter clip, which therefore counts as if padded with
// silence.
double LoudestRms(const Signal& sound) {
  const std::vector<float> heard = sound.HighPass(Steady(150)).samples;
  const std::size_t window = SampleCount(0.05);
  double energy = 0;
  double loudest = 0;
  for (std::size_t i = 0; i < heard.size(); ++i) {
    energy += heard[i] * heard[i];
    if (i >= window) energy -= heard[i - window] * heard[i - window];
    loudest = std::max(loudest, energy);
  }
  return std::sqrt(loudest / static_cast<double>(window));
}

/// Leaves quiet samples alone and bends the rest to stay below the ceiling.
float Limit(float sample) {
  constexpr float kKnee = 0.6f;
  constexpr float kRoom = 0.89f - kKnee;
  const float excess = std::abs(sample) - kKnee;
  // The slope is 1 at the knee, so the curve has no corner there. A sample of 1.0 has an excess of
  // 0.4 and comes out near 0.855; the output can't go beyond 0.89.
  return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

Signal Level(const Signal& sound, double loudness) {
  // Decibels become a factor, -20 giving 0.1. The sound must not be silent, since its RMS is the
  // divisor. Limiting follows the gain, so hard peaks can end slightly below the target.
  Signal levelled = sound.Times(Steady(std::pow(10, loudness / 20) / LoudestRms(sound)));
  std::ranges::transform(levelled.samples, levelled.samples.begin(), Limit);
  return levelled;
}

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

Signal MasterOneShot(const Signal& sound, double loudness) {
  // The fade comes after the filter, so that whatever the filter does at the edges still starts
  // and ends at zero.
  return Level(sound.HighPass(Steady(30)).Faded(0.0005, 0.01), loudness);
}

Signal MasterLoop(Signal loop, double loudness) {
  // A filter would start from rest and leave a step at the seam.
  const double sum = std::accumulate(loop.samples.begin(), loop.samples.end(), 0.0);
  // Subtracting the mean shifts all samples alike and keeps the ends meeting. The loop must hold
  // at least one sample.
  const auto offset = static_cast<float>(sum / static_cast<double>(loop.samples.size()));
  for (float& sample : loop.samples) sample -= offset;
  return Level(loop, loudness);
}

std::string EncodeWav(const Signal& sound) {
  constexpr int kSampleBytes = 2;
  const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * kSampleBytes);

  std::string bytes = "RIFF";
  // The size counts what follows this field: 4 bytes for WAVE, 8 + 16 for the format chunk and 8
  // for the data chunk's header, then the samples.
  AppendLittleEndian(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, 16, 4);  // Size of the format chunk.
  AppendLittleEndian(bytes, 1, 2);   // Plain PCM.
  AppendLittleEndian(bytes, 1, 2);   // Channels.
  AppendLittleEndian(bytes, kSampleRate, 4);
  AppendLittleEndian(bytes, kSampleRate * kSampleBytes, 4);
  AppendLittleEndian(bytes, kSampleBytes, 2);
  AppendLittleEndian(bytes, 8 * kSampleBytes, 2);
  bytes += "data";
  AppendLittleEndian(bytes, dataBytes, 4);
  for (float sample : sound.samples) {
    // Clamps before scaling so that the value fits 16 bits: 0.5 becomes 16384. The cast below
    // keeps a negative level's low two bytes, so -1 is written as FF FF.
    const long level = std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(level), kSampleBytes);
  }
  return bytes;
}

}  // namespace Content::Sounds
