#pragma once

#include "engine/widgets/label.h"
#include "framework/game/game_manager.h"

namespace Brokkel::Runtime::UI {

/// Shows the player's gold.
class GoldStatBar final : public Component {
 public:
  struct Parts {
    Ref<Label> goldTxt;
    Ref<Label> deltaTxt;  ///< Starts inactive.
  };

  explicit GoldStatBar(Parts parts) : parts(parts) {}

  /// Shows any number, until the gold next changes.
  void ShowFakeValue(int fakeValue) const { ShowValue(fakeValue); }

  /// Shows a change for a second, and then the true total.
  Routine ShowGoldModify_IE(int delta) const;

 private:
  void OnCreate() override;

  void ShowValue(int value) const { parts.goldTxt->SetText(std::to_string(value)); }

  Parts parts;
  Ref<GameManager> gameManager;
};

}  // namespace Brokkel::Runtime::UI
