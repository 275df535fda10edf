/*
 * Tests gun progression across upgrades and restarts, and the authoring helpers for sound keys and
 * level names. Progression builds a small table in code, while the player's rank and levels come
 * from the save store when Load calls Initialize. Reboot followed by Load therefore shows what was
 * really stored. Because a value spells out its rank and level, as 21 does for rank 2 and level 1,
 * one number tells where a stat stands.
 */
#include "core/data/gun_stat_so.h"
#include "core/data/level_so.h"
#include "core/data/sound_data_so.h"
#include "engine/storage/store.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Brokkel;
using namespace testing;

/// Two ranks with one upgrade for each stat. The machine gun's values are ten times the rank, plus the level.
class Progression : public EngineTest {
 protected:
  // Starts from an empty table, so nothing is left in memory from an earlier run and the state
  // after Initialize comes from storage alone.
  void Load() {
    table = {};
    for (const int rank : {1, 2}) {
      for (const StatType stat : GunStatSO::upgradeableStats) {
        auto& levels = table.ranks[rank].stats[stat].levels;
        levels.clear();
        for (const int level : {0, 1}) levels[level].forGun[GunType::MachineGun] = float(rank * 10 + level);
      }
    }
    table.Initialize();
  }

  void UpgradeAll() {
    for (const StatType stat : GunStatSO::upgradeableStats) EXPECT_TRUE(table.TryUpgradeStat(stat));
  }

  float Value(StatType stat) const { return table.GetCurrentValue(GunType::MachineGun, stat); }

  GunStatSO table;
};

TEST_F(Progression, TheLastUpgradeOfARankBringsTheNextUntilTheTop) {
  Load();
  const Tracked listener;
  std::string events;
  table.OnStatUpgrade.Subscribe(listener, [&] { events += 's'; });
  table.OnRankUpgrade.Subscribe(listener, [&] { events += 'R'; });

  UpgradeAll();
  EXPECT_EQ(Value(StatType::Damage), 20);
  UpgradeAll();
  EXPECT_FALSE(table.TryUpgradeStat(StatType::Damage));
  // The first round gives six stat events, three more than its upgrades, and all of them come
  // before the rank event. The second round gives three and no rank event, since no rank follows
  // the second.
  EXPECT_EQ(events, "ssssssRsss");

  Reboot();
  Load();
  EXPECT_EQ(Value(StatType::Damage), 21);
}

TEST_F(Progression, AnUpgradeThatIsCutOffStoresNothing) {
  Load();
  table.TryUpgradeStat(StatType::Damage);
  table.TryUpgradeStat(StatType::FireRate);
  const Tracked listener;
  const TempFolder atTheKill;
  // The listener runs in the middle of the third upgrade, so its copy is what the disk would hold
  // if the program were killed at that moment.
  table.OnRankUpgrade.Subscribe(listener, [&] { std::filesystem::copy(data.Path(), atTheKill.Path()); });
  table.TryUpgradeStat(StatType::MagazineSize);

  // The application has to end before the folder is replaced, so that nothing it writes while
  // closing gets into the restored copy.
  app.reset();
  std::filesystem::remove_all(data.Path());
  std::filesystem::copy(atTheKill.Path(), data.Path());
  Reboot();
  Load();
  // Rank 1 is still in force: 11 is the first upgrade, which was stored, and 10 is the third,
  // which was not.
  EXPECT_EQ(Value(StatType::Damage), 11);
  EXPECT_EQ(Value(StatType::MagazineSize), 10);
}

TEST_F(Progression, WhatIsStoredOutsideTheTableIsClamped) {
  // The stored rank, the stored level of every stat, and the value that follows.
  const std::vector<std::tuple<int, int, float>> cases{{-3, -3, 10}, {99, 0, 20}, {2, 99, 21}, {1, 99, 20}};
  // Values too low become rank 1, level 0, and a rank too high becomes 2. Rank 1 with every stat
  // at its highest level moves on to rank 2, so the last case gives 20 and not 11.
  for (const auto& [rank, level, value] : cases) {
    SaveStore().SaveInt("RankOfGun", rank);
    for (const std::string stat : {"Damage", "FireRate", "MagazineSize"})
      SaveStore().SaveInt("LevelOfStat_" + stat, level);
    Load();
    EXPECT_EQ(Value(StatType::FireRate), value) << rank << ", " << level;
  }
}

struct Gong {
  static constexpr std::array kSoundKeys{SoundKeyAttribute{"Kept"}, SoundKeyAttribute{"New"}};
};

using Authoring = EngineTest;

TEST_F(Authoring, TheSoundTableKeepsExactlyTheDeclaredKeys) {
  const auto clip = std::make_shared<const AudioClip>();
  SoundDataSO table{.sounds = {{"Dropped", clip}, {"Kept", clip}}};
  SoundDataSO::DeclareKeysOf<Gong>();
  table.Refesh();
  // Gong declares no "Dropped", so that entry goes. "Kept" holds on to its clip, and "New" is
  // added without one.
  EXPECT_THAT(table.sounds, ElementsAre(FieldsAre("Kept", clip), FieldsAre("New", nullptr)));

  SoundDataSO::LogSource("New");
  EXPECT_TRUE(log.Contains("Sound Key \"New\" founded in class Gong."));
}

TEST_F(Authoring, ALevelsNumberEndsItsName) {
  EXPECT_EQ(LevelSO::IdFromName("my levels/LevelSO 12"), 12);
  EXPECT_FALSE(LevelSO::IdFromName("LevelSO 12b"));
}

}  // namespace
}  // namespace Testing
