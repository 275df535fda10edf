/*
 * Works out which map a level uses, and serves it from those loaded ahead or loads it at the
 * lookup.
 */
#include "gameplay/supply/map_manager.h"

#include <algorithm>

#include "core/game_config.h"
#include "engine/resources/resources.h"
#include "engine/timing/tasks.h"

namespace Brokkel::Managers {

std::shared_ptr<const MapSO> MapManager::GetByLevelId(int levelId) const {
  const int map = MapOf(levelId);
  const auto cached = mapDict.find(map);
  return cached != mapDict.end() ? cached->second : Resources::Load<MapSO>(setting.PathOf(map));
}

void MapManager::PrepareForLevel(int levelId) {
  if (!mapDict.contains(MapOf(levelId))) Tasks::Start(tasks, Prepare_IE(MapOf(levelId)));
}

int MapManager::MapOf(int levelId) const {
  // If a stage had 5 levels and there were 3 maps, levels 1 to 5 would get map 1, and level 16 map
  // 1 again: 15 / 5 % 3 + 1.
  return (std::max(levelId, 1) - 1) / GameConfig::LevelPerState % setting.maxMap + 1;
}

Routine MapManager::Prepare_IE(int map) {
  const auto request = Resources::LoadAsync<MapSO>(setting.PathOf(map));
  co_await request;
  mapDict[map] = request.Asset();
}

}  // namespace Brokkel::Managers
