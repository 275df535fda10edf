/*
 * Forwards to the one RandomStream that the running application's SharedState holds.
 */
#include "engine/base/random.h"

#include "engine/base/shared.h"

namespace Engine::Random {

void Seed(uint64_t seed) {
  Shared<RandomStream>() = RandomStream(seed);
}

float Value() {
  return Shared<RandomStream>().Value();
}

float Range(float min, float max) {
  return Shared<RandomStream>().Range(min, max);
}

int Range(int min, int max) {
  return Shared<RandomStream>().Range(min, max);
}

RandomStream Fork() {
  // Takes one number from the shared stream, however many the fork draws later.
  return RandomStream(Shared<RandomStream>().Next());
}

}  // namespace Engine::Random
