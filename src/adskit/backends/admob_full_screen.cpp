// The second back end's interstitial, rewarded and app-open advertisements.

#include "adskit/backends/admob_controller_tellurin.h"
#include "engine/base/log.h"

namespace TellurinSDK::Ads::Runtime::AdServices::AdmobService {
namespace {

using Kind = Platform::AdReport::Kind;

// Seconds of game time before a failed app-open load is tried again, the same after each failure.
constexpr float kAoaRetryDelay = 15;

void LogOpenFailure(const char* name, const Platform::AdReport& report) {
  Log::Error("{} ad failed to open full screen content with error : {}", name, report.error);
}

}  // namespace

// Discards the held ad before it asks for the next, so IsInterstitialReady() is false until a load
// succeeds. ScheduleReload therefore checks readiness first, or a late retry would throw away an
// ad that had loaded meanwhile.
void AdmobControllerTellurin::LoadInterstitial() {
  if (_admobConfig.InterID().empty()) return;
  DestroyInterstitial();
  Load({Format::Interstitial, "Interstitial", "Interstitial load event fired with null ad and null error.",
        &Self::_interstitialAd, &Self::_interRetryAttempt, &Self::ScheduleReloadInterstitial,
        &Self::OnInterstitialReport},
       _admobConfig.InterID());
}

void AdmobControllerTellurin::LoadReward() {
  if (_admobConfig.RewardID().empty()) return;
  DestroyRewarded();
  Log::Info("Loading rewarded ad.");
  Load({Format::Rewarded, "Rewarded", "Rewarded load event fired with null ad and null error.",
        &Self::_rewardedAd, &Self::_rewardRetryAttempt, &Self::ScheduleReloadReward, &Self::OnRewardedReport},
       _admobConfig.RewardID());
}

// Unlike the other two loads, this keeps the held ad until a new one replaces it. The null
// retryAttempt means that no failures are counted, as ScheduleReloadAOA waits a fixed time.
void AdmobControllerTellurin::LoadAOA() {
  if (_admobConfig.AoaID().empty()) return;
  Load({Format::AppOpen, "App open", "App open ad load event fired with  null ad and null error.",
        &Self::_appOpenAd, nullptr, &Self::ScheduleReloadAOA, &Self::OnAoaReport},
       _admobConfig.AoaID());
}

void AdmobControllerTellurin::ScheduleReloadAOA() {
  After(kAoaRetryDelay, [this] { LoadAOA(); });
}

// The callback copies `kind`, since the callers pass a temporary that is gone by the time a later
// answer comes.
void AdmobControllerTellurin::Load(const FullScreen& kind, const std::string& unitId) {
  sdk.Load(kind.format, unitId,
           WhileAlive(*this, [this, kind](std::unique_ptr<Sdk::Ad> ad, const std::string& error) {
             OnLoadAnswered(kind, std::move(ad), error);
           }));
}

void AdmobControllerTellurin::OnLoadAnswered(const FullScreen& kind, std::unique_ptr<Sdk::Ad> ad,
                                             const std::string& error) {
  // An ad that comes with an error is treated as a failure too, and is destroyed on return. With
  // neither ad nor error, emptyAnswer is the text logged.
  if (!ad || !error.empty()) {
    (this->*kind.scheduleReload)();
    if (error.empty()) {
      Log::Error("Unexpected error: {}", kind.emptyAnswer);
    } else {
      Log::Error("{} ad failed to load an ad with error : {}", kind.name, error);
    }
    return;
  }
  Log::Info("{} ad loaded with response : {}", kind.name, ad->Response());
  // A success starts the back-off afresh: after failures that waited 2, 4 and 8 seconds, the next
  // failure waits 2 again.
  if (kind.retryAttempt != nullptr) this->*kind.retryAttempt = 0;
  // The listener goes on before the ad is stored, so an ad that can be shown already has someone
  // to report to. Storing it destroys the ad held before, if there is one.
  ad->SetListener(ListenerFor(kind.onReport));
  this->*kind.held = std::move(ad);
}

void AdmobControllerTellurin::ShowInterstitial() {
  if (IsInterstitialReady()) _interstitialAd->Show();
}

void AdmobControllerTellurin::ShowReward() {
  if (IsRewardReady()) _rewardedAd->Show();
}

void AdmobControllerTellurin::ShowAOA() {
  if (!IsAOAReady()) {
    Log::Error("App open ad is not ready yet.");
    return;
  }
  Log::Info("Showing app open ad.");
  _appOpenAd->Show();
}

void AdmobControllerTellurin::DestroyInterstitial() {
  if (_interstitialAd) Log::Info("Destroying interstitial ad.");
  _interstitialAd.reset();
}

void AdmobControllerTellurin::DestroyRewarded() {
  if (_rewardedAd) Log::Info("Destroying rewarded ad.");
  _rewardedAd.reset();
}

void AdmobControllerTellurin::OnInterstitialReport(const Report& report) {
  switch (report.kind) {
    case Kind::Paid:
      Log::Info("Interstitial ad paid {} {}.", report.micros, report.currency);
      return RaisePaid(report, AdType::interstitial, _admobConfig.InterID());
    case Kind::Clicked: Log::Info("Interstitial ad was clicked."); return OnInterClicked.Raise();
    case Kind::Opened: Log::Info("Admob: inters displayed"); return OnInterAdDisplay.Raise();
    case Kind::Closed:
      Log::Info("Interstitial ad full screen content closed.");
      // LoadInterstitial destroys the held ad, which is the one reporting here. The delay of 0.5
      // seconds lets this report finish first.
      After(kReloadDelay, [this] { LoadInterstitial(); });
      return OnInterAdClose.Raise();
    case Kind::OpenFailed:
      LogOpenFailure("Interstitial", report);
      After(kReloadDelay, [this] { LoadInterstitial(); });
      return OnInterAdDisplayFail.Raise();
    default: return;
  }
}

void AdmobControllerTellurin::OnRewardedReport(const Report& report) {
  switch (report.kind) {
    case Kind::Paid:
      Log::Info("Rewarded ad paid {} {}.", report.micros, report.currency);
      return RaisePaid(report, AdType::reward, _admobConfig.RewardID());
    case Kind::Impression: return Log::Info("Rewarded ad recorded an impression.");
    case Kind::Clicked: Log::Info("Rewarded ad was clicked."); return OnRewardClicked.Raise();
    case Kind::Opened: OnRewardAdDisplay.Raise(); return Log::Info("Rewarded ad full screen content opened.");
    // The reward has its own report, so a subscriber must pay out on OnRewardReceive;
    // OnRewardAdClose says nothing of whether it was earned.
    case Kind::RewardEarned: return OnRewardReceive.Raise();
    case Kind::Closed:
      Log::Info("Rewarded ad full screen content closed.");
      OnRewardAdClose.Raise();
      return After(kReloadDelay, [this] { LoadReward(); });
    case Kind::OpenFailed:
      OnRewardAdDisplayFail.Raise();
      LogOpenFailure("Rewarded", report);
      return After(kReloadDelay, [this] { LoadReward(); });
    default: return;
  }
}

// Apart from revenue, nothing here is raised as an event: clicks, opening and closing are only
// logged.
void AdmobControllerTellurin::OnAoaReport(const Report& report) {
  switch (report.kind) {
    case Kind::Paid: return RaisePaid(report, AdType::aoa, _admobConfig.AoaID());
    case Kind::Impression: return Log::Info("App open ad recorded an impression.");
    case Kind::Clicked: return Log::Info("App open ad was clicked.");
    case Kind::Opened: return Log::Info("App open ad full screen content opened.");
    case Kind::Closed:
      Log::Info("App open ad full screen content closed.");
      // Loads at once, without the delay that the other formats use, which works because LoadAOA
      // leaves the closed ad in place until its successor arrives. With onlyShowAoaOnce set,
      // closing an ad requests no further one.
      if (!_admobConfig.onlyShowAoaOnce) LoadAOA();
      return;
    case Kind::OpenFailed:
      LogOpenFailure("App open", report);
      // It was spent unseen, so even a network that shows only one has yet to show it.
      return LoadAOA();
    default: return;
  }
}

}  // namespace TellurinSDK::Ads::Runtime::AdServices::AdmobService
