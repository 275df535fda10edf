#pragma once

#include <memory>

#include "core/enums.h"
#include "gameplay/buffs/buff_so.h"

namespace Brokkel::Core::Interfaces {

/// What the owned buffs add up to.
class IBuffSupplier {
 public:
  virtual ~IBuffSupplier() = default;

  /// Extra rounds.
  virtual int GetMagazineSizeBonus(GunType gunType) const = 0;
  /// A factor: 1 changes nothing.
  virtual float ReloadSpeed() const = 0;
  virtual int BulletsBonusPerShot() const = 0;
  virtual float DamageUp() const = 0;
};

/// The way up the buff ladder. Paying for a step is the caller's business.
class IBuffUpgradeable {
 public:
  virtual ~IBuffUpgradeable() = default;

  /// The owned buff of the highest rank. Null only for an empty ladder.
  virtual std::shared_ptr<const BuffSO> CurrentBuff() const = 0;
  virtual void UpgradeCurrentBuff() = 0;
  /// False at the top of the ladder.
  virtual bool TryUnlockNextBuff() = 0;
  /// Whether every buff is owned and at its last level.
  virtual bool IsMaxbuff() const = 0;
};

}  // namespace Brokkel::Core::Interfaces
