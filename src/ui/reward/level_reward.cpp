#include "ui/reward/level_reward.h"

#include <cstdint>
#include <string>

#include "gameplay/analytics.h"

namespace Brokkel::Runtime::UI {

void PayLevelReward(GameManager& gameManager, int gold, GetCoinType type) {
  gameManager.SetPlayerGold(int64_t(gameManager.PlayerGold()) + gold);
  Analytics::LogForLevel("get_coin_ads", {{ParameterName::type, type == GetCoinType::free ? "free" : "ads"},
                                          {ParameterName::cash, std::to_string(gameManager.CashIn())}});
}

}  // namespace Brokkel::Runtime::UI
