#pragma once

#include <array>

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

  /// What the game is told of a rewarded advertisement. Each is called at most once.
  struct RewardCallbacks {
    Callback paid;
    Callback failed;
    Callback closedUnpaid;
  };

  void ShowReward(RewardCallbacks callbacks, const std::string& placement, const std::string& reward);
  bool IsRewardReady() const;

  void ShowAoa();
  bool CanShowAoaResume() const;
  bool IsAoaReady() const;
  bool IsAoaPassedCappingTime() const;

 private:
  using Format = Platform::AdFormat;

  static Format Other(Format format) {
    return format == Format::Interstitial ? Format::Rewarded : Format::Interstitial;
  }

  /// Ends the request if the back end never says how the opening went.
  void BeginOpening(Format format);
  Routine GiveUpOpening_IE(Format format);
  /// The back end, or the give-up, has said how it went.
  void EndOpening(Format format);
  RoutineHandle& OpeningWatch(Format format) { return openingWatches.at(size_t(format)); }
  /// What the game hears when an advertisement of `format` doesn't show.
  void EndUnseen(Format format);
  void EndInterstitial();
  void EndRewardShown();

  AdContext& context;
  const AdManager::Settings& settings;

  double _lastTimeShowInterAd = AdClock::kLongAgo;  ///< In-game time.
  double _lastTimeShowAoa = AdClock::kLongAgo;      ///< Scaled time.
  /// From the show until the back end, or the give-up, ends it. A refused request leaves its placement alone.
  bool isInterstitialUnderWay = false;
  bool isRewardUnderWay = false;
  /// One a format, so that each request ends in its own time.
  std::array<RoutineHandle, 2> openingWatches;

  Callback _interSuccessCallback;
  RewardCallbacks rewardCallbacks;
};

}  // namespace TellurinSDK::Ads::Runtime
