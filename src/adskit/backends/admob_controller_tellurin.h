#pragma once

#include <memory>

#include "adskit/backends/ad_service.h"
#include "adskit/backends/network_configs.h"

namespace TellurinSDK::Ads::Runtime::AdServices::AdmobService {

namespace AdmobExtension {

AdValue ConvertToBaseAdValue(const Platform::AdReport& paid, AdType adType, const std::string& identifier);

}  // namespace AdmobExtension

/// The second back end, of which the game uses only the app-open advertisement. Main thread only, and so are
/// its events.
class AdmobControllerTellurin final : public AdService, public IAOAProvider {
 public:
  /// Without a configuration it never starts, and every format is off.
  explicit AdmobControllerTellurin(const std::shared_ptr<const AdmobConfig>& admobConfig);

  void Init() override;

  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return _interstitialAd && _interstitialAd->CanShow(); }
  void ShowInterstitial() override;
  void DestroyInterstitial();

  void LoadReward() override;
  bool IsRewardReady() const override { return _rewardedAd && _rewardedAd->CanShow(); }
  void ShowReward() override;
  void DestroyRewarded();

  void LoadAOA() override;
  bool IsAOAReady() const override { return _appOpenAd && _appOpenAd->CanShow(); }
  void ShowAOA() override;
  void ScheduleReloadAOA();

  void CreateBannerView();
  void LoadBanner() override;
  void ShowBanner() override { SetVisible(_bannerView, true); }
  void HideBanner() override { SetVisible(_bannerView, false); }
  void DestroyBanner() override;

  /// Whether the next loads ask for a banner that can fold away.
  bool BannerIsCollapsible() const { return bannerIsCollapsible; }
  void SetBannerIsCollapsible(bool isCollapsible) { bannerIsCollapsible = isCollapsible; }

  void CreateMrecView();
  void LoadMrec() override;
  void ShowMrec() override { SetVisible(_mrecView, true); }
  void HideMrec() override { SetVisible(_mrecView, false); }
  bool IsMrecReady() const override { return _isMrecLoaded; }
  void SetMrecPosition(Vec2 dpPos) override;
  /// Unlike a point, a preset isn't remembered for the next view.
  void SetMrecPosition(Platform::SecondAdNetwork::Preset adPosition);
  void DestroyMrecView();

 private:
  using Sdk = Platform::SecondAdNetwork;
  using Format = Platform::AdFormat;
  using Report = Platform::AdReport;
  using Self = AdmobControllerTellurin;

  /// How the loads of one full-screen format differ from the others'.
  struct FullScreen {
    Format format;
    const char* name;
    const char* emptyAnswer;
    std::unique_ptr<Sdk::Ad> Self::*held;
    std::atomic<int> Self::*retryAttempt;  ///< Null if it doesn't back off.
    void (Self::*scheduleReload)();
    void (Self::*onReport)(const Report&);
  };

  static void SetVisible(const std::unique_ptr<Sdk::View>& view, bool isVisible);

  void OnInitComplete(const Sdk::AdapterStates& initializationStatus);
  void Load(const FullScreen& kind, const std::string& unitId);
  void OnLoadAnswered(const FullScreen& kind, std::unique_ptr<Sdk::Ad> ad, const std::string& error);
  Platform::AdListener ListenerFor(void (Self::*onReport)(const Report&));
  void RaisePaid(const Report& report, AdType adType, const std::string& unitId) const;

  void OnInterstitialReport(const Report& report);
  void OnRewardedReport(const Report& report);
  void OnAoaReport(const Report& report);
  void OnBannerReport(const Report& report);
  void OnMrecReport(const Report& report);

  Sdk& sdk;
  const bool hasConfig;
  const AdmobConfig _admobConfig;
  std::unique_ptr<Sdk::Ad> _interstitialAd;
  std::unique_ptr<Sdk::Ad> _rewardedAd;
  std::unique_ptr<Sdk::Ad> _appOpenAd;
  std::unique_ptr<Sdk::View> _bannerView;
  std::unique_ptr<Sdk::View> _mrecView;
  Vec2 _mrecCustomPosition = kInvalidPosition;
  bool _isMrecLoaded = false;
  bool bannerIsCollapsible = false;
};

}  // namespace TellurinSDK::Ads::Runtime::AdServices::AdmobService
