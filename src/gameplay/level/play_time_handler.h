#pragma once

#include "engine/scene/component.h"
#include "framework/game/game_manager.h"

namespace Brokkel::Runtime {

/// Adds each whole second of game time to the player's record, and reports the milestones that it reaches.
class PlayTimeHandler final : public Component {
 private:
  void OnFirstFrame() override;

  Routine Count_IE();

  Ref<GameManager> gameManager;
};

}  // namespace Brokkel::Runtime
