/*
 * Runs one endless routine that raises the stored play time second by second and logs the
 * milestones it meets.
 */
#include "gameplay/level/play_time_handler.h"

#include <array>

#include <fmt/core.h>

#include "engine/base/numbers.h"
#include "framework/services/service_container.h"
#include "framework/utilities/game_utilities.h"
#include "gameplay/analytics.h"

namespace Brokkel::Runtime {
namespace {

constexpr std::array kMilestoneMinutes{1, 3, 5, 10, 15, 20, 25, 30, 35};

}  // namespace

void PlayTimeHandler::OnFirstFrame() {
  gameManager = ServiceContainer::Global().Get<GameManager>();
  Start(Count_IE());
}

Routine PlayTimeHandler::Count_IE() {
  while (true) {
    co_await Pavok::GameUtilities::GetWait(1);
    // 1LL widens the sum, so it can't overflow an int before Saturate narrows it.
    gameManager->SetPlayTime(Saturate(gameManager->PlayTime() + 1LL));
    for (const int minutes : kMilestoneMinutes) {
      // Equality is enough because the total grows by one: three minutes matches at 180 only.
      if (gameManager->PlayTime() == minutes * 60)
        Analytics::LogMilestone(fmt::format("FTUE_user_playtime_{}m", minutes));
    }
  }
}

}  // namespace Brokkel::Runtime
