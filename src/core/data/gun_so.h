#pragma once

#include <memory>
#include <string>

#include "core/enums.h"
#include "engine/graphics/texture.h"
#include "engine/scene/template.h"

namespace Brokkel::Core::Data {

/// One gun of one rank.
struct GunSO {
  /// Also chooses how it fires: only the machine gun can be held.
  void SetGunType(GunType type) {
    gunType = type;
    shootType = type == GunType::MachineGun ? ShootType::Tap | ShootType::Hold : ShootType::Tap;
  }

  std::shared_ptr<const Texture> icon;
  std::string gunName;
  int rank = 1;
  GunType gunType = GunType::RocketLauncher;
  Template gun;       ///< The model, with a Gun on its root.
  Template bullet;    ///< Pooled.
  Template muzzleFx;  ///< Pooled.
  ShootType shootType = ShootType::Tap;
};

struct UpgradeGunData {
  int oldDamage = 0;
  int newDamage = 0;
  int oldMagazineSize = 0;
};

}  // namespace Brokkel::Core::Data
