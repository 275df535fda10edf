/*
 * Boots the whole game on a simulated phone and checks how its services, its save and its assets
 * hang together. The tests reach the services through Game::Global, for those that outlive a
 * scene, and Game::InScene, for those that go with it. A second Boot in one test starts from what
 * the first left in the save, which is how stored values are told from those merely in memory.
 */
#include <climits>

#include "core/interfaces/feedback.h"
#include "core/interfaces/level.h"
#include "core/interfaces/supply.h"
#include "engine/base/data_error.h"
#include "engine/graphics/environment.h"
#include "engine/resources/data_node.h"
#include "engine/timing/time.h"
#include "framework/game/game_manager.h"
#include "tests/support/game/game_test.h"

namespace Testing {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class Composition : public GameTest {
 protected:
  // Looked up at each call, so that after a second boot it leads to the new game's manager. It
  // needs a booted game.
  static GameManager& Manager() { return *Game::Global<GameManager>(); }
};

TEST_F(Composition, ASecondBootFindsWhatTheFirstStored) {
  Boot();
  game->Step(3);
  EXPECT_EQ(Manager().OpenGameCount(), 1);
  for (const int gold : {500, 300, 450}) Manager().SetPlayerGold(gold);
  Game::Global<ILevelSupplier>()->UpdateLevelID(7);
  Game::Global<IGunStats>()->Source().TryUpgradeStat(StatType::FireRate);
  Game::Global<ISoundHandler>()->SetSoundOn(false);
  Game::Global<IMusicHandler>()->SetMusicOn(false);
  Game::Global<IVibrationHandler>()->SetVibrateOn(false);

  Boot();
  game->Step(3);
  EXPECT_EQ(Manager().OpenGameCount(), 2);
  EXPECT_EQ(Manager().PlayerGold(), 450);
  // Only rises count as cash in: 500, nothing for the fall to 300, then 150 up to 450, together
  // 650.
  EXPECT_EQ(Manager().CashIn(), 650);
  EXPECT_EQ(Game::Level(), 7);
  EXPECT_EQ(Game::Global<IGunStats>()->Source().statLevelMap.at(StatType::FireRate), 1);
  EXPECT_FALSE(Game::Global<ISoundHandler>()->SoundOn());
  EXPECT_FALSE(Game::Global<IMusicHandler>()->MusicOn());
  EXPECT_FALSE(Game::Global<IVibrationHandler>()->VibrateOn());
}

TEST_F(Composition, GoldStopsAtItsLimitAndIsStoredAtOnceThePlayTimeAtAPause) {
  Boot();
  Manager().SetPlayerGold(INT_MAX - 1);
  Manager().AddGold();
  // AddGold gives 1000, which an int can't hold on top of INT_MAX - 1, so the sum stops at the
  // limit.
  EXPECT_EQ(Manager().PlayerGold(), INT_MAX);
  Manager().SetPlayerGold(0);
  Manager().AddGold();
  EXPECT_EQ(Manager().CashIn(), INT_MAX);
  // Read without a pause or a new boot, so the gold must be in the store already. The comma
  // belongs to the text looked for, because 1000 alone would match 10000 too.
  EXPECT_THAT(SaveStore().LoadText("SaveUserDataKey"), HasSubstr(R"("playerGold":1000,)"));

  Manager().SetPlayTime(75);
  EXPECT_THAT(SaveStore().LoadText("SaveUserDataKey"), testing::Not(HasSubstr(R"("playTime":75)")));
  game->GetPhone().SetInBackground(true);
  EXPECT_THAT(SaveStore().LoadText("SaveUserDataKey"), HasSubstr(R"("playTime":75)"));
}

TEST_F(Composition, APurchaseThatThrowsLeavesTheGoldAsItWas) {
  Boot();
  Manager().SetPlayerGold(300);
  std::vector<int> announced;
  const Tracked listener;
  // Subscribed after the gold was set, so the list holds only what the purchase announces: 200
  // when the price is taken and 300 when it is given back.
  Manager().OnPlayerGoldChanged.Subscribe(listener, [&](int gold) { announced.push_back(gold); });
  const auto purchase = [] {
    Game::Global<ILevelSupplier>()->UpdateLevelID(9);
    throw std::runtime_error("sold out");
  };
  EXPECT_THROW(Manager().ChangeGold(-100, purchase), std::runtime_error);

  EXPECT_EQ(Manager().PlayerGold(), 300);
  EXPECT_THAT(announced, testing::ElementsAre(200, 300));
  Boot();
  EXPECT_EQ(Manager().PlayerGold(), 300);
  // The level set inside the purchase was undone as well: what a failing purchase stored is
  // dropped together with the change of gold.
  EXPECT_EQ(Game::Level(), 1);
}

TEST_F(Composition, AReloadReplacesOnlyTheScenesServices) {
  BootAt(3);
  const auto manager = Game::Global<GameManager>();
  const auto levels = Game::Global<ILevelSupplier>();
  const auto controller = Game::InScene<IGameStateController>();

  // With game time stopped, the reload has to advance by real time or it would never end.
  Time::SetScale(0);
  manager->ReloadScene();
  manager->LoadScene("SplashScene", "", "");  // Dropped: a load is running.
  game->Run(0.2f);
  EXPECT_TRUE(controller) << "the scene went before the cover was up";
  game->Run(1);

  EXPECT_FALSE(controller);
  EXPECT_TRUE(Game::InScene<IGameStateController>());
  EXPECT_EQ(Game::Global<GameManager>(), manager);
  EXPECT_EQ(Game::Global<ILevelSupplier>(), levels);
  EXPECT_EQ(Game::Shown("Curtain"), nullptr);
}

TEST_F(Composition, LevelsAndMapsComeRoundAgain) {
  settings.beforeBoot = [] { SaveStore().SaveInt("LevelSaveKey", -4); };
  Boot();
  EXPECT_EQ(Game::Level(), 1);

  // The level number, its asset and its map.
  const std::vector<std::array<int, 3>> cases{
      {4, 4, 1}, {5, 5, 2}, {16, 16, 4}, {17, 1, 1}, {INT_MAX, 15, 4}};
  const auto levels = Game::Global<ILevelSupplier>();
  // The asset is (level - 1) % 16 + 1, and each map serves four assets in a row. Level 17 wraps to
  // asset 1 and map 1, and INT_MAX to asset 15, which is in map 14 / 4 + 1 = 4.
  for (const auto& [level, asset, map] : cases) {
    levels->UpdateLevelID(level);
    game->Step(2);
    EXPECT_EQ(levels->GetLevelSO()->id, asset);
    EXPECT_EQ(Game::Global<IMapSupplier>()->GetByLevelId(level)->id, map);
  }
}

TEST_F(Composition, ALevelShowsTheMapOfItsOwnAssetRatherThanOfItsNumber) {
  // With five level assets, level 6 plays the first again, in the first map, where its number alone would
  // have given the second.
  const TempFolder assets;
  std::filesystem::copy(settings.assetFolder, assets.Path(), std::filesystem::copy_options::recursive);
  settings.assetFolder = assets.Path();
  std::string root = ReadFile(assets / "ServiceGlobalSettingSO.json");
  const std::string_view sixteen = R"("maxLevel": 16)";
  // If the text isn't found, replace throws std::out_of_range, so a change to the asset's layout
  // stops the test here instead of letting it run with 16 levels.
  root.replace(root.find(sixteen), sixteen.size(), R"("maxLevel": 5)");
  WriteFile(assets / "ServiceGlobalSettingSO.json", root);
  const auto skyOf = [&](int map) {
    const std::filesystem::path file = assets / fmt::format("maps/MapSO {}.json", map);
    return DataNode::Parse(ReadFile(file), file)["scenery"]["sky"].HexColor();
  };
  ASSERT_NE(skyOf(1), skyOf(2));

  BootAt(6);
  EXPECT_EQ(Game::Global<ILevelSupplier>()->GetLevelSO()->id, 1);
  EXPECT_EQ(Environment::Current().zenith, skyOf(1));
}

TEST_F(Composition, ABadAssetStopsTheBootWithItsFileAndField) {
  const TempFolder assets;
  std::filesystem::copy(settings.assetFolder, assets.Path(), std::filesystem::copy_options::recursive);
  settings.assetFolder = assets.Path();
  const auto refusal = [](const std::string& file, const std::string& field) {
    return testing::ThrowsMessage<DataError>(AllOf(HasSubstr(file), HasSubstr(field)));
  };

  std::string strayKey = ReadFile(assets / "SoundDataSO.json");
  strayKey.replace(strayKey.find(R"("BGM")"), 5, R"("Gong": "sounds/BGM.wav", "BGM")");
  std::string threeEnds = ReadFile(assets / "camera.json");
  // The first closing bracket after the name ends the range, so a third number goes in just before
  // it.
  const size_t zoom = threeEnds.find("]", threeEnds.find("fieldOfViewRange"));
  threeEnds.replace(zoom, 1, ", 60]");

  // Each is refused in turn, and put back before the next.
  const std::vector<std::array<std::string, 3>> cases{
      {"levels/LevelSO 9.json", "{}", "icon"},
      {"guns/guns.json", "[]", "of rank 1"},
      {"guns/bullets.json", R"({"MachineGun": {"speed": 95, "shakeForce": 0.5}})", "RocketLauncher"},
      {"camera.json", R"({"heightRange": [40, 1]})", "heightRange"},
      {"camera.json", R"({"heightRange": [1]})", "heightRange"},
      {"camera.json", threeEnds, "fieldOfViewRange"},
      {"gift_box.json", R"({"healthCondition": 0.7, "timeCondition": 30, "speed": 0, "startLevel": 4})",
       "speed"},
      {"SoundDataSO.json", R"({"sounds": {"CLICK_BUTTON": "sounds/CLICK_BUTTON.wav"}})", "EndingExplosion"},
      {"SoundDataSO.json", strayKey, "Gong"},
  };
  // Ranges fail in three ways here: ends the wrong way round, one end and three ends. The sound
  // list fails both for a missing name and for an unknown one.
  for (const auto& [file, text, field] : cases) {
    const std::string good = ReadFile(assets / file);
    WriteFile(assets / file, text);
    EXPECT_THAT([&] { Boot(); }, refusal(file, field));
    WriteFile(assets / file, good);
  }
}

}  // namespace
}  // namespace Testing
