#pragma once

#include <map>
#include <string>

#include "core/implements.h"
#include "core/interfaces/supply.h"
#include "engine/timing/routine.h"

namespace Brokkel::Managers {

/// Supplies the scenery. The levels of a stage share a map, and the maps come round in turn.
class MapManager final : public IMapSupplier {
 public:
  using Interfaces = Implements<IMapSupplier>;

  struct Setting {
    std::string PathOf(int map) const { return resourceLink + "/MapSO " + std::to_string(map); }

    int maxMap = 1;
    std::string resourceLink;  ///< The folder of the map assets.
  };

  explicit MapManager(Setting setting) : setting(std::move(setting)) {}

  std::shared_ptr<const MapSO> GetByLevelId(int levelId) const override;
  void PrepareForLevel(int levelId) override;

 private:
  int MapOf(int levelId) const;
  Routine Prepare_IE(int map);

  Setting setting;
  std::map<int, std::shared_ptr<const MapSO>> mapDict;
  Tracked tasks;
};

}  // namespace Brokkel::Managers
