#pragma once

#include <vector>

#include "ui/upgrades/stat_upgrade_button.h"

namespace Brokkel::App {

/// A card for each stat that can be upgraded, side by side in the middle of `row`.
std::vector<Ref<Runtime::UI::StatUpgradeButton>> AddUpgradeCards(SceneObject& row);

/// The guns' rank, the next one and the upgrades between them.
void AddRankDisplay(SceneObject& parent, const Placement& place);

}  // namespace Brokkel::App
