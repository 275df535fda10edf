#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "core/enums.h"
#include "engine/base/event.h"
#include "engine/graphics/texture.h"

namespace Brokkel::Core::Data {

/// The guns' progression table, and the player's place in it. Both guns share one rank and one level for each
/// stat; when every stat is at its top, the rank goes up and the levels start again.
class GunStatSO {
 public:
  /// One level of one stat.
  struct Config {
    int cost = 0;             ///< Gold to reach this level.
    float uiUpgradeStat = 0;  ///< The bonus that the upgrade screen shows, in percent.
    std::map<GunType, float> forGun{{GunType::MachineGun, 0}, {GunType::RocketLauncher, 0}};
  };

  struct Stat {
    int MaxLevel() const { return levels.empty() ? 0 : levels.rbegin()->first; }

    std::map<int, Config> levels{{0, {}}, {1, {}}, {2, {}}, {3, {}}};
  };

  struct Rank {
    std::map<StatType, Stat> stats;
  };

  static constexpr std::array upgradeableStats{StatType::Damage, StatType::FireRate, StatType::MagazineSize};

  /// Loads the player's place. What lies outside the table is clamped.
  void Initialize();

  /// Null if the current rank doesn't have it.
  const Stat* GetCurrentStat(StatType stat) const;
  float GetCurrentValue(GunType gunType, StatType stat) const;

  bool CanUpgradeStat(StatType stat) const;
  bool CanUpgradeRank() const;

  /// Raises a stat, and the rank if that completes it, as one write. Paying is the caller's business. If a
  /// listener throws, the write is given up, the player's place is as it was, and the exception goes on.
  bool TryUpgradeStat(StatType stat);

  /// The levels reached in this rank, and the levels that it has.
  void CheckProgressRank(int& current, int& max) const;

  std::map<int, Rank> ranks;
  std::map<StatType, std::shared_ptr<const Texture>> iconMap;
  std::map<StatType, std::string> visualNameMap;

  int rank = 1;
  int maxRank = 0;
  std::map<StatType, int> statLevelMap;  ///< Of the upgradeable stats only.

  /// For every change of a level, so a rank-up raises it three more times before OnRankUpgrade, once the
  /// new rank and its levels are all in place.
  Event<> OnStatUpgrade;
  Event<> OnRankUpgrade;

 private:
  int LevelOf(StatType stat) const;
  void ChangeLevel(StatType stat, int level);
  /// Without a word to the listeners.
  void SetLevel(StatType stat, int level);
  void TryUpgradeRank();
};

}  // namespace Brokkel::Core::Data
