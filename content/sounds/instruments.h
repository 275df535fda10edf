#pragma once

#include <random>
#include <vector>

#include "content/sounds/signal.h"

namespace Content::Sounds {

/// Numbers that follow from the seed alone, whichever standard library is in use.
class Dice {
 public:
  explicit Dice(unsigned seed) : engine(seed) {}

  double Between(double low, double high);

 private:
  std::mt19937 engine;
};

/// An oscillator whose harmonics have the given strengths, the fundamental first.
Signal Tone(double seconds, const Curve& pitch, const std::vector<double>& harmonics = {1});
Signal Noise(double seconds, unsigned seed);

/// A drum-like blow that drops onto `pitch`.
Signal Thump(double pitch, double seconds);
/// A burst of noise that starts as bright as `brightness` hertz and dulls as it dies.
Signal Blast(double brightness, double seconds, unsigned seed);
/// One toy brick knocking against another.
Signal Clack(double pitch, double seconds);
/// Bricks of about `pitch` landing over `seconds`, ever fewer and softer.
Signal Clatter(int bricks, double pitch, double seconds, unsigned seed);

/// Plays one note of `pitch` hertz, written to last `seconds`; it may ring on for longer.
using Instrument = Signal (*)(double pitch, double seconds);

Signal Marimba(double pitch, double seconds);
Signal Bell(double pitch, double seconds);
Signal Brass(double pitch, double seconds);
Signal Flute(double pitch, double seconds);
Signal Pluck(double pitch, double seconds);
Signal Bass(double pitch, double seconds);

}  // namespace Content::Sounds
