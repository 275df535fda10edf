#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/interfaces/level.h"
#include "tests/support/game/game.h"
#include "voxel/body/voxel_object_manager.h"

namespace Testing {

/// Watches a game frame by frame, and keeps the figures of each level.
class LevelLog : public Tracked {
 public:
  /// The dearest frame of a level, and what was going on in it.
  struct WorstFrame {
    float ms = 0;
    double second = 0;  ///< Of game time since the level was loaded.
    GameState state = GameState::Prepare;
    int bodies = 0;       ///< That the building had broken into by the end of the frame...
    int newBodies = 0;    ///< ...of which so many broke off in it.
    float destroyed = 0;  ///< The share of the building that was gone by then.
  };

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
    double sinceLoad = 0;  ///< Seconds of game time.
    WorstFrame worst;
  };

  explicit LevelLog(Game& game);

  /// Those that play has begun in.
  std::vector<Level> Played() const;

  /// How much of the current building is gone.
  float DestroyedShare() const { return destroyedShare; }

  std::string ToJson(const std::vector<std::string>& errors) const;

 private:
  void NoteFrame(double ms);
  int BodiesNow() const;
  void BeginLevel(double loadMs);

  std::vector<Level> levels;
  Ref<IGameStateController> controller;
  Ref<VOX::VoxelObjectManager> voxels;
  int buildingId = -1;
  int bodies = 0;  ///< The building's, at the end of the frame before.
  float destroyedShare = 0;
};

std::string_view NameOf(GameState state);

}  // namespace Testing
