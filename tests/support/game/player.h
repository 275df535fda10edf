#pragma once

#include <string>

#include "tests/support/game/marksman.h"

namespace Testing {

/// Plays the game from wherever it stands: answers the consent form, closes advertisements and windows,
/// follows the lessons, buys the upgrades that it can afford, shoots, and takes the plain reward.
class Player {
 public:
  Player(Game& game, uint64_t seed) : game(game), marksman(game, seed), random(seed + 1) {}

  /// Plays until `done` holds. Throws std::runtime_error, saying where it stands, if that takes too long.
  void PlayUntil(const std::function<bool()>& done);

  /// Plays until the level's number has gone up and the next level's scene is there.
  void WinLevel();

  /// With a name for what is on the screen, just before the player reacts to it.
  Event<std::string> onSight;

 private:
  void Act();
  bool DismissAdvertisement();
  bool CloseWindow();
  bool FollowLesson();
  bool Prepare();
  bool Fight();
  std::string Whereabouts();

  Game& game;
  Marksman marksman;
  RandomStream random;
};

}  // namespace Testing
