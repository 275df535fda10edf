#pragma once

#include <string>
#include <vector>

#include "core/interfaces/level.h"
#include "tests/support/game/game.h"

namespace Testing {

/// Watches a game frame by frame, and keeps the figures of each level.
class LevelLog : public Tracked {
 public:
  struct Level {
    /// Of all frames but the one that loads it.
    double FrameMs(double percentile) const;

    int number = 0;
    bool won = false;
    int voxels = 0;
    int rank = 0;        ///< Of the guns that it was played with.
    double seconds = 0;  ///< Game time in play.
    double loadMs = 0;
    double residentMb = 0;
    std::vector<float> frameMs;
  };

  explicit LevelLog(Game& game);

  /// Those that play has begun in.
  std::vector<Level> Played() const;

  /// How much of the current building is gone.
  float DestroyedShare() const { return destroyedShare; }

  std::string ToJson(const std::vector<std::string>& errors) const;

 private:
  void NoteFrame(double ms);
  void BeginLevel(double loadMs);

  std::vector<Level> levels;
  Ref<IGameStateController> controller;
  float destroyedShare = 0;
};

}  // namespace Testing
