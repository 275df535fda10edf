#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/graphics/texture.h"

namespace Brokkel::Core::Data {

struct StatModify {
  StatType statType = StatType::Damage;
  float value = 0;
};

/// What one level of a buff gives.
struct UpgradeConfig {
  int level = 1;
  std::vector<StatModify> statModifies;
  int upgradeCost = 0;  ///< Gold, for the step out of this level.
};

/// One rung of the buff ladder, with the player's progress on it.
class BuffSO {
 public:
  std::shared_ptr<const Texture> icon;
  std::string title;
  int rank = 0;  ///< Its place in the ladder. Rank 0 is always owned.
  int level = 1;
  bool isUnlocked = false;
  std::vector<UpgradeConfig> upgradeConfigs{{.level = 1}, {.level = 2}, {.level = 3}};

  /// Loads the progress. A stored level that has no row is clamped.
  void Initialize();

  /// Both store their change, and do nothing if there is none to make.
  void Unlock();
  void LevelUp();

  bool IsMaxLevel() const { return level >= std::ssize(upgradeConfigs); }
  int CurrentUpgradeCost() const { return currentUpgradeCost; }

  /// The first row of a level, or null.
  const UpgradeConfig* FindConfig(int rowLevel) const;

 private:
  void Recalculate();
  std::string SaveKey(const char* field) const;

  int currentUpgradeCost = 0;
};

}  // namespace Brokkel::Core::Data
