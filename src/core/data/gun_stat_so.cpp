#include "core/data/gun_stat_so.h"

#include <algorithm>

#include "engine/storage/store.h"

namespace Brokkel::Core::Data {
namespace {

constexpr const char* RankSaveKey = "RankOfGun";
constexpr const char* LevelSaveKey = "LevelOfStat_";

std::string KeyOf(StatType stat) {
  return LevelSaveKey + std::string(kStatTypeNames[size_t(stat)]);
}

}  // namespace

void GunStatSO::Initialize() {
  maxRank = ranks.empty() ? 0 : ranks.rbegin()->first;
  rank = std::max(1, std::min(SaveStore().LoadInt(RankSaveKey, 1), maxRank));
  for (const StatType stat : upgradeableStats) {
    const Stat* table = GetCurrentStat(stat);
    statLevelMap[stat] =
        std::clamp(SaveStore().LoadInt(KeyOf(stat)), 0, table != nullptr ? table->MaxLevel() : 0);
  }
  // Clamping can leave every stat at its top, and then no upgrade would ever bring the next rank.
  SaveStore().WriteAsOne([this] { TryUpgradeRank(); });
}

const GunStatSO::Stat* GunStatSO::GetCurrentStat(StatType stat) const {
  const auto current = ranks.find(rank);
  if (current == ranks.end()) return nullptr;
  const auto found = current->second.stats.find(stat);
  return found != current->second.stats.end() ? &found->second : nullptr;
}

float GunStatSO::GetCurrentValue(GunType gunType, StatType stat) const {
  const Stat* table = GetCurrentStat(stat);
  return table != nullptr ? table->levels.at(LevelOf(stat)).forGun.at(gunType) : 0;
}

bool GunStatSO::CanUpgradeStat(StatType stat) const {
  const Stat* table = GetCurrentStat(stat);
  return table != nullptr && statLevelMap.contains(stat) && LevelOf(stat) < table->MaxLevel();
}

bool GunStatSO::CanUpgradeRank() const {
  return rank < maxRank &&
         std::ranges::none_of(upgradeableStats, [this](StatType s) { return CanUpgradeStat(s); });
}

bool GunStatSO::TryUpgradeStat(StatType stat) {
  if (!CanUpgradeStat(stat)) return false;
  const int rankBefore = rank;
  const std::map<StatType, int> levelsBefore = statLevelMap;
  try {
    SaveStore().WriteAsOne([&] {
      ChangeLevel(stat, LevelOf(stat) + 1);
      TryUpgradeRank();
    });
  } catch (...) {
    // The write has been given up, so what is in memory goes back to what the save holds.
    rank = rankBefore;
    statLevelMap = levelsBefore;
    throw;
  }
  return true;
}

void GunStatSO::CheckProgressRank(int& current, int& max) const {
  current = max = 0;
  for (const StatType stat : upgradeableStats) {
    if (const Stat* table = GetCurrentStat(stat)) {
      current += LevelOf(stat);
      max += table->MaxLevel();
    }
  }
}

int GunStatSO::LevelOf(StatType stat) const {
  const auto level = statLevelMap.find(stat);
  return level != statLevelMap.end() ? level->second : 0;
}

void GunStatSO::ChangeLevel(StatType stat, int level) {
  SetLevel(stat, level);
  OnStatUpgrade.Raise();
}

void GunStatSO::SetLevel(StatType stat, int level) {
  statLevelMap[stat] = level;
  SaveStore().SaveInt(KeyOf(stat), level);
}

void GunStatSO::TryUpgradeRank() {
  if (!CanUpgradeRank()) return;
  // The new rank and its levels are all in place before anyone hears of them: the rank's table may be
  // shorter than the levels reached in the one before.
  SaveStore().SaveInt(RankSaveKey, ++rank);
  for (const StatType stat : upgradeableStats) SetLevel(stat, 0);
  for (size_t stat = 0; stat < upgradeableStats.size(); ++stat) OnStatUpgrade.Raise();
  OnRankUpgrade.Raise();
}

}  // namespace Brokkel::Core::Data
