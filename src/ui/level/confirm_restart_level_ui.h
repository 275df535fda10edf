#pragma once

#include "core/interfaces/feedback.h"
#include "engine/widgets/button.h"
#include "framework/game/game_manager.h"

namespace Brokkel::Runtime::UI {

/// Asks whether to leave the level. Yes leads back to its start, by way of an advertisement if one is due.
class ConfirmRestartLevelUI final : public Component {
 public:
  struct Parts {
    Ref<Button> yesBtn;
    Ref<Button> noBtn;
  };

  explicit ConfirmRestartLevelUI(Parts parts) : parts(parts) {}

  /// Closes it for good, as the level has ended: an answer still on its way, or given, no longer counts.
  void Withdraw();

 private:
  void OnCreate() override;

  void YesBtnClick();
  void NoBtnClick() const;

  Parts parts;
  bool isLeaving = false;    ///< The buttons stay on screen until the reload, but the answer stands.
  bool isWithdrawn = false;  ///< The level has ended, and the way home with it.
  Ref<ISoundHandler> soundHandler;
  Ref<GameManager> gameManager;
};

}  // namespace Brokkel::Runtime::UI
