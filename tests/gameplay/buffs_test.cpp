/*
 * Checks how buffs are climbed, stored and validated. Row, Buff and Ladder assemble JSON text and
 * parse it, so good and broken tables take the same path. A BuffManager built on a fresh ladder
 * picks up its progress from the store, which is how the tests see what was saved.
 */
#include <fmt/format.h>

#include "engine/base/data_error.h"
#include "engine/storage/store.h"
#include "gameplay/buffs/buff_manager.h"
#include "tests/support/engine_test.h"

namespace Brokkel::Managers {
namespace {

using Buffs = Testing::EngineTest;

std::string Row(int level, const char* stat = "FireRate", float value = 0) {
  // Doubled braces are literal ones to the formatter. The cost follows the level, so level 3 costs
  // 300.
  return fmt::format(
      R"({{"level": {}, "upgradeCost": {}, "statModifies": [{{"statType": "{}", "value": {}}}]}})", level,
      level * 100, stat, value);
}

std::string Buff(int rank, const std::vector<std::string>& rows) {
  return fmt::format(R"({{"rank": {}, "title": "Buff", "icon": "icons/damage.png", "upgradeConfigs": [{}]}})",
                     rank, fmt::join(rows, ","));
}

BuffManager::Setting Ladder(const std::vector<std::string>& buffs) {
  return BuffManager::Setting::Read(
      DataNode::Parse(fmt::format(R"({{"buffSOs": [{}]}})", fmt::join(buffs, ",")), "buffs.json"));
}

BuffManager::Setting TwoRungs() {
  return Ladder({Buff(0, {Row(1, "Damage", 0.1f), Row(2, "MagazineSize", 99), Row(3, "ReloadTime", 0.2f)}),
                 Buff(1, {Row(1, "Damage", 0.05f), Row(2, "ReloadTime", 0.5f)})});
}

TEST_F(Buffs, EveryLevelReachedCountsAndIsStored) {
  {
    BuffManager buffs(TwoRungs());
    // There are more upgrades than rows; the surplus ones leave the level at 3.
    for (int i = 0; i < 5; ++i) buffs.UpgradeCurrentBuff();
    EXPECT_EQ(buffs.CurrentBuff()->CurrentUpgradeCost(), 300);
    EXPECT_TRUE(buffs.TryUnlockNextBuff());
  }
  Reboot();

  BuffManager buffs(TwoRungs());
  EXPECT_EQ(buffs.CurrentBuff()->rank, 1);
  // The first buff's 0.1 and the second's 0.05 add up. A reload cut of 0.2 gives a speed of 1 / (1
  // - 0.2) = 1.25, and the magazine bonus depends on the gun, not on the 99 in the row.
  EXPECT_FLOAT_EQ(buffs.DamageUp(), 0.15f);
  EXPECT_FLOAT_EQ(buffs.ReloadSpeed(), 1.25f);
  EXPECT_EQ(buffs.GetMagazineSizeBonus(GunType::MachineGun), 10);
  EXPECT_EQ(buffs.GetMagazineSizeBonus(GunType::RocketLauncher), 1);
  EXPECT_FALSE(buffs.IsMaxbuff());

  buffs.UpgradeCurrentBuff();
  // A cut of 0.5 alone gives 1 / (1 - 0.5) = 2; added to the earlier 0.2 it would give more than
  // 3.
  EXPECT_FLOAT_EQ(buffs.ReloadSpeed(), 2) << "the last change replaces the one before";
  EXPECT_TRUE(buffs.IsMaxbuff());
  EXPECT_FALSE(buffs.TryUnlockNextBuff());
}

TEST_F(Buffs, StoredValuesCannotLockTheFirstBuffOrLeaveItsRows) {
  SaveStore().SaveBool("Buff_Rank_0_IsUnlocked", false);
  // Levels outside the rows are pulled to the nearest end: -4 to 1 and 99 to 3.
  for (const auto& [stored, expected] : {std::pair(-4, 1), {99, 3}}) {
    SaveStore().SaveInt("Buff_Rank_0_Level", stored);
    EXPECT_EQ(BuffManager(TwoRungs()).CurrentBuff()->level, expected);
  }
}

TEST_F(Buffs, ABrokenLadderIsRefusedWithItsField) {
  // In turn: no buffs, a gap in the ranks, a buff without rows, a repeated level, and a reload cut
  // of 1, for which 1 / (1 - value) has no result.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{}, "buffs.json: buffSOs:"},
      {{Buff(0, {Row(1)}), Buff(2, {Row(1)})}, "buffSOs[1].rank:"},
      {{Buff(0, {})}, "buffSOs[0].upgradeConfigs:"},
      {{Buff(0, {Row(1), Row(1)})}, "upgradeConfigs[1].level:"},
      {{Buff(0, {Row(1, "ReloadTime", 1)})}, "statModifies[0].value:"},
  };
  for (const auto& broken : cases) {
    EXPECT_THAT([&] { Ladder(broken.first); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(broken.second)));
  }
}

}  // namespace
}  // namespace Brokkel::Managers
