#pragma once

#include <chrono>

#include "core/implements.h"
#include "core/interfaces/destruction.h"
#include "core/interfaces/feedback.h"
#include "core/interfaces/level.h"
#include "core/interfaces/supply.h"
#include "engine/graphics/camera_brain.h"
#include "voxel/body/voxel_object_manager.h"

namespace Brokkel::Runtime {

/// Owns one level: spawns its building and its map, holds its state and tells everyone when that changes.
/// Needs an ImpulseSource on its object.
class GameController final : public Component, public ICameraShaker, public IGameStateController {
 public:
  using Interfaces = Implements<ICameraShaker, IGameStateController>;

  /// `endStateFX` is activated when the level ends.
  explicit GameController(Ref<SceneObject> endStateFX) : endStateFX(endStateFX) {}

  GameState GetGameState() const override { return gameState; }

  /// Any state may follow any other. Asking for the current one does nothing.
  void ChangeState(GameState state) override;

  /// Raised before the controller's own reaction.
  Event<GameState>& OnStateChange() override { return onStateChange; }

  /// Dropped if it comes too soon after the last shake.
  void DoShake(float force) override;

  void Slice(VOX::VoxelObject& body, int y) { sliceable->SliceY(body, y); }

 private:
  static constexpr float shakeDelay = 0.2f;  ///< Least seconds of game time between two shakes.

  void OnCreate() override;
  void OnDestroy() override;

  void SpawnLevel();
  void BeginPlay();
  void EndLevel();
  void ClearMap();

  Ref<SceneObject> endStateFX;
  Ref<ImpulseSource> impulseSource;
  GameState gameState = GameState::Prepare;
  Event<GameState> onStateChange;
  std::chrono::system_clock::time_point startTime;
  double lastShakeTime = 0;

  Ref<ILevelSupplier> levelSupplier;
  Ref<IMapSupplier> mapSupplier;
  Ref<ISoundHandler> soundHandler;
  Ref<ISliceable> sliceable;
  Ref<VOX::VoxelObjectManager> voxelObjectManager;
};

}  // namespace Brokkel::Runtime
