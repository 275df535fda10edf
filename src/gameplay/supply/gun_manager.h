/*
 * Looks guns up by type and rank in one list, taking the current rank from a progression object
 * that it shares with its callers.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/implements.h"
#include "core/interfaces/supply.h"

namespace Brokkel::Managers {

/// Supplies the guns and their progression, which it loads when it is made.
class GunManager final : public IGunSupplier, public IGunStats {
 public:
  using Interfaces = Implements<IGunSupplier, IGunStats>;

  struct Setting {
    /// The first that matches, or null.
    std::shared_ptr<const GunSO> Find(GunType gunType, int rank) const {
      for (const auto& gun : gunSOs) {
        if (gun->gunType == gunType && gun->rank == rank) return gun;
      }
      return nullptr;
    }

    std::vector<std::shared_ptr<const GunSO>> gunSOs;
    std::shared_ptr<GunStatSO> gunStatSO;
  };

  // Works on the member, as the parameter has been moved from. gunStatSO must not be null.
  explicit GunManager(Setting guns) : setting(std::move(guns)) { setting.gunStatSO->Initialize(); }

  std::shared_ptr<const GunSO> CurrentGun(GunType gunType) const override {
    // One rank serves all gun types, so a type without an asset of that rank gives null.
    return GunInRank(gunType, Source().rank);
  }
  std::shared_ptr<const GunSO> GunInRank(GunType gunType, int rank) const override {
    return setting.Find(gunType, rank);
  }
  GunStatSO& Source() const override { return *setting.gunStatSO; }

 private:
  Setting setting;
};

}  // namespace Brokkel::Managers
