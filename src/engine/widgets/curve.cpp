/*
 * Samples keyed values by finding the two keys around a time and easing between them.
 */
#include "engine/widgets/curve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  // The next key is strictly later than `time` and the last one isn't, so the divisor is above
  // zero even where two keys share a time.
  const float share = (time - last.time) / (next->time - last.time);
  return std::lerp(last.value, next->value, Engine::Evaluate(next->ease, share));
}

}  // namespace Engine
