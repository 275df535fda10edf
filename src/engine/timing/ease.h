#pragma once

namespace Engine {

enum class Ease {
  Linear,
  InOutSine,
  InQuad,
  OutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  InBack,
  OutBack,
  OutElastic,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Maps a share of the time, 0 to 1, to a share of the way. Back and elastic eases overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace Engine
