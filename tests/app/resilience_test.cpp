/*
 * Plays whole levels under bad conditions: wrong values in the save, silent or failing SDKs, a
 * full disk, a locked save, a lost network. The trouble is set up before the boot or switched on
 * during play, and the simulated player then goes on to win. The tests of the save compare the
 * holdings at the end of play with those a fresh boot finds. Closing the game and leaving it as
 * killed are different ends, and those tests depend on which one is used.
 */
#include "core/interfaces/level.h"
#include "core/interfaces/supply.h"
#include "framework/game/game_manager.h"
#include "tests/support/full_disk.h"
#include "tests/support/game/game_test.h"
#include "tests/support/held_lock.h"

namespace Testing {
namespace {

using Resilience = GameTest;

constexpr const char* kSaveKeys[] = {"SaveUserDataKey",
                                     "open_game_count",
                                     "MusicState_SaveKey",
                                     "SoundState_SaveKey",
                                     "VibrationState_SaveKey",
                                     "LevelSaveKey",
                                     "RankOfGun",
                                     "LevelOfStat_Damage",
                                     "LevelOfStat_FireRate",
                                     "LevelOfStat_MagazineSize",
                                     "LastSelectGun: ",
                                     "GiftboxActive_1",
                                     "Tutorial 1 Complete",
                                     "IsRated",
                                     "NeverRate",
                                     "Rated disadvantage"};
// These live in Preferences(), not in the save, so they are written separately.
constexpr const char* kPreferenceKeys[] = {"inters_request_count", "inters_request_success_count",
                                           "FTUE_finish_level1"};

class WrongValue : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(WrongValue, UnderEveryKeyStillLetsTheLevelBeWon) {
  settings.beforeBoot = [] {
    for (const char* key : kSaveKeys) SaveStore().SaveText(key, GetParam());
    for (const char* key : kPreferenceKeys) Preferences().SaveText(key, GetParam());
  };
  Boot();
  player->PlayUntil([] { return Game::State() == GameState::End; });
  // The reference turns empty when the won scene is unloaded, which is what the second wait looks
  // for.
  const Ref<IGameStateController> won = Game::InScene<IGameStateController>();
  const int level = Game::Level();
  player->PlayUntil([&] { return !won; });
  // Not simply one more: a stored 2147483647 leaves no higher int to go to.
  EXPECT_GE(Game::Level(), level);
  EXPECT_GE(Game::Global<GameManager>()->PlayerGold(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stored, WrongValue,
                         testing::Values("{\"playerGold\": \"lots\"", "-2147483648", "2147483647", "true"));

TEST_F(Resilience, ALevelIsWonWithEverySdkSilentOrFailing) {
  for (const auto kind : {Desktop::Reply::kNever, Desktop::Reply::kFail}) {
    settings.sdkScript.SetAll(kind);
    BootAt(17);
    player->WinLevel();
    EXPECT_EQ(Game::Level(), 18);
    game.reset();
    EXPECT_EQ(TakeErrors().empty(), kind == Desktop::Reply::kNever) << "failures are logged, silence is not";
  }
}

TEST_F(Resilience, ADiskThatFillsAndFreesDuringPlayEndsWithAllThatWasPlayedOnIt) {
  // One upgrade completes the rank.
  settings.beforeBoot = [] {
    SaveStore().SaveText("SaveUserDataKey", R"({"playerGold":5000,"cashIn":5000})");
    for (const char* stat : {"Damage", "FireRate"})
      SaveStore().SaveInt(std::string("LevelOfStat_") + stat, 3);
    SaveStore().SaveInt("LevelOfStat_MagazineSize", 2);
  };
  BootAt(4);
  const Log::Capture infos{Log::Level::Info};
  {
    const FullDisk full;
    player->WinLevel();
  }
  player->WinLevel();
  const auto holdings = [] {
    return std::tuple(Game::Level(), Game::Global<GameManager>()->PlayerGold(),
                      Game::Global<IGunStats>()->Source().rank);
  };
  const auto played = holdings();
  // Guards the comparison below: two wins from level 4 make level 6, and without the new rank the
  // upgrade would go untested.
  ASSERT_EQ(std::get<0>(played), 6);
  ASSERT_EQ(std::get<2>(played), 2);

  Boot();
  EXPECT_EQ(holdings(), played);
  // The outage is told once when it begins and once when the writing is made good, not at each
  // failed write.
  EXPECT_THAT(log.Take(Log::Level::Warning), testing::Contains(testing::HasSubstr("save.db")).Times(1));
  EXPECT_THAT(infos.Lines(Log::Level::Info), testing::Contains(testing::HasSubstr("written again")).Times(1));
}

TEST_F(Resilience, AStartThatCanReadOnlyPartOfTheSaveNeverStoresOverIt) {
  settings.saveTiming.startWaitSeconds = 0.2f;
  settings.beforeBoot = [] { SaveStore().SaveText("SaveUserDataKey", R"({"playerGold":500,"cashIn":500})"); };
  BootAt(5);
  game.reset();
  // The file holds level 5, and the log what came after it.
  Boot();
  player->WinLevel();
  player->WinLevel();
  const auto holdings = [] { return std::pair(Game::Level(), Game::Global<GameManager>()->PlayerGold()); };
  const auto played = holdings();
  ASSERT_EQ(played.first, 7);
  LeaveAsKilled();

  std::optional<HeldLock> other(std::in_place, settings.dataFolder / "save.db", HeldLock::Kind::Whole);
  Boot();
  game->Run(1);
  EXPECT_THAT(log.Take(Log::Level::Warning), testing::Contains(testing::HasSubstr("nothing of this run")));
  other.reset();
  player->WinLevel();
  // 6 is one more than the 5 in the file: this run didn't see the two wins in the log, so storing
  // its own level would lose the 7.
  ASSERT_EQ(Game::Level(), 6) << "plays on from what it could read";
  game.reset();

  Boot();
  EXPECT_EQ(holdings(), played);
}

TEST_F(Resilience, TheRectangleStaysClearOfTheButtonsWhenItComesBackAfterAResize) {
  settings.screenSize = {720, 960};
  BootAt(5);
  ASSERT_TRUE(game->Tap("Settings"));
  game->Run(1);
  // The rectangle leaves with the connection, so the resize happens while it is away and its old
  // place no longer fits when it returns.
  game->GetPhone().Device().reachable = false;
  game->Run(0.5f);
  Game::Resize({412, 960});
  game->GetPhone().Device().reachable = true;
  game->Run(0.5f);

  EXPECT_NEAR(game->GetPhone().Sdks().stage.ViewRect(Platform::AdFormat::Mrec).value().min.y, 0, 2);
  EXPECT_TRUE(game->Reach(Game::Shown("RateUs")));
}

TEST_F(Resilience, TheRectangleGoesWithASceneWhoseSettingsWereOpen) {
  BootAt(5);
  ASSERT_TRUE(game->Tap("Settings"));
  game->Run(1);
  // The level is changed without closing the settings, so the rectangle has to go with the scene.
  // Left behind, it could cover the Start button.
  Game::Global<GameManager>()->PlayLevel(6);
  game->Run(2);
  EXPECT_TRUE(game->Reach(Game::Shown("Start")));
}

TEST_F(Resilience, TheSameSeedGivesTheSameRunInOneProcess) {
  // Without a data folder the second run can't start from what the first one saved.
  settings.dataFolder.clear();
  const auto play = [&] {
    Boot();
    player->WinLevel();
    // The next random number shows how far the generator has come, so a single draw more or less
    // in one run gives a different pair.
    return std::pair(game->Seconds(), Random::Value());
  };
  const auto first = play();
  EXPECT_EQ(play(), first);
}

}  // namespace
}  // namespace Testing
