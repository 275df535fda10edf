#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace Content::Sounds {

constexpr int kSampleRate = 44100;

/// The number of samples nearest to a duration.
std::size_t SampleCount(double seconds);

/// A pitch, cutoff or gain as a function of the seconds since its sound began.
using Curve = std::function<double(double)>;

Curve Steady(double value);
/// Starts at `from` and settles on `to`, about two thirds of the way there after `seconds`.
Curve Glide(double from, double to, double seconds);
/// Swings by `depth` to either side of `centre`, `rate` times a second.
Curve Wobble(double centre, double depth, double rate);

/// Mono audio with full scale at 1. Operations return a new signal, so a sound reads as one chain.
/// Frequencies are in hertz and times in seconds.
struct Signal {
  std::vector<float> samples;

  double Seconds() const;

  /// Mixes `other` in from the time `at`, growing to hold it.
  void Add(const Signal& other, double gain = 1, double at = 0);

  Signal Times(const Curve& gain) const;
  /// Rises over `attack`, then dies away to reach silence at the last sample.
  Signal Struck(double attack = 0.001) const;
  /// Rises over `attack`, holds, and falls to silence over the last `release`.
  Signal Faded(double attack, double release) const;

  Signal LowPass(const Curve& cutoff) const;
  Signal HighPass(const Curve& cutoff) const;
  /// A greater `resonance` narrows the band; the gain at its centre stays 1.
  Signal BandPass(const Curve& centre, double resonance = 1) const;

  /// Rounds off the peaks, adding overtones that let a small speaker suggest a deep sound.
  Signal Driven(double drive) const;
  /// Adds three ever duller repeats, each `feedback` times as strong as the last.
  Signal Echoed(double delay, double feedback) const;
  /// Folds whatever rings on past `seconds` back onto the start, so that the result repeats without a seam.
  Signal Looped(double seconds) const;
};

struct Layer {
  Signal signal;
  double gain = 1;
  double at = 0;  ///< Seconds from the start of the mix.
};

Signal Mix(const std::vector<Layer>& layers);

}  // namespace Content::Sounds
