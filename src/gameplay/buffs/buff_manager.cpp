/*
 * Tracks which buffs are owned and adds up what they give. A new unlock rebuilds the owned list,
 * picks the current buff and then recounts the bonuses; a level-up needs the recount alone.
 */
#include "gameplay/buffs/buff_manager.h"

#include <algorithm>

namespace Brokkel::Managers {

BuffManager::BuffManager(Setting ladder) : setting(std::move(ladder)) {
  // Loads the saved progress first, because the owned list is built from the unlocked flags.
  for (const auto& buff : setting.buffSOs) buff->Initialize();
  UpdateUnlockedBuffsMap();
}

int BuffManager::GetMagazineSizeBonus(GunType gunType) const {
  const auto bonus = bonuses.magazineSizeBonus.find(gunType);
  return bonus != bonuses.magazineSizeBonus.end() ? bonus->second : 0;
}

void BuffManager::UpgradeCurrentBuff() {
  if (currentBuff) currentBuff->LevelUp();
  UpdateStats();
}

bool BuffManager::TryUnlockNextBuff() {
  if (!currentBuff) return false;
  // Searched by rank, since the reader accepts the buffs in a different order.
  const auto next = std::ranges::find(setting.buffSOs, currentBuff->rank + 1, &BuffSO::rank);
  if (next == setting.buffSOs.end()) return false;
  (*next)->Unlock();
  UpdateUnlockedBuffsMap();
  return true;
}

bool BuffManager::IsMaxbuff() const {
  return std::ranges::all_of(setting.buffSOs,
                             [](const auto& buff) { return buff->isUnlocked && buff->IsMaxLevel(); });
}

void BuffManager::UpdateUnlockedBuffsMap() {
  unlockedBuffs.clear();
  for (const auto& buff : setting.buffSOs) {
    if (!buff->isUnlocked) continue;
    unlockedBuffs.push_back(buff);
    // The highest rank wins whatever the list's order: with 2, 0 and 1 owned, rank 2 stays
    // current.
    if (!currentBuff || buff->rank >= currentBuff->rank) currentBuff = buff;
  }
  UpdateStats();
}

void BuffManager::UpdateStats() {
  // The recount starts from nothing, or earlier bonuses would be counted twice.
  bonuses = {};
  for (const auto& buff : unlockedBuffs) {
    // Levels add up: a buff at level 3 gives the changes of rows 1, 2 and 3.
    for (int level = 1; level <= buff->level; ++level) {
      const UpgradeConfig* row = buff->FindConfig(level);
      if (row == nullptr) continue;
      for (const StatModify& change : row->statModifies) bonuses.Apply(change);
    }
  }
}

void BuffManager::Bonuses::Apply(const StatModify& change) {
  switch (change.statType) {
    case StatType::Damage: damageUp += change.value; break;
    case StatType::MagazineSize:
      magazineSizeBonus[GunType::MachineGun] += 10;
      magazineSizeBonus[GunType::RocketLauncher] += 1;
      break;
    // A share of 0.2 gives 1 / 0.8, a factor of 1.25.
    case StatType::ReloadTime: reloadSpeed = 1 / (1 - change.value); break;
    case StatType::FireRate: break;
  }
}

}  // namespace Brokkel::Managers
