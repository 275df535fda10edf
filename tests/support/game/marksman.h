#pragma once

#include <optional>

#include "engine/base/random.h"
#include "tests/support/game/game.h"

namespace Testing {

/// Shoots as a fair human player does: it sweeps a held finger over the building, and needs a moment to
/// react.
class Marksman {
 public:
  Marksman(Game& game, uint64_t seed) : game(game), random(seed) {}

  /// Fires for a second or so, and lifts the finger. Returns false if there was nothing to aim at.
  bool FireBurst();

  /// A point of the screen where something can be shot, near the last one.
  std::optional<Vec2> FindTarget();

 private:
  bool CanShootAt(Vec2 point);
  std::optional<Vec2> FindGiftBox();
  void Sweep(Vec2 to);

  Game& game;
  RandomStream random;
  Vec2 finger{0};
};

}  // namespace Testing
