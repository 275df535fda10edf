#pragma once

#include <array>
#include <atomic>

#include "adskit/analytics/firebase_service.h"
#include "adskit/analytics/mmp_service.h"
#include "adskit/backends/ad_service.h"
#include "adskit/backends/network_configs.h"

namespace TellurinSDK::Ads::Runtime::AdServices::ApplovinService {

/// The main back end. It raises its events on the network's own thread, and starts the measurement partner
/// when the network is ready.
class ApplovinControllerTellurin final : public AdService, public IAOAProvider {
 public:
  ApplovinControllerTellurin(ApplovinConfig config, const FirebaseService& firebaseService,
                             MmpService& mmpService);

  void Init() override;
  void Dispose() override { sdk.SetOnInitialized({}); }

  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return sdk.IsReady(Format::Interstitial, _config.interID); }
  void ShowInterstitial() override { Show(Format::Interstitial, _config.interID); }

  void LoadReward() override;
  bool IsRewardReady() const override { return sdk.IsReady(Format::Rewarded, _config.rewardID); }
  void ShowReward() override { Show(Format::Rewarded, _config.rewardID); }

  void LoadBanner() override;
  void ShowBanner() override;
  void HideBanner() override { sdk.HideView(Format::Banner, _config.bannerID); }
  void DestroyBanner() override { sdk.DestroyView(Format::Banner, _config.bannerID); }

  void LoadMrec() override;
  void ShowMrec() override { sdk.Show(Format::Mrec, _config.mrecID); }
  void HideMrec() override { sdk.HideView(Format::Mrec, _config.mrecID); }
  /// From the first successful load on.
  bool IsMrecReady() const override { return _isMrecLoaded; }
  void SetMrecPosition(Vec2 dpPos) override;
  /// Unlike a point, a preset isn't remembered for the next load.
  void SetMrecPosition(Platform::MainAdNetwork::Preset adViewPosition);
  const std::string& GetMRecId() const { return _config.mrecID; }

  void LoadAOA() override;
  void ShowAOA() override { Show(Format::AppOpen, _config.aoaID); }
  bool IsAOAReady() const override { return sdk.IsReady(Format::AppOpen, _config.aoaID); }

  /// Gives up on the last show of a full-screen format: nothing its network says of it from now on is passed
  /// on, but for what it earned. Then loads another, which also tells the network to drop it.
  void GiveUp(Platform::AdFormat format);

 private:
  using Format = Platform::AdFormat;
  using Report = Platform::AdReport;

  void LoadFullScreen(Format format, const std::string& unitId, const char* name, const Event<>& requested);
  void Show(Format format, const std::string& unitId);
  /// About a show that is over for the façade, or that a later show has taken the place of.
  bool IsStale(const Report& report) const;

  void OnSdkInitialized();
  void OnReport(const Report& report);
  void OnInterstitialReport(const Report& report);
  void OnRewardedReport(const Report& report);
  void OnBannerReport(const Report& report);
  void OnMrecReport(const Report& report);
  void OnAoaReport(const Report& report);

  Platform::MainAdNetwork& sdk;
  const ApplovinConfig _config;
  const FirebaseService& _firebaseService;
  MmpService& _mmpService;
  std::atomic<Vec2> _mrecCustomPosition{kInvalidPosition};
  std::atomic<bool> _isMrecLoaded = false;
  /// By format: the number of the last show, as the network counts them, and of the last one given up on.
  std::array<std::atomic<int>, 5> lastShow{};
  std::array<std::atomic<int>, 5> givenUpShow{};
};

}  // namespace TellurinSDK::Ads::Runtime::AdServices::ApplovinService
