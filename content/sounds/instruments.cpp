/*
 * Provides the raw sound sources, an oscillator and seeded noise, and builds percussion and
 * melodic instruments from them. A voice is a source shaped by a filter sweep and an envelope, or
 * a mix of several. The instruments share one signature so that a score can be played on any of
 * them. Peaks may go beyond 1, as nothing is levelled at this stage.
 */
#include "content/sounds/instruments.h"

#include <cmath>
#include <numbers>

namespace Content::Sounds {
namespace {

/// One vibration of a struck object.
Signal Ring(double pitch, double seconds) {
  return Tone(seconds, Steady(pitch)).Struck(0.0015);
}

}  // namespace

double Dice::Between(double low, double high) {
  // The engine's sequence is fixed by the C++ standard while the library's distributions are not,
  // hence the scaling by hand. Both ends can occur. Each call advances the engine, so adding or
  // reordering calls changes what follows.
  return std::lerp(low, high, static_cast<double>(engine()) / std::mt19937::max());
}

Signal Tone(double seconds, const Curve& pitch, const std::vector<double>& harmonics) {
  Signal tone{std::vector<float>(SampleCount(seconds))};
  double phase = 0;
  for (std::size_t i = 0; i < tone.samples.size(); ++i) {
    for (std::size_t h = 0; h < harmonics.size(); ++h) {
      tone.samples[i] += static_cast<float>(harmonics[h] * std::sin(phase * static_cast<double>(h + 1)));
    }
    // The phase is summed up sample by sample instead of being computed as pitch times time, so a
    // gliding pitch bends the wave without jumps. The harmonics are multiples of the same phase
    // and stay locked to the fundamental.
    phase += 2 * std::numbers::pi * pitch(static_cast<double>(i) / kSampleRate) / kSampleRate;
  }
  return tone;
}

Signal Noise(double seconds, unsigned seed) {
  Dice dice(seed);
  Signal noise{std::vector<float>(SampleCount(seconds))};
  for (float& sample : noise.samples) sample = static_cast<float>(dice.Between(-1, 1));
  return noise;
}

Signal Thump(double pitch, double seconds) {
  // Starts at three times the pitch and falls with a time constant of a tenth of the length: 80 Hz
  // over 0.24 s starts at 240 Hz and is near 139 Hz after 24 ms.
  return Tone(seconds, Glide(pitch * 3, pitch, seconds / 10), {1, 0.35, 0.15}).Struck();
}

Signal Blast(double brightness, double seconds, unsigned seed) {
  return Noise(seconds, seed).LowPass(Glide(brightness, brightness / 8, seconds / 4)).Struck();
}

Signal Clack(double pitch, double seconds) {
  // The partials at 1.59 and 2.71 times the pitch are not whole multiples, so this sounds like a
  // knock and not a note. The noise has a fixed seed, so equal arguments give equal samples.
  return Mix({{Ring(pitch, seconds)},
              {Ring(pitch * 1.59, seconds * 0.7), 0.55},
              {Ring(pitch * 2.71, seconds * 0.4), 0.35},
              {Noise(seconds * 0.4, 1).BandPass(Steady(pitch * 2)).Struck(), 1.2}});
}

Signal Clatter(int bricks, double pitch, double seconds, unsigned seed) {
  Dice dice(seed);
  Signal clatter;
  for (int brick = 0; brick < bricks; ++brick) {
    // The first brick gets no jitter: a negative progress would make the power below NaN, and the
    // clatter should start at once. Later ones move by at most 0.4 of a place and so stay in
    // order.
    const double progress = (brick + (brick == 0 ? 0 : dice.Between(-0.4, 0.4))) / bricks;
    const double detune = std::exp2(dice.Between(-0.6, 0.6));
    // The exponent widens the gaps towards the end. Without jitter, the last of 5 bricks over 0.19
    // s has progress 0.8, so it lands at 0.142 s with a gain of 0.32.
    clatter.Add(Clack(pitch * detune, 0.045), 1 - 0.85 * progress, seconds * std::pow(progress, 1.3));
  }
  return clatter;
}

Signal Marimba(double pitch, double seconds) {
  // The decay in `Ring` scales with its length, so the extra 0.3 s lets the fundamental die away
  // slowly while the short overtones colour just the stroke.
  return Mix({{Ring(pitch, seconds + 0.3)}, {Ring(pitch * 2, 0.25), 0.2}, {Ring(pitch * 4, 0.1), 0.3}});
}

Signal Bell(double pitch, double seconds) {
  return Mix({{Ring(pitch, seconds + 0.7)}, {Ring(pitch * 2, 0.5), 0.3}, {Ring(pitch * 4.2, 0.15), 0.12}});
}

Signal Brass(double pitch, double seconds) {
  return Tone(seconds, Wobble(pitch, pitch * 0.004, 5.5), {1, 0.7, 0.55, 0.4, 0.3, 0.2, 0.14, 0.08})
      .LowPass(Glide(pitch, pitch * 6, 0.05))
      .Times(Glide(1, 0.5, 0.4))
      .Faded(0.012, seconds * 0.35);
}

Signal Flute(double pitch, double seconds) {
  return Tone(seconds, Wobble(pitch, pitch * 0.005, 5), {1, 0.2, 0.18, 0.03, 0.04}).Faded(0.025, 0.08);
}

Signal Pluck(double pitch, double seconds) {
  return Tone(seconds + 0.1, Steady(pitch), {1, 0.6, 0.45, 0.25, 0.2, 0.1})
      .LowPass(Glide(4000, 900, 0.08))
      .Struck(0.003);
}

Signal Bass(double pitch, double seconds) {
  return Tone(seconds, Steady(pitch), {1, 0.7, 0.4, 0.25, 0.12})
      .LowPass(Glide(1200, 400, 0.1))
      .Times(Glide(1, 0.4, 0.15))
      .Faded(0.005, 0.05);
}

}  // namespace Content::Sounds
