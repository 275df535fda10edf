#pragma once

#include <memory>

#include "core/data/gun_so.h"
#include "core/data/gun_stat_so.h"
#include "core/data/level_so.h"

// Where levels, maps and guns come from. An asset that doesn't exist is null.
namespace Brokkel::Core::Interfaces {

class ILevelSupplier {
 public:
  virtual ~ILevelSupplier() = default;

  /// The asset that the current level number plays.
  virtual std::shared_ptr<const LevelSO> GetLevelSO() const = 0;

  /// The player's level number: from 1, without an end.
  virtual int LevelId() const = 0;
  virtual void UpdateLevelID(int newId) = 0;
};

class IMapSupplier {
 public:
  virtual ~IMapSupplier() = default;

  virtual std::shared_ptr<const MapSO> GetByLevelId(int levelId) const = 0;

  /// Starts loading a level's map in the background.
  virtual void PrepareForLevel(int levelId) = 0;
};

class IGunSupplier {
 public:
  virtual ~IGunSupplier() = default;

  /// The gun of a type at the player's rank.
  virtual std::shared_ptr<const GunSO> CurrentGun(GunType gunType) const = 0;
  virtual std::shared_ptr<const GunSO> GunInRank(GunType gunType, int rank) const = 0;
};

class IGunStats {
 public:
  virtual ~IGunStats() = default;

  virtual GunStatSO& Source() const = 0;
};

}  // namespace Brokkel::Core::Interfaces
