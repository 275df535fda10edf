/*
 * Builds a level from its building and map when created, then lets the game state drive it.
 * Playing starts the helicopter sound and the level's clock; End stops the sound, replaces the
 * building with the end effect and reports the seconds played. The services fetched at creation
 * are used by all the later steps.
 */
#include "gameplay/level/game_controller.h"

#include <stdexcept>

#include "core/game_config.h"
#include "engine/timing/time.h"
#include "framework/pools/pool_supporter.h"
#include "framework/services/service_container.h"
#include "gameplay/analytics.h"
#include "voxel/body/voxel_object.h"
#include "voxel/destruction/effect_handler.h"

namespace Brokkel::Runtime {

void GameController::ChangeState(GameState state) {
  if (state == gameState) return;
  // Stored before the event is raised, so a listener that asks for the state gets the new one.
  gameState = state;
  onStateChange.Raise(state);

  if (state == GameState::End) EndLevel();
  if (state == GameState::Playing) BeginPlay();
}

void GameController::DoShake(float force) {
  // A dropped shake leaves the time alone, so a steady stream still gets through: after one at 1.0
  // s, 1.1 is dropped and 1.25 plays.
  if (Time::Now() - lastShakeTime < shakeDelay) return;
  lastShakeTime = Time::Now();
  impulseSource->GenerateImpulse(force);
}

void GameController::OnCreate() {
  Pavok::PoolSupporter::ResetPool();

  levelSupplier = ServiceContainer::Global().Get<ILevelSupplier>();
  mapSupplier = ServiceContainer::Global().Get<IMapSupplier>();
  soundHandler = ServiceContainer::Global().Get<ISoundHandler>();
  sliceable = ServiceContainer::Scene().Factory<EffectHandler>(true);
  voxelObjectManager = ServiceContainer::Scene().Factory<VOX::VoxelObjectManager>(true);

  // Comes after the lookups, because it uses both suppliers and the voxel manager.
  SpawnLevel();
  impulseSource = Object().Get<ImpulseSource>();
}

void GameController::OnDestroy() {
  // A level left in mid-play never reaches EndLevel, so its sound is stopped here. The handler is
  // null if creation failed before fetching it.
  if (soundHandler) soundHandler->StopSFX(GameConfig::IdleHelicopter);
}

void GameController::SpawnLevel() {
  const auto level = levelSupplier->GetLevelSO();
  if (!level) throw std::runtime_error("The level's asset is missing");
  const auto* building = level->pref.Instantiate(&Object()).FindInChildren<VOX::VoxelObject>();
  if (building == nullptr) throw std::runtime_error("The level has no building");
  voxelObjectManager->SetMainInfo(building->MasterId());

  const auto map = mapSupplier->GetByLevelId(level->id);
  if (!map) throw std::runtime_error("The level's map is missing");
  map->pref.Instantiate(&Object());
}

void GameController::BeginPlay() {
  soundHandler->PlaySFX(GameConfig::IdleHelicopter, 0.5f, true);
  startTime = Time::WallTime();
  Analytics::LogForLevel("level_start");
}

void GameController::EndLevel() {
  soundHandler->StopSFX(GameConfig::IdleHelicopter);
  ClearMap();

  // Whole seconds, rounded down: 61.9 is reported as 61.
  const auto played = std::chrono::duration_cast<std::chrono::seconds>(Time::WallTime() - startTime);
  Analytics::LogForLevel("level_end", {{ParameterName::playtime, std::to_string(played.count())}});
  if (levelSupplier->LevelId() == 1) Analytics::LogMilestone("FTUE_finish_level1");
}

void GameController::ClearMap() {
  endStateFX->SetActive(true);
  voxelObjectManager->DisableMainObj();
  soundHandler->PlaySFX(GameConfig::EndingExplosion, 1, false);
  soundHandler->PlaySFX(GameConfig::VictorySFX, 1, false);
}

}  // namespace Brokkel::Runtime
