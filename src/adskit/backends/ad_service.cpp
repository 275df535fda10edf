#include "adskit/backends/ad_service.h"

#include "adskit/utils/action_utility.h"

namespace TellurinSDK::Ads::Core {
namespace {

constexpr int kLongestBackOff = 5;

}  // namespace

void AdService::ScheduleReloadInterstitial() {
  ScheduleReload(_isScheduleReloadInter, _interRetryAttempt, &AdService::IsInterstitialReady,
                 &AdService::LoadInterstitial);
}

void AdService::ScheduleReloadReward() {
  ScheduleReload(_isScheduleReloadReward, _rewardRetryAttempt, &AdService::IsRewardReady,
                 &AdService::LoadReward);
}

void AdService::ScheduleReload(std::atomic<bool>& isPending, std::atomic<int>& attempt,
                               bool (AdService::*isReady)() const, void (AdService::*load)()) {
  if (isPending.exchange(true)) return;
  // In one step: a load that succeeds on the network's thread meanwhile zeroes the count, and must not be
  // undone by a write of what it was before.
  const auto raised = [](int count) { return std::min(count + 1, kLongestBackOff); };
  int previous = attempt;
  while (!attempt.compare_exchange_weak(previous, raised(previous))) {
  }
  const int backOff = raised(previous);
  After(float(1 << backOff), [this, &isPending, isReady, load] {
    isPending = false;
    if (!(this->*isReady)()) (this->*load)();
  });
}

void AdService::After(float seconds, std::function<void()> action) {
  Runtime::ActionUtility::StartActionDelay(WhileAlive(*this, std::move(action)), seconds);
}

}  // namespace TellurinSDK::Ads::Core
