#pragma once

#include "core/enums.h"
#include "engine/base/event.h"

// What a level in progress offers the rest of the scene.
namespace Brokkel::Core::Interfaces {

class IGameStateController {
 public:
  virtual ~IGameStateController() = default;

  virtual GameState GetGameState() const = 0;
  virtual void ChangeState(GameState gameState) = 0;
  virtual Event<GameState>& OnStateChange() = 0;
};

class ICameraShaker {
 public:
  virtual ~ICameraShaker() = default;

  virtual void DoShake(float force) = 0;
};

class IGunSwapable {
 public:
  virtual ~IGunSwapable() = default;

  /// While it is set, swaps are refused.
  virtual bool LockedGun() const = 0;
  virtual void SetLockedGun(bool locked) = 0;

  virtual bool TrySwapGun() = 0;
};

}  // namespace Brokkel::Core::Interfaces
