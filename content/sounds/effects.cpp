/*
 * Synthesises the sound effects by layering tones, filtered noise and knocks. A layer in a mix
 * gives a signal, then its gain and its start in seconds. Noise comes from fixed seeds, so a clip
 * is the same on each run, and different seeds keep layers from sharing the same noise. Levels
 * here matter relative to each other and for how hard the saturation bites, since mastering sets
 * the final loudness.
 */
#include "content/sounds/effects.h"

#include <cmath>

#include "content/sounds/instruments.h"

namespace Content::Sounds {
namespace {

/// How many times larger than the first rank's a gun sounds.
double Size(int rank) {
  // Gives 1, 1.22, 1.49 and 1.82 for ranks 1 to 4. Callers divide pitches by it and multiply
  // lengths, so rank 4's thump is at 94 Hz for 0.2 s instead of 170 Hz for 0.11 s.
  return std::pow(1.22, rank - 1);
}

// Uses both `seed` and `seed + 1`, so callers step their seeds by two.
Signal Explosion(double pitch, double seconds, unsigned seed) {
  const Signal rumble = Noise(seconds, seed).LowPass(Steady(pitch * 5)).Struck(0.02);
  return Mix({{Thump(pitch, seconds * 0.6), 0.6}, {Blast(3600, seconds, seed + 1), 1.6}, {rumble, 3}})
      .Driven(1.6);
}

}  // namespace

Signal MachineGunShot(int rank) {
  const double size = Size(rank);
  return Mix({{Thump(170 / size, 0.11 * size), 0.7},
              {Blast(4600 / size, 0.1 * size, 10 + rank), 1.5},
              {Clack(900 / size, 0.03), 0.2}})
      .Driven(1.3 * size)
      .LowPass(Steady(5500));
}

Signal RocketLaunch(int rank) {
  const double size = Size(rank);
  const double flight = 0.55 * size;
  const Signal whoosh = Noise(flight, 20 + rank)
                            .BandPass(Glide(450 / size, 2400 / size, flight / 2), 1.8)
                            .Times(Wobble(1, 0.25, 34 / size))
                            .Struck(0.08);
  return Mix({{Thump(115 / size, 0.22 * size), 0.6},
              {Blast(2600 / size, 0.2 * size, 30 + rank)},
              {whoosh, 3.5}})
      .Driven(size)
      .LowPass(Steady(5000));
}

Signal BulletImpact() {
  return Mix({{Clack(560, 0.06), 0.6}, {Blast(3200, 0.09, 40)}, {Clack(830, 0.04), 0.2, 0.028}});
}

Signal RocketImpact() {
  return Mix({{Explosion(62, 0.9, 50)}, {Clatter(9, 750, 0.55, 52), 0.14, 0.12}});
}

Signal HeavyLanding() {
  return Mix({{Thump(80, 0.24), 0.7},
              {Clack(240, 0.13), 0.6},
              {Blast(1500, 0.22, 60), 1.3},
              {Clatter(4, 520, 0.17, 61), 0.2, 0.04}})
      .Driven(1.2);
}

Signal FallingDebris() {
  return Clatter(5, 1050, 0.19, 70).LowPass(Steady(4500));
}

Signal FinalExplosion() {
  // Three explosions, each deeper than the last and starting before it has died away; the final
  // one ends at 0.38 + 2.3 = 2.68 s.
  return Mix({{Explosion(66, 0.8, 80), 0.8},
              {Explosion(54, 1.0, 82), 0.7, 0.17},
              {Explosion(42, 2.3, 84), 1, 0.38},
              {Clatter(30, 680, 1.7, 86), 0.16, 0.55}});
}

Signal ButtonClick() {
  return Mix({{Tone(0.09, Glide(420, 980, 0.018), {1, 0.15}).Struck(0.002)}, {Clack(1300, 0.02), 0.2}});
}

Signal Helicopter() {
  constexpr double kSeconds = 4;
  constexpr int kBladePasses = 48;
  Signal rotor;
  // The passes come 4 / 48 s apart, twelve a second. Their number is even, so the strong and weak
  // alternation carries on across the seam.
  for (int pass = 0; pass < kBladePasses; ++pass) {
    const Signal slap = Noise(0.13, 100 + pass).BandPass(Glide(620, 220, 0.04), 0.9).Struck(0.007);
    const Signal push = Tone(0.11, Glide(120, 70, 0.03), {1, 0.5, 0.25}).Struck(0.006);
    rotor.Add(Mix({{slap, 3}, {push, 0.5}}), pass % 2 == 0 ? 1 : 0.78, kSeconds * pass / kBladePasses);
  }

  // The steady layers run past the end and cross-fade with their own start. The turbine makes a whole
  // number of cycles in a loop, so it meets itself in phase.
  constexpr double kOverlap = 0.1;
  const Signal wash = Noise(kSeconds + kOverlap, 99).LowPass(Steady(900));
  // 660 Hz for 4 s is 2640 cycles, and the wobble of 0.5 Hz completes two swings in that time,
  // which cancel out. Changing the length, pitch or rate must keep both whole.
  const Signal turbine = Tone(kSeconds + kOverlap, Wobble(660, 4, 0.5), {1, 0.4, 0.15});
  rotor.Add(Mix({{wash, 0.22}, {turbine, 0.01}}).Faded(kOverlap, kOverlap));
  // Folds what rings past 4 s onto the start: the end of the last blade pass and the fading
  // overlap of the steady layers.
  return rotor.Looped(kSeconds);
}

}  // namespace Content::Sounds
