/*
 * A click runs the base button's handling, then moves the scene's game state on to SetupCamera
 * through the controller that was fetched on the first frame.
 */
#pragma once

#include "core/interfaces/level.h"
#include "framework/services/service_container.h"
#include "ui/common/button_abstract.h"

namespace Brokkel::Runtime::UI {

/// Starts the level.
class StartGameButton final : public ButtonAbstract {
 private:
  void OnFirstFrame() override {
    gameStateController = ServiceContainer::Scene().Get<IGameStateController>();
  }

  void OnClick() override {
    ButtonAbstract::OnClick();
    gameStateController->ChangeState(GameState::SetupCamera);
  }

  Ref<IGameStateController> gameStateController;
};

}  // namespace Brokkel::Runtime::UI
