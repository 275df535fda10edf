#include "adskit/facade/full_screen_ads.h"

#include "adskit/utils/action_utility.h"
#include "engine/base/log.h"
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
  // The spacing counts from the close of an advertisement, so that the return to the game finds it too soon
  // for the next one however long this one took to open. One that failed to show counts only if the game was
  // left meanwhile. On the back end's thread, before the return.
  struct Ends {
    Format format;
    Event<>& failed;
    Event<>& closed;
  };
  for (const auto& [format, failed, closed] :
       {Ends{Format::Interstitial, service.OnInterAdDisplayFail, service.OnInterAdClose},
        Ends{Format::Rewarded, service.OnRewardAdDisplayFail, service.OnRewardAdClose}}) {
    failed.Subscribe(*this, [this, format] { context.clock.MarkFailedShow(format); });
    closed.Subscribe(*this, [this] { context.clock.MarkFullScreen(); });
  }

  const auto endsOpening = [this](Event<>& slot, Format format, const Callback& then = {}) {
    const auto work = WhileAlive(*this, [this, format, then] {
      EndOpening(format);
      if (then) then();
    });
    slot.Subscribe(*this, [work] { ActionUtility::StartActionOnMainThread(work); });
  };

  endsOpening(service.OnInterAdDisplay, Format::Interstitial);
  endsOpening(service.OnInterAdDisplayFail, Format::Interstitial,
              [this] { EndUnseen(Format::Interstitial); });
  endsOpening(service.OnInterAdClose, Format::Interstitial, [this] { EndInterstitial(); });

  endsOpening(service.OnRewardAdDisplay, Format::Rewarded);
  endsOpening(service.OnRewardAdDisplayFail, Format::Rewarded, [this] { EndUnseen(Format::Rewarded); });
  endsOpening(service.OnRewardReceive, Format::Rewarded, [this] {
    rewardCallbacks.closedUnpaid = nullptr;
    CallOnce(rewardCallbacks.paid);
  });
  endsOpening(service.OnRewardAdClose, Format::Rewarded, [this] { EndRewardShown(); });
}

void FullScreenAds::BeginOpening(Format format) {
  context.clock.MarkShow(format);
  if (settings.showLoadingAdPopup) context.canvas->DisplayAdLoadingPopup(true);
  RoutineHandle& watch = OpeningWatch(format);
  watch.Stop();
  watch = Tasks::Start(*this, GiveUpOpening_IE(format));
}

void FullScreenAds::EndOpening(Format format) {
  OpeningWatch(format).Stop();
  // The other format may still be on its way.
  if (!OpeningWatch(Other(format)).IsRunning()) context.canvas->DisplayAdLoadingPopup(false);
}

Routine FullScreenAds::GiveUpOpening_IE(Format format) {
  const double deadline = context.clock.InGame() + kOpeningLimit;
  while (context.clock.InGame() < deadline) co_await NextFrame();
  OpeningWatch(format) = {};  // Or a callback's new request would stop its own watch.
  Log::Warning("Gave up on the {} after {} s in the game: it never opened",
               format == Format::Interstitial ? "interstitial" : "rewarded advertisement", kOpeningLimit);
  EndOpening(format);
  // What was sent to be shown is spent, and whatever it says later ends nothing.
  context.networks.main->GiveUp(format);
  EndUnseen(format);
}

void FullScreenAds::EndUnseen(Format format) {
  if (format == Format::Interstitial) return EndInterstitial();
  // The request is over: a reward that comes after all is no longer owed.
  isRewardUnderWay = false;
  rewardCallbacks.paid = rewardCallbacks.closedUnpaid = nullptr;
  CallOnce(rewardCallbacks.failed);
}

void FullScreenAds::EndRewardShown() {
  isRewardUnderWay = false;
  // The reward may yet come, and is still owed then.
  CallOnce(rewardCallbacks.closedUnpaid);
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
  BeginOpening(Format::Interstitial);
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

void FullScreenAds::ShowReward(RewardCallbacks callbacks, const std::string& placement,
                               const std::string& reward) {
  AdReporter& reporter = context.reporter;
  if (!isRewardUnderWay) reporter.SetRewardRequest(placement, reward);
  if (!context.clock.HasSpacingPassed()) return;

  reporter.TrackMmpEvent("rewarded_logicgame");
  reporter.LogStep("rewarded_call_show", placement);
  if (!IsRewardReady()) {
    if (settings.notifyIfNoRewardReady) context.canvas->NotifyAdNotReady();
    reporter.LogRewardEvent("rewarded_show_notready", AdReporter::RewardRequest{placement, reward});
    return;
  }

  isRewardUnderWay = true;
  reporter.SetRewardRequest(placement, reward);
  reporter.TrackMmpEvent("rewarded_successfullyloaded");
  rewardCallbacks = std::move(callbacks);
  BeginOpening(Format::Rewarded);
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
