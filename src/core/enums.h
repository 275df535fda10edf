#pragma once

#include <array>
#include <string_view>

#include "core/prelude.h"

namespace Brokkel::Core::Enums {

enum class GameState { Prepare, SetupCamera, Playing, End };

enum class Direction { Right, Left };

enum class GunType { RocketLauncher, MachineGun };

/// Damage is a hole's radius in voxels, FireRate shots a second, ReloadTime seconds.
enum class StatType { Damage, FireRate, MagazineSize, ReloadTime };

/// The members' names in order, as data files and save keys spell them.
inline constexpr std::array<std::string_view, 2> kGunTypeNames{"RocketLauncher", "MachineGun"};
inline constexpr std::array<std::string_view, 4> kStatTypeNames{"Damage", "FireRate", "MagazineSize",
                                                                "ReloadTime"};

/// Flags. With Hold, a finger that stays down keeps firing.
enum class ShootType { None = 0, Tap = 1, Hold = 2 };

constexpr ShootType operator|(ShootType a, ShootType b) {
  return ShootType(int(a) | int(b));
}

constexpr bool HasFlag(ShootType flags, ShootType flag) {
  return (int(flags) & int(flag)) != 0;
}

}  // namespace Brokkel::Core::Enums
