#pragma once

#include <cstdint>

namespace Engine {

/// A stream of random numbers that is the same on every machine for the same seed.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : state(seed) {}

  uint64_t Next() {
    uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
  }

  /// From 0 to 1, both included.
  float Value() { return float(Next() >> 40) / float((1 << 24) - 1); }

  /// From `min` to `max`, both included.
  float Range(float min, float max) { return min + (max - min) * Value(); }

  /// From `min` up to, but not including, `max`. An empty range gives `min`.
  int Range(int min, int max) {
    return max > min ? int(min + int64_t(Next() % uint64_t(int64_t(max) - min))) : min;
  }

  /// Two streams that are equal give the same numbers from here on.
  bool operator==(const RandomStream&) const = default;

 private:
  uint64_t state;
};

/// The application's own stream. Main thread only.
namespace Random {

void Seed(uint64_t seed);
float Value();
float Range(float min, float max);
int Range(int min, int max);

/// A new stream seeded from this one, for work that draws many numbers or runs elsewhere.
RandomStream Fork();

}  // namespace Random
}  // namespace Engine
