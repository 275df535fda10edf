/*
 * Pays a level's reward through ChangeGold, whose callback sends the report and then advances the
 * level.
 */
#include "ui/reward/level_reward.h"

#include <cstdint>
#include <string>

#include "engine/base/numbers.h"
#include "gameplay/analytics.h"

namespace Brokkel::Runtime::UI {

void PayLevelReward(GameManager& gameManager, ILevelSupplier& levels, int gold, GetCoinType type) {
  gameManager.ChangeGold(gold, [&] {
    Analytics::LogForLevel("get_coin_ads", {{ParameterName::type, type == GetCoinType::free ? "free" : "ads"},
                                            {ParameterName::cash, std::to_string(gameManager.CashIn())}});
    // Comes after the report, which would otherwise belong to the next level. In 64 bits, adding 1
    // to the highest int can't overflow.
    levels.UpdateLevelID(Saturate(int64_t(levels.LevelId()) + 1));
  });
}

}  // namespace Brokkel::Runtime::UI
