/*
 * Loads and stores one buff's progress under keys made from its rank. The rank and the rows must
 * therefore be set before Initialize, and giving a buff another rank makes it read another buff's
 * progress.
 */
#include "gameplay/buffs/buff_so.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/storage/store.h"

namespace Brokkel::Core::Data {

void BuffSO::Initialize() {
  isUnlocked = rank == 0 || SaveStore().LoadBool(SaveKey("IsUnlocked"));
  // With three rows a stored 5 becomes 3 and a stored 0 becomes 1. The outer max also keeps level
  // 1 when there are no rows.
  level = std::max(1, std::min(SaveStore().LoadInt(SaveKey("Level"), 1), int(upgradeConfigs.size())));
  Recalculate();
}

void BuffSO::Unlock() {
  if (isUnlocked) return;
  isUnlocked = true;
  SaveStore().SaveBool(SaveKey("IsUnlocked"), true);
}

void BuffSO::LevelUp() {
  if (IsMaxLevel()) return;
  ++level;
  Recalculate();
  SaveStore().SaveInt(SaveKey("Level"), level);
}

const UpgradeConfig* BuffSO::FindConfig(int rowLevel) const {
  const auto row = std::ranges::find(upgradeConfigs, rowLevel, &UpgradeConfig::level);
  return row != upgradeConfigs.end() ? &*row : nullptr;
}

void BuffSO::Recalculate() {
  const UpgradeConfig* row = FindConfig(level);
  currentUpgradeCost = row != nullptr ? row->upgradeCost : 0;
}

std::string BuffSO::SaveKey(const char* field) const {
  return fmt::format("Buff_Rank_{}_{}", rank, field);
}

}  // namespace Brokkel::Core::Data
