/*
 * Computes easing curves from the share of time gone, `t`, and the share left, `rest`; the
 * quadratic, cubic and back Out curves mirror their In curves.
 */
#include "engine/timing/ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;  ///< Makes a back ease go a tenth too far.
constexpr float kElasticPeriod = 0.3f;

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  // Ends exactly at 1, where the elastic formula alone would give about 1.0005.
  if (t >= 1) return 1;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * rest * rest * rest;
    case Ease::InQuart: return t * t * t * t;
    // Dips below 0 first: at 0.5 it is 0.25 * (1.35 - 1.70), about -0.09.
    case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::OutBack: return 1 - Evaluate(Ease::InBack, rest);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / kElasticPeriod);
  }
  return t;
}

}  // namespace Engine
