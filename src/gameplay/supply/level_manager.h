#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "core/implements.h"
#include "core/interfaces/supply.h"
#include "engine/timing/routine.h"

namespace Brokkel::Managers {

/// Keeps the player's level number, which cycles through the level assets, and loads the next few ahead.
class LevelManager final : public ILevelSupplier {
 public:
  using Interfaces = Implements<ILevelSupplier>;

  struct Setting {
    std::string PathOf(int asset) const { return resourceLink + "/LevelSO " + std::to_string(asset); }

    int maxLevel = 1;
    std::string resourceLink;  ///< The folder of the level assets.
  };

  LevelManager(Setting setting, Ref<IMapSupplier> mapSupplier);

  std::shared_ptr<const LevelSO> GetLevelSO() const override;
  int LevelId() const override { return levelId; }
  /// A number below 1 counts as 1.
  void UpdateLevelID(int newId) override;

 private:
  int AssetOf(int64_t level) const { return int((level - 1) % setting.maxLevel + 1); }
  Routine Preload_IE();

  Setting setting;
  Ref<IMapSupplier> mapSupplier;
  int levelId;
  std::map<int, std::shared_ptr<const LevelSO>> levelMap;  ///< By asset number.
  std::set<int> wait;                                      ///< Assets that are being loaded.
  Tracked tasks;
};

}  // namespace Brokkel::Managers
