#pragma once

#include "framework/game/game_manager.h"

namespace Brokkel::Runtime::UI {

/// How the player came by a level's reward.
enum class GetCoinType { free, ads };

/// Adds a level's reward to the player's gold, which stops at the limit of an int, and reports it as
/// "get_coin_ads" with the level still the one just won. The one way a level's reward is paid.
void PayLevelReward(GameManager& gameManager, int gold, GetCoinType type);

}  // namespace Brokkel::Runtime::UI
