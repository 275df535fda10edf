#include "adskit/facade/full_screen_ads.h"

#include "adskit/utils/action_utility.h"
#include "engine/timing/tasks.h"

namespace TellurinSDK::Ads::Runtime {
namespace {

/// Seconds in the game that an advertisement may take to open. The player can do nothing meanwhile.
constexpr double kOpeningLimit = 10;

/// Empties the slot first, so that the callback is free to make a new request.
void CallOnce(AdManager::Callback& slot) {
  if (const auto callback = std::exchange(slot, nullptr)) callback();
}

}  // namespace

void FullScreenAds::Follow(AdService& service) {
  const auto endsOpening = [this](Event<>& slot, const Callback& then = {}) {
    const auto work = WhileAlive(*this, [this, then] {
      openingWatch.Stop();
      context.canvas->DisplayAdLoadingPopup(false);
      if (then) then();
    });
    slot.Subscribe(*this, [work] { ActionUtility::StartActionOnMainThread(work); });
  };

  endsOpening(service.OnInterAdDisplay);
  // The player did nothing wrong if it fails to open, so the game goes on as if it had been seen.
  endsOpening(service.OnInterAdDisplayFail, [this] { EndInterstitial(); });
  endsOpening(service.OnInterAdClose, [this] { EndInterstitial(); });

  endsOpening(service.OnRewardAdDisplay);
  endsOpening(service.OnRewardAdDisplayFail, [this] { CallOnce(_rewardFailCallback); });
  endsOpening(service.OnRewardReceive, [this] { CallOnce(_rewardSuccessCallback); });
  endsOpening(service.OnRewardAdClose);
}

void FullScreenAds::BeginOpening(AdService::Slot failure, void (AdService::*load)()) {
  context.clock.MarkFullScreen();
  if (settings.showLoadingAdPopup) context.canvas->DisplayAdLoadingPopup(true);
  openingWatch.Stop();
  openingWatch = Tasks::Start(*this, GiveUpOpening_IE(failure, load));
}

Routine FullScreenAds::GiveUpOpening_IE(AdService::Slot failure, void (AdService::*load)()) {
  const double deadline = context.clock.InGame() + kOpeningLimit;
  while (context.clock.InGame() < deadline) co_await NextFrame();
  openingWatch = {};  // Or the failure's handler would stop this routine.
  AdService& service = *context.networks.main;
  (service.*failure).Raise();
  (service.*load)();
}

void FullScreenAds::ShowInterstitial(Callback successCallback, const Callback& refuse,
                                     const std::string& placement, bool ignoreCapping) {
  AdReporter& reporter = context.reporter;
  if (!context.networks.AreStarted()) return refuse();
  if (!isInterstitialUnderWay) reporter.SetInterPlacement(placement);
  if (!context.clock.HasSpacingPassed() || !context.remote.inter_ad_on) return refuse();

  reporter.TrackMmpEvent("inter_logicgame");
  reporter.LogStep("inters_call_show", placement);
  if (!ignoreCapping) {
    if (!IsInterstitialPassCapping()) return refuse();
    reporter.LogStep("inters_passed_capping_time", placement);
  }
  if (!IsInterstitialReady()) {
    context.networks.main->ScheduleReloadInterstitial();
    refuse();
    return reporter.LogInterEvent("inters_show_notready", placement);
  }

  isInterstitialUnderWay = true;
  _interSuccessCallback = std::move(successCallback);
  reporter.SetInterPlacement(placement);
  reporter.TrackMmpEvent("inter_successfullyloaded");
  reporter.LogInterEvent("inters_available");
  if (!ignoreCapping) _lastTimeShowInterAd = context.clock.InGame();
  BeginOpening(&AdService::OnInterAdDisplayFail, &AdService::LoadInterstitial);
  context.networks.main->ShowInterstitial();
}

void FullScreenAds::EndInterstitial() {
  isInterstitialUnderWay = false;
  CallOnce(_interSuccessCallback);
}

bool FullScreenAds::IsInterstitialReady() const {
  return context.networks.AreStarted() && context.networks.main->IsInterstitialReady();
}

bool FullScreenAds::IsInterstitialPassCapping() const {
  return context.clock.InGame() - _lastTimeShowInterAd >= context.remote.inter_ad_capping;
}

void FullScreenAds::ShowReward(Callback successCallback, Callback failCallback, const std::string& placement,
                               const std::string& reward) {
  AdReporter& reporter = context.reporter;
  reporter.SetRewardRequest(placement, reward);
  if (!context.clock.HasSpacingPassed()) return;

  reporter.TrackMmpEvent("rewarded_logicgame");
  reporter.LogStep("rewarded_call_show", placement);
  if (!IsRewardReady()) {
    if (settings.notifyIfNoRewardReady) context.canvas->NotifyAdNotReady();
    reporter.LogRewardEvent("rewarded_show_notready");
    return;
  }

  reporter.TrackMmpEvent("rewarded_successfullyloaded");
  _rewardSuccessCallback = std::move(successCallback);
  _rewardFailCallback = std::move(failCallback);
  BeginOpening(&AdService::OnRewardAdDisplayFail, &AdService::LoadReward);
  context.networks.main->ShowReward();
  reporter.LogRewardEvent("rewarded_available");
}

bool FullScreenAds::IsRewardReady() const {
  return context.networks.AreStarted() && context.networks.main->IsRewardReady();
}

void FullScreenAds::ShowAoa() {
  if (!CanShowAoaResume()) return;
  _lastTimeShowAoa = context.clock.Scaled();
  context.clock.MarkFullScreen();
  context.networks.aoaProvider->ShowAOA();
  context.reporter.TrackMmpEvent("appopen_displayed");
}

bool FullScreenAds::CanShowAoaResume() const {
  return context.clock.HasSpacingPassed() && IsAoaPassedCappingTime() && IsAoaReady();
}

bool FullScreenAds::IsAoaReady() const {
  return context.networks.AreStarted() && context.networks.aoaProvider->IsAOAReady();
}

bool FullScreenAds::IsAoaPassedCappingTime() const {
  return context.clock.Scaled() - _lastTimeShowAoa >= context.remote.open_ad_capping_time;
}

}  // namespace TellurinSDK::Ads::Runtime
