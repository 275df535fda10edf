/*
 * Holds the signal operations that the instruments and effects are made of: curves over time,
 * envelopes, filters, saturation, echo and mixing. A curve is a function of the seconds since the
 * start of the signal it is applied to. Except for `Add`, which grows its own signal in place, the
 * operations return a new signal, so they can be chained. Chains read from left to right, and
 * their order affects the sound.
 */
#include "content/sounds/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Content::Sounds {
namespace {

// With this resonance the low-pass and high-pass have no bump at the cutoff.
constexpr double kFlatResonance = std::numbers::sqrt2 / 2;

/// A copy of `signal` with each sample, in order, replaced by `change(sample, seconds)`.
template <typename Change>
Signal Map(Signal signal, Change change) {
  // Goes strictly in order, which the filter relies on as it carries state from sample to sample.
  for (std::size_t i = 0; i < signal.samples.size(); ++i) {
    signal.samples[i] = static_cast<float>(change(signal.samples[i], static_cast<double>(i) / kSampleRate));
  }
  return signal;
}

// The three outputs of one filter step; a pointer to a member picks the one to return.
struct Bands {
  double low, middle, high;
};

/// A two-pole state-variable filter, integrated by trapezoids so that it stays stable while it is swept.
Signal Filter(const Signal& signal, const Curve& frequency, double resonance, double Bands::*output) {
  const double damping = 1 / resonance;
  double middleState = 0;
  double lowState = 0;
  return Map(signal, [&](double sample, double time) {
    // The tangent makes the cutoff land on the requested frequency. It grows without bound at half
    // the sample rate, so the curve has to stay below that.
    const double step = std::tan(std::numbers::pi * frequency(time) / kSampleRate);
    const double high = (sample - (damping + step) * middleState - lowState) / (1 + step * (step + damping));
    const double middle = middleState + step * high;
    const double low = lowState + step * middle;
    middleState = middle + step * high;
    lowState = low + step * middle;
    // Multiplying by the damping keeps the gain at the centre at 1 whatever the resonance, so a
    // narrower band does not get louder.
    return Bands{low, middle * damping, high}.*output;
  });
}

// Eases from 0 to 1 with a flat start and end: 0.25 gives 0.156 and 0.5 gives 0.5. Progress
// outside the range is held at the nearer end.
double SmoothStep(double progress) {
  const double x = std::clamp(progress, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

}  // namespace

std::size_t SampleCount(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

Curve Steady(double value) {
  return [=](double) { return value; };
}

Curve Glide(double from, double to, double seconds) {
  // Approaches `to` without quite arriving: `seconds` is the time constant, after which 63% of the
  // way is done, and not the length of the glide.
  return [=](double time) { return to + (from - to) * std::exp(-time / seconds); };
}

Curve Wobble(double centre, double depth, double rate) {
  return [=](double time) { return centre + depth * std::sin(2 * std::numbers::pi * rate * time); };
}

double Signal::Seconds() const {
  return static_cast<double>(samples.size()) / kSampleRate;
}

void Signal::Add(const Signal& other, double gain, double at) {
  const std::size_t start = SampleCount(at);
  // Grows to fit the later end and never shrinks; a gap before `at` stays silent. `at` must not be
  // negative, as it becomes an unsigned index.
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (std::size_t i = 0; i < other.samples.size(); ++i) {
    samples[start + i] += static_cast<float>(other.samples[i] * gain);
  }
}

Signal Signal::Times(const Curve& gain) const {
  return Map(*this, [&](double sample, double time) { return sample * gain(time); });
}

Signal Signal::Struck(double attack) const {
  // The decay is down to about 1% at the end (e^-4.5), and the fade over the last quarter takes it
  // to zero without a click.
  return Times(Glide(1, 0, Seconds() / 4.5)).Faded(attack, Seconds() / 4);
}

Signal Signal::Faded(double attack, double release) const {
  // The time of the last sample, not the end of it, so that this sample gets a gain of exactly
  // zero. Both fade times must be above zero, since they are divisors.
  const double end = Seconds() - 1.0 / kSampleRate;
  return Times([=](double time) { return SmoothStep(time / attack) * SmoothStep((end - time) / release); });
}

Signal Signal::LowPass(const Curve& cutoff) const {
  return Filter(*this, cutoff, kFlatResonance, &Bands::low);
}

Signal Signal::HighPass(const Curve& cutoff) const {
  return Filter(*this, cutoff, kFlatResonance, &Bands::high);
}

Signal Signal::BandPass(const Curve& centre, double resonance) const {
  return Filter(*this, centre, resonance, &Bands::middle);
}

Signal Signal::Driven(double drive) const {
  // Quiet samples are scaled by nearly `drive` and loud ones flatten out within -1 to 1, so more
  // drive means a denser sound.
  return Map(*this, [=](double sample, double) { return std::tanh(sample * drive); });
}

Signal Signal::Echoed(double delay, double feedback) const {
  Signal result = *this;
  Signal echo = *this;
  for (int repeat = 1; repeat <= 3; ++repeat) {
    // Each repeat filters the previous one again, so the echoes get duller as well as softer: a
    // feedback of 0.2 gives gains of 0.2, 0.04 and 0.008.
    echo = echo.LowPass(Steady(3000));
    result.Add(echo, std::pow(feedback, repeat), delay * repeat);
  }
  return result;
}

Signal Signal::Looped(double seconds) const {
  Signal loop{std::vector<float>(SampleCount(seconds))};
  // What lies past the end wraps round and is added to the start, as often as needed. The loop
  // must be at least one sample long.
  for (std::size_t i = 0; i < samples.size(); ++i) loop.samples[i % loop.samples.size()] += samples[i];
  return loop;
}

Signal Mix(const std::vector<Layer>& layers) {
  Signal mix;
  // The mix ends with the layer that ends last, and an empty list gives an empty signal.
  for (const Layer& layer : layers) mix.Add(layer.signal, layer.gain, layer.at);
  return mix;
}

}  // namespace Content::Sounds
