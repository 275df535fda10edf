#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/storage/store.h"
#include "tests/support/game/player.h"
#include "tests/support/temp_folder.h"

namespace Testing {

/// For tests of the whole game. A test fails if it leaves a logged error untaken.
class GameTest : public testing::Test {
 protected:
  GameTest() { Log::SetTerminalLevel(Log::Level::Silent); }
  ~GameTest() override {
    game.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }

  /// Starts the game, or starts it again, on the test's data folder.
  void Boot() {
    game.emplace(settings);
    player.emplace(*game, settings.seed);
  }

  /// Starts on a level's first screen, with the lessons done.
  void BootAt(int level) {
    settings.beforeBoot = [level, more = settings.beforeBoot] {
      SaveStore().SaveInt("LevelSaveKey", level);
      for (const char* n : {"1", "2", "3"})
        SaveStore().SaveBool(std::string("Tutorial ") + n + " Complete", true);
      if (more) more();
    };
    Boot();
    settings.beforeBoot = {};
    player->PlayUntil([] { return Game::State().has_value(); });
    game->Run(1);
  }

  /// Boots again from the save as a kill at this moment would leave it: its files as they stand, without the
  /// pause or the quit that store the rest of the player's record.
  void BootAfterCrash() {
    LeaveAsKilled();
    Boot();
  }

  /// Ends the game, and goes on with a copy of its save as a kill at this moment would have left it.
  void LeaveAsKilled() {
    for (const char* name : {"save.db", "save.db-wal", "save.db-shm"}) {
      std::error_code missing;
      std::filesystem::copy_file(settings.dataFolder / name, crashed / name,
                                 std::filesystem::copy_options::overwrite_existing, missing);
    }
    game.reset();
    settings.dataFolder = crashed.Path();
  }

  /// Presses the start button and waits for the camera.
  void StartPlaying() {
    ASSERT_TRUE(game->Tap("Start"));
    ASSERT_TRUE(game->RunUntil([] { return Game::State() == GameState::Playing; }));
    game->Step(2);
  }

  std::vector<std::string> TakeErrors() { return log.Take(Log::Level::Error); }
  std::vector<Desktop::Journal::Entry> Events(std::string_view name) {
    return game->GetPhone().Sdks().analyticsEvents.Named(name);
  }

  Log::Capture log{Log::Level::Warning};
  TempFolder data;
  TempFolder crashed;
  Game::Settings settings{.dataFolder = data.Path()};
  std::optional<Game> game;
  std::optional<Player> player;
};

}  // namespace Testing
