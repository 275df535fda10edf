#pragma once

#include <bit>
#include <cassert>
#include <cstdint>

namespace VOX {

/// A small random generator for a job to carry with it.
class Xorshift {
 public:
  explicit Xorshift(uint32_t seed) : state(seed) {
    assert(seed != 0 && "it would stay 0 for ever");
    Next();
  }

  /// In all three, the upper bound is left out.
  float NextFloat() { return std::bit_cast<float>(std::bit_cast<uint32_t>(1.0f) | Next() >> 9) - 1; }
  float NextFloat(float low, float high) { return low + (high - low) * NextFloat(); }
  int NextInt(int low, int high) { return low + int(uint64_t(Next()) * uint64_t(high - low) >> 32); }

 private:
  uint32_t Next() {
    const uint32_t drawn = state;
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return drawn;
  }

  uint32_t state;
};

}  // namespace VOX
