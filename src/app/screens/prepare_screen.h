#pragma once

#include <vector>

#include "ui/reward/get_coin_fx.h"
#include "ui/upgrades/stat_upgrade_button.h"

namespace Brokkel::App {

/// What is shown before a level: the gold and the stage at the top, the upgrades and the start at the bottom.
struct PrepareScreen {
  SceneObject& root;
  SceneObject& stageRow;
  SceneObject& settingsButton;  ///< Still to be given its behaviour.
  Runtime::UI::GetCoinFX& coinEffect;
  std::vector<Ref<Runtime::UI::StatUpgradeButton>> upgradeButtons;
  WidgetRect& upgradeRow;
  Button& startButton;
};

PrepareScreen AddPrepareScreen(SceneObject& parent);

/// A node of the stage row.
Template StageNodeTemplate();

}  // namespace Brokkel::App
