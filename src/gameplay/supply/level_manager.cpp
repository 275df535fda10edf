/*
 * Keeps the stored level number and fills a cache with the assets of that level and the two after
 * it. A lookup that misses the cache loads the asset itself, so it needn't wait for the preload.
 */
#include "gameplay/supply/level_manager.h"

#include <algorithm>

#include "engine/resources/resources.h"
#include "engine/storage/store.h"
#include "engine/timing/tasks.h"

namespace Brokkel::Managers {
namespace {

constexpr const char* LevelSaveKey = "LevelSaveKey";
constexpr int kPreloadedLevels = 3;

}  // namespace

LevelManager::LevelManager(Setting setting, Ref<IMapSupplier> mapSupplier)
    : setting(std::move(setting)),
      mapSupplier(mapSupplier),
      levelId(std::max(SaveStore().LoadInt(LevelSaveKey, 1), 1)) {
  Tasks::Start(tasks, Preload_IE());
}

std::shared_ptr<const LevelSO> LevelManager::GetLevelSO() const {
  const int asset = AssetOf(levelId);
  const auto cached = levelMap.find(asset);
  return cached != levelMap.end() ? cached->second : Resources::Load<LevelSO>(setting.PathOf(asset));
}

void LevelManager::UpdateLevelID(int newId) {
  newId = std::max(newId, 1);
  if (newId == levelId) return;
  levelId = newId;
  SaveStore().SaveInt(LevelSaveKey, levelId);
  Tasks::Start(tasks, Preload_IE());
}

// levelId is read anew on each pass, so a change during a load redirects the remaining passes.
// With 10 assets, level 10 prepares 10, 1 and 2.
Routine LevelManager::Preload_IE() {
  for (int ahead = 0; ahead < kPreloadedLevels; ++ahead) {
    // The spawn asks for the map of the asset's own number, not of the level number.
    const int asset = AssetOf(int64_t(levelId) + ahead);
    if (levelMap.contains(asset)) continue;
    mapSupplier->PrepareForLevel(asset);
    // A run started by an earlier level change may already be loading this asset.
    if (!wait.insert(asset).second) continue;

    const auto request = Resources::LoadAsync<LevelSO>(setting.PathOf(asset));
    co_await request;
    wait.erase(asset);
    levelMap[asset] = request.Asset();
  }
}

}  // namespace Brokkel::Managers
