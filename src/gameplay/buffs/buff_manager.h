#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/implements.h"
#include "engine/resources/data_node.h"
#include "gameplay/buffs/buff_interfaces.h"

namespace Brokkel::Managers {

/// Holds the ladder of permanent bonuses. The shipped game doesn't compose it, and no gun asks for it.
class BuffManager final : public IBuffSupplier, public IBuffUpgradeable {
 public:
  using Interfaces = Implements<IBuffSupplier, IBuffUpgradeable>;

  struct Setting {
    /// Refuses a ladder whose ranks don't run from 0 without a gap, or whose rows don't carry levels 1 to N.
    static Setting Read(const DataNode& node);

    std::vector<std::shared_ptr<BuffSO>> buffSOs;
  };

  explicit BuffManager(Setting setting);

  int GetMagazineSizeBonus(GunType gunType) const override;
  float ReloadSpeed() const override { return bonuses.reloadSpeed; }
  int BulletsBonusPerShot() const override { return bonuses.bulletsPerShot; }
  float DamageUp() const override { return bonuses.damageUp; }

  std::shared_ptr<const BuffSO> CurrentBuff() const override { return currentBuff; }
  void UpgradeCurrentBuff() override;
  bool TryUnlockNextBuff() override;
  bool IsMaxbuff() const override;

 private:
  struct Bonuses {
    void Apply(const StatModify& change);

    float reloadSpeed = 1;
    int bulletsPerShot = 0;  ///< No stat raises it.
    float damageUp = 0;
    std::map<GunType, int> magazineSizeBonus;
  };

  void UpdateUnlockedBuffsMap();
  void UpdateStats();

  Setting setting;
  std::vector<std::shared_ptr<BuffSO>> unlockedBuffs;
  std::shared_ptr<BuffSO> currentBuff;
  Bonuses bonuses;
};

}  // namespace Brokkel::Managers
