#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "adskit/analytics/firebase_service.h"
#include "engine/scene/component.h"
#include "platform/sdk/main_ad_network.h"
#include "platform/sdk/measurement.h"
#include "platform/sdk/second_ad_network.h"

namespace TellurinSDK::Ads::Core {
class AdService;
}

namespace TellurinSDK::Ads::Runtime {

namespace AdServices::AdmobService {
struct AdmobConfig;
}
namespace AdServices::ApplovinService {
struct ApplovinConfig;
}
namespace Utils {
class UtilityCanvas;
}
class AnalyticController;

/// All that the game needs to know of advertising. It survives scene loads. Main thread only,
/// and so are the callbacks it is given.
///
/// Until Init there is no back end: an interstitial fails, a rewarded advertisement shows the toast, and the
/// banner and the rectangle ignore every call.
class AdManager final : public Component {
 public:
  /// May be empty. It can come after a scene load, so wrap one that touches a screen in WhileAlive.
  using Callback = std::function<void()>;

  enum class MediationType { admob, applovin, ironsource };

  struct Settings {
    std::shared_ptr<const ApplovinConfig> applovinConfig;
    std::shared_ptr<const AdmobConfig> admobConfig;
    bool showLoadingAdPopup = true;     ///< While a full-screen advertisement opens.
    bool notifyIfNoRewardReady = true;  ///< With a toast.
  };

  struct Parts {
    Ref<UtilityCanvas> utilityCanvas;
    Ref<AnalyticController> analyticController;
  };

  AdManager(Parts parts, Settings settings);
  ~AdManager() override;

  /// The first one created. Null while the kit isn't running.
  static AdManager* Instance();

  /// Starts the back ends, once consent has been settled. Later calls do nothing.
  void Init();
  bool GdprSuccess() const { return gdprSuccess; }
  /// Consent has been settled, and the back ends are starting.
  Event<> OnGdprSuccess;
  /// The main back end is ready.
  bool IsInit() const { return isInit; }

  // Full screen

  /// Calls `successCallback` when the advertisement has closed or has failed to open, and `failCallback`,
  /// before it returns, when the request is refused or nothing is loaded.
  void ShowInterstitial(Callback successCallback, const Callback& failCallback, const std::string& placement,
                        bool isIgnorCappingTime = false, bool ignorLevelCondition = false);

  /// Calls `successCallback` when the reward is earned, and `failCallback` when the advertisement fails to
  /// open or hasn't opened within 10 s of game time, which ends the request for good. Neither is called if it
  /// is left early, if none is loaded, or if another has only just been shown. `unpaidCallback` is called
  /// when the advertisement closes before its reward has come; a reward that its network reports later is
  /// still paid.
  void ShowReward(Callback successCallback, Callback failCallback, const std::string& placement,
                  const std::string& reward, Callback unpaidCallback = {});

  void ShowAoa();
  void ShowAoaIgnorRemoteValue();
  /// Keeps the app-open advertisement from greeting a player whom the game is about to send elsewhere.
  void BlockAoaWhenBackApp();

  bool CanShowFullScreenAd() const;
  bool CanShowInterAds() const;
  bool IsInterstitialReady() const;
  bool IsInterstitialPassCapping() const;
  bool IsRewardReady() const;
  bool IsAoaReady() const;
  bool IsAoaPassedCappingTime() const;

  void ShowBlackScreen(bool /*isShow*/) {}

  // The banner

  void ShowNormalBanner();
  void HideNormalBanner();
  void StopBanner();
  bool BannerIsShow() const;

  /// The second network's banner.
  void LoadCollapsBanner(bool isCollapsible);
  void ShowCollapsBanner();
  void HideCollapsBanner();
  void DestroyCollapsBanner();

  // The medium rectangle. Showing it at a place and hiding it can both be undone.

  /// In place of the banner, or the banner itself if no rectangle has loaded. A hideable one has a close
  /// button and goes by itself after a few seconds.
  void ShowBottomMrec(bool isHideable);
  /// Centred on a screen point.
  void ShowMrec(Vec2 screenPos);
  /// These two throw std::invalid_argument for any preset but the middle of the top or the bottom.
  void ShowMrec(Platform::MainAdNetwork::Preset position);
  void ShowMrec(Platform::SecondAdNetwork::Preset adPosition);
  void HideMrec();
  void UndoMrecState();
  /// Hides it and forgets every earlier state.
  void ResetMrec();
  bool IsMrecShowing() const;
  bool IsMrecReady() const;

  /// These two go straight to the back end and are not recorded.
  void ShowMrec();
  void UpdateMrecPosition(Vec2 dpPos);

  static float ConvertPixelsToDp(float px);

  // Reporting

  void TrackMmpEvent(const std::string& eventKey, const Platform::Measurement::Values& eventValues);

  static bool IsConnectToInternet();
  static std::string IsConnectToInternetString();
  static EventParameter GetInternetParameter();

  /// The number that the next event of this name will carry, from 1.
  static int GetAccumulatedCount(const std::string& eventName);
  static void AddAccumulatedCount(const std::string& eventName);

  EventParameter GetRewardLocation() const;
  EventParameter GetRewardParameter() const;

 private:
  /// What the façade forwards to. Only the first instance has one.
  struct Workings;

  void OnCreate() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;

  void RegisterAdEvent(AdService& service);
  void OnMainAdMediationInitializeFinished();
  void OnBackfillMediationInitializeFinished();
  Routine WaitRemoteFetch_IE();
  Routine BackApp_IE();

  Parts parts;
  Settings settings;
  std::unique_ptr<Workings> workings;
  bool gdprSuccess = false;
  std::atomic<bool> isInit = false;
};

}  // namespace TellurinSDK::Ads::Runtime

namespace Brokkel {
using TellurinSDK::Ads::Runtime::AdManager;
}
