/*
 * Wraps actions with their checks and hands them to the frame loop's task queue.
 */
#include "adskit/utils/action_utility.h"

#include "engine/base/log.h"
#include "engine/timing/tasks.h"

namespace TellurinSDK::Ads::Runtime::Utils::ActionUtility {

void StartActionDelay(std::function<void()> action, float delaySecs, std::stop_token token) {
  Tasks::After(delaySecs, [action = std::move(action), token = std::move(token)] {
    // The token is read only when the delay is over, so a stopped action stays in memory until
    // then.
    if (token.stop_requested()) {
      Log::Info("A delayed action was cancelled");
    } else if (action) {
      action();
    }
  });
}

void StartActionOnMainThread(std::function<void()> action, const std::stop_token& /*token*/,
                             bool suppressError) {
  // Tested before the wrapping, because a wrapper around an empty action would no longer test as
  // empty.
  if (!action) return;
  if (suppressError) action = [inner = std::move(action)] { Log::Guard("Main-thread action", inner); };
  Tasks::OnMainThread(std::move(action));
}

}  // namespace TellurinSDK::Ads::Runtime::Utils::ActionUtility
