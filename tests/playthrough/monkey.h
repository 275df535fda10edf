#pragma once

#include "tests/support/game/player.h"

namespace Testing {

/// Does whatever comes to hand, to the screen, the network and the advertisers.
class Monkey {
 public:
  Monkey(Game& game, uint64_t seed) : game(game), marksman(game, seed + 2), random(seed + 3) {}

  /// Afterwards the network and the advertisers work again.
  void Play(float seconds);

  /// Throws std::runtime_error if the player's gold, level or rank is one that play can't lead to.
  static void CheckProgressIsSound(int levelAtStart);

 private:
  void Act();
  Vec2 AnyPoint();
  Vec2 AnyButton();
  void Drag(Vec2 from);
  void Demolish();
  void Leave();
  void Sabotage();

  Game& game;
  Marksman marksman;
  RandomStream random;
};

}  // namespace Testing
