/*
 * Runs the Applovin SDK as an advertising back end: loads and shows its formats and turns its
 * reports into the events of AdService. Init leads to OnSdkInitialized, which installs the single
 * listener; each report then passes through OnReport, which sends revenue on, drops reports of
 * shows that are over and hands the rest to the handler for its format. Show and GiveUp keep the
 * per-format show numbers that this check reads. The full-screen handlers also ask for the next
 * advertisement, so the cycle of load, show and reload keeps itself going.
 */
#include "adskit/backends/applovin_controller_tellurin.h"

#include "adskit/utils/action_utility.h"
#include "engine/base/log.h"
#include "engine/graphics/screen.h"
#include "platform/services.h"

namespace TellurinSDK::Ads::Runtime::AdServices::ApplovinService {
namespace {

using Platform::MainAdNetwork;
using Kind = Platform::AdReport::Kind;

constexpr float kAoaRetryDelay = 7;

AdValue RevenueOf(const Platform::AdReport& report) {
  // Indexed by the format's number, so the order must follow the Format enumeration; at() throws
  // for a number beyond the table.
  constexpr std::array kTypeOfFormat{AdType::interstitial, AdType::reward, AdType::banner, AdType::mrec,
                                     AdType::aoa};
  return {report.Revenue(),
          kTypeOfFormat.at(size_t(report.format)),
          MediationNetwork::Applovin,
          report.network,
          report.unitId,
          "USD"};
}

}  // namespace

ApplovinControllerTellurin::ApplovinControllerTellurin(ApplovinConfig config,
                                                       const FirebaseService& firebaseService,
                                                       MmpService& mmpService)
    : sdk(Platform::Get<MainAdNetwork>()),
      _config(std::move(config)),
      _firebaseService(firebaseService),
      _mmpService(mmpService) {}

void ApplovinControllerTellurin::Init() {
  sdk.SetOnInitialized(WhileAlive(*this, [this] { OnSdkInitialized(); }));
  if (const std::string userId = _mmpService.GetUserID(); !userId.empty()) sdk.SetUserId(userId);
  sdk.Initialize();
}

void ApplovinControllerTellurin::OnSdkInitialized() {
  // The listener must be in place before the event below, because a subscriber may start loading
  // at once and would miss the reports. isInit is likewise set first, so that a subscriber finds
  // it true.
  sdk.SetListener(WhileAlive(*this, [this](const Report& report) { OnReport(report); }));
  _mmpService.Init();
  isInit = true;
  OnAdServiceInitializeFinished.Raise();
}

void ApplovinControllerTellurin::LoadInterstitial() {
  LoadFullScreen(Format::Interstitial, _config.interID, "Interstitial", OnInterLoadRequest);
}

void ApplovinControllerTellurin::LoadReward() {
  LoadFullScreen(Format::Rewarded, _config.rewardID, "Reward", OnRewardLoadRequest);
}

// An ad that is already there is kept, and `requested` isn't raised, so the event counts only
// loads handed to the SDK. A call before the SDK is initialised is dropped, not queued.
void ApplovinControllerTellurin::LoadFullScreen(Format format, const std::string& unitId, const char* name,
                                                const Event<>& requested) {
  if (unitId.empty()) return;
  Log::Info("Applovin Load {}", name);
  if (!sdk.IsInitialized()) return;
  if (sdk.IsReady(format, unitId)) {
    Log::Info("Applovin Load {} - AdsIsReady - Not Load", name);
    return;
  }
  sdk.Load(format, unitId);
  requested.Raise();
}

void ApplovinControllerTellurin::Show(Format format, const std::string& unitId) {
  // Counted before the SDK is called, so that a report arriving during the call already matches
  // lastShow.
  ++lastShow.at(size_t(format));
  sdk.Show(format, unitId);
}

// Ends the latest show from this side: its remaining reports count as stale, except revenue. Any
// format but Interstitial reloads the rewarded ad, so only those two belong here.
void ApplovinControllerTellurin::GiveUp(Format format) {
  givenUpShow.at(size_t(format)) = lastShow.at(size_t(format)).load();
  format == Format::Interstitial ? LoadInterstitial() : LoadReward();
}

// A report whose show is 0 is never stale. With lastShow at 5, a report of show 4 is stale, and
// one of show 5 passes unless GiveUp has recorded 5.
bool ApplovinControllerTellurin::IsStale(const Report& report) const {
  const size_t format = size_t(report.format);
  return report.show != 0 && (report.show != lastShow.at(format) || report.show == givenUpShow.at(format));
}

void ApplovinControllerTellurin::LoadBanner() {
  const std::string& unitId = _config.bannerID;
  if (unitId.empty()) return;
  sdk.CreateView(Format::Banner, unitId, _config.bannerPosition);
  sdk.SetBannerOption(unitId, "adaptive_banner", "false");
  sdk.SetBannerBackground(unitId, kBlack);
  sdk.SetBannerWidth(unitId, Screen::Size().x);
  Log::Info("Applovin Start Load Banner");
  OnBannerLoadRequest.Raise();
}

void ApplovinControllerTellurin::ShowBanner() {
  // The remote switch is read at each call, so a change takes effect at the next show and doesn't
  // hide a banner already up.
  if (_firebaseService.GetRemoteConfig()->banner_ad_on) sdk.Show(Format::Banner, _config.bannerID);
}

void ApplovinControllerTellurin::LoadMrec() {
  if (_config.mrecID.empty()) return;
  MainAdNetwork::Place place = MainAdNetwork::Preset::BottomCentre;
  // Read once into a local, so the value tested is the value used. Any point but kInvalidPosition
  // counts, {0, 0} included: that is the top-left corner of the screen.
  if (const Vec2 custom = _mrecCustomPosition; custom != kInvalidPosition) place = custom;
  sdk.CreateView(Format::Mrec, _config.mrecID, place);
  OnMrecRequest.Raise();
  Log::Info("Applovin Start Load Mrec");
}

void ApplovinControllerTellurin::SetMrecPosition(Vec2 dpPos) {
  _mrecCustomPosition = dpPos;
  sdk.MoveView(Format::Mrec, _config.mrecID, dpPos);
}

void ApplovinControllerTellurin::SetMrecPosition(MainAdNetwork::Preset adViewPosition) {
  sdk.MoveView(Format::Mrec, _config.mrecID, adViewPosition);
}

void ApplovinControllerTellurin::LoadAOA() {
  if (_config.aoaID.empty()) return;
  sdk.Load(Format::AppOpen, _config.aoaID);
  Log::Info("Applovin Start Load Aoa");
}

void ApplovinControllerTellurin::OnReport(const Report& report) {
  // Revenue comes before the stale check, because an ad that was shown has earned even if its show
  // was given up.
  if (report.kind == Kind::Paid) return OnAdPaid.Raise(RevenueOf(report));
  if (IsStale(report)) {
    Log::Info("Applovin: a late report of show {}, which is over", report.show);
    return;
  }
  switch (report.format) {
    case Format::Interstitial: return OnInterstitialReport(report);
    case Format::Rewarded: return OnRewardedReport(report);
    case Format::Banner: return OnBannerReport(report);
    case Format::Mrec: return OnMrecReport(report);
    case Format::AppOpen: return OnAoaReport(report);
  }
}

void ApplovinControllerTellurin::OnInterstitialReport(const Report& report) {
  switch (report.kind) {
    case Kind::Loaded:
      // The next failure starts again at 1 << 1, which is 2 seconds.
      _interRetryAttempt = 0;
      Log::Info("Applovin Inter loaded");
      return OnInterLoadedSuccess.Raise();
    case Kind::LoadFailed:
      ScheduleReloadInterstitial();
      Log::Info("Applovin Inter loaded Failed{}", report.error);
      return OnInterLoadedFail.Raise();
    case Kind::Opened: return OnInterAdDisplay.Raise();
    case Kind::Clicked: return OnInterClicked.Raise();
    // Either way the ad is spent, so both ask for the next one 0.5 seconds later; only the event
    // differs.
    case Kind::OpenFailed:
    case Kind::Closed:
      (report.kind == Kind::Closed ? OnInterAdClose : OnInterAdDisplayFail).Raise();
      return After(kReloadDelay, [this] { LoadInterstitial(); });
    default: return;
  }
}

void ApplovinControllerTellurin::OnRewardedReport(const Report& report) {
  switch (report.kind) {
    case Kind::Loaded:
      Log::Info("Applovin Rewarded ad loaded");
      _rewardRetryAttempt = 0;
      return OnRewardLoadedSuccess.Raise();
    case Kind::LoadFailed:
      ScheduleReloadReward();
      Log::Info("Applovin Rewarded ad loaded Failed {}", report.error);
      return OnRewardLoadedFail.Raise();
    case Kind::Opened: return OnRewardAdDisplay.Raise();
    case Kind::Clicked: Log::Info("Rewarded ad clicked"); return OnRewardClicked.Raise();
    case Kind::RewardEarned: return OnRewardReceive.Raise();
    case Kind::OpenFailed:
    case Kind::Closed:
      After(kReloadDelay, [this] { LoadReward(); });
      return (report.kind == Kind::Closed ? OnRewardAdClose : OnRewardAdDisplayFail).Raise();
    default: return;
  }
}

void ApplovinControllerTellurin::OnBannerReport(const Report& report) {
  if (report.kind == Kind::Loaded) {
    Log::Info("Applovin Banner ad loaded");
    OnBannerLoaded.Raise();
    OnBannerShow.Raise();
  } else if (report.kind == Kind::LoadFailed) {
    Log::Info("Applovin Banner ad loaded Failed: {}", report.error);
    OnBannerLoadedFail.Raise();
  } else if (report.kind == Kind::Clicked) {
    OnBannerClicked.Raise();
  }
}

void ApplovinControllerTellurin::OnMrecReport(const Report& report) {
  if (report.kind == Kind::Loaded) {
    _isMrecLoaded = true;
    Log::Info("Applovin Mrec ad loaded");
    OnMrecLoaded.Raise();
  } else if (report.kind == Kind::LoadFailed) {
    OnMrecLoadedFail.Raise();
    Log::Info("Applovin Mrec ad loaded Failed: {}", report.error);
  } else if (report.kind == Kind::Clicked) {
    OnMrecClicked.Raise();
  }
}

void ApplovinControllerTellurin::OnAoaReport(const Report& report) {
  if (report.kind == Kind::Loaded) {
    Log::Info("Applovin Aoa ad loaded");
  } else if (report.kind == Kind::LoadFailed) {
    After(kAoaRetryDelay, [this] { LoadAOA(); });
  } else if (report.kind == Kind::OpenFailed || report.kind == Kind::Closed) {
    // Reports may come on any thread, so the reload is passed to the main one; After does the same
    // for the failed load above.
    ActionUtility::StartActionOnMainThread(WhileAlive(*this, [this] { LoadAOA(); }));
  }
}

}  // namespace TellurinSDK::Ads::Runtime::AdServices::ApplovinService
