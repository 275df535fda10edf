#pragma once

#include "core/interfaces/supply.h"
#include "framework/game/game_manager.h"

namespace Brokkel::Runtime::UI {

/// How the player came by a level's reward.
enum class GetCoinType { free, ads };

/// Adds a level's reward to the player's gold, which stops at the limit of an int, reports it as
/// "get_coin_ads" with the level still the one just won, and moves the player on to the next level: the gold
/// and the level are stored as one. The one way a level's reward is paid.
void PayLevelReward(GameManager& gameManager, ILevelSupplier& levels, int gold, GetCoinType type);

}  // namespace Brokkel::Runtime::UI
