#pragma once

#include <algorithm>

namespace Brokkel::Runtime {

/// A level is won when more than this share of its building is destroyed.
inline constexpr float kWinningShare = 0.8f;

/// What the player sees as the building's health: 1 when intact, 0 at the winning share.
constexpr float IntegrityOf(float destroyedShare) {
  return 1 - std::clamp(destroyedShare / kWinningShare, 0.0f, 1.0f);
}

}  // namespace Brokkel::Runtime
