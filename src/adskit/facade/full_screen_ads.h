#pragma once

#include "adskit/ad_manager.h"
#include "adskit/facade/ad_context.h"
#include "engine/timing/routine.h"

namespace TellurinSDK::Ads::Runtime {

/// Decides whether an interstitial, a rewarded or an app-open advertisement may be shown, and tells the game
/// how it went. AdManager documents the operations.
class FullScreenAds : public Tracked {
 public:
  using Callback = AdManager::Callback;

  FullScreenAds(AdContext& context, const AdManager::Settings& settings)
      : context(context), settings(settings) {}

  /// Takes the back end's outcomes from now on.
  void Follow(AdService& service);

  /// The level gate is the caller's. A refused request leaves the one on screen alone.
  void ShowInterstitial(Callback successCallback, const Callback& refuse, const std::string& placement,
                        bool ignoreCapping);
  bool IsInterstitialReady() const;
  bool IsInterstitialPassCapping() const;

  void ShowReward(Callback successCallback, Callback failCallback, const std::string& placement,
                  const std::string& reward);
  bool IsRewardReady() const;

  void ShowAoa();
  bool CanShowAoaResume() const;
  bool IsAoaReady() const;
  bool IsAoaPassedCappingTime() const;

 private:
  /// Raises `failure` in the back end's stead, and then loads anew, if it never says how the opening went.
  void BeginOpening(AdService::Slot failure, void (AdService::*load)());
  Routine GiveUpOpening_IE(AdService::Slot failure, void (AdService::*load)());
  void EndInterstitial();

  AdContext& context;
  const AdManager::Settings& settings;

  double _lastTimeShowInterAd = AdClock::kLongAgo;  ///< In-game time.
  double _lastTimeShowAoa = AdClock::kLongAgo;      ///< Scaled time.
  bool isInterstitialUnderWay = false;
  RoutineHandle openingWatch;

  Callback _interSuccessCallback;
  Callback _rewardSuccessCallback;
  Callback _rewardFailCallback;
};

}  // namespace TellurinSDK::Ads::Runtime
