#pragma once

#include <set>
#include <string>
#include <vector>

#include "desktop/host/window.h"
#include "tests/playthrough/level_log.h"
#include "tests/support/game/player.h"

namespace Testing {

/// Saves a picture of each screen, and of each level before, during and after.
class Photographer : public Tracked {
 public:
  Photographer(const Game::Settings& settings, std::filesystem::path folder);

  void Follow(Game& game, Player& player, const LevelLog& levels);

 private:
  void WatchFrame(Game& game, const LevelLog& levels);
  /// Only the first time for each name on each level.
  void Take(Game& game, const std::string& name);

  Desktop::Window window;
  std::filesystem::path folder;
  std::set<std::string> taken;
  double lastPlayingSeconds = 0;
};

}  // namespace Testing
