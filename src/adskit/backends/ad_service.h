#pragma once

#include <atomic>
#include <functional>

#include "adskit/backends/ad_value.h"
#include "engine/base/event.h"
#include "engine/base/math.h"

namespace TellurinSDK::Ads::Core {

/// What the façade needs of an advertising network. Its events may be raised on any thread, so subscribe
/// before Init.
class AdService : public Tracked {
 public:
  using AdType = Core::AdType;
  using AdValue = Core::AdValue;
  using AdValueNonDetermine = Core::AdValueNonDetermine;

  /// Names one of the parameterless events, for a table.
  using Slot = Event<> AdService::*;

  virtual ~AdService() = default;

  virtual void Init() = 0;
  bool IsInit() const { return isInit; }

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  virtual void LoadReward() = 0;
  virtual bool IsRewardReady() const = 0;
  virtual void ShowReward() = 0;

  virtual void LoadBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  virtual void LoadMrec() = 0;
  virtual void ShowMrec() = 0;
  virtual void HideMrec() = 0;
  virtual bool IsMrecReady() const = 0;
  /// Its top-left corner, in dp from the top left of the screen.
  virtual void SetMrecPosition(Vec2 dpPos) = 0;

  virtual void Dispose() {}

  /// Loads again after 2, 4, 8, 16 and from then on 32 seconds of game time, unless a reload is already
  /// pending. Any thread.
  void ScheduleReloadInterstitial();
  void ScheduleReloadReward();

  Event<> OnAdServiceInitializeFinished;

  Event<> OnInterAdDisplay;
  Event<> OnInterAdDisplayFail;
  Event<> OnInterAdClose;
  Event<> OnInterClicked;
  Event<> OnInterLoadRequest;
  Event<> OnInterLoadedSuccess;
  Event<> OnInterLoadedFail;

  Event<> OnRewardAdDisplay;
  Event<> OnRewardAdDisplayFail;
  Event<> OnRewardAdClose;
  Event<> OnRewardReceive;
  Event<> OnRewardLoadRequest;
  Event<> OnRewardClicked;
  Event<> OnRewardLoadedSuccess;
  Event<> OnRewardLoadedFail;

  Event<> OnBannerClicked;
  Event<> OnBannerLoadRequest;
  Event<> OnBannerLoaded;
  Event<> OnBannerLoadedFail;
  Event<> OnBannerShow;

  Event<> OnMrecRequest;
  Event<> OnMrecLoaded;
  Event<> OnMrecLoadedFail;
  Event<> OnMrecClicked;

  Event<const AdValue&> OnAdPaid;
  Event<const AdValueNonDetermine&> OnAdNonDeterminePaid;

 protected:
  /// Stands for a rectangle that has been given no place of its own.
  static constexpr Vec2 kInvalidPosition{-10000, -10000};

  /// Seconds of game time from the end of one advertisement to the request for the next.
  static constexpr float kReloadDelay = 0.5f;

  /// Runs `action` on the main thread after so much game time, if the back end is still there.
  void After(float seconds, std::function<void()> action);

  std::atomic<bool> isInit = false;
  std::atomic<bool> _isScheduleReloadInter = false;
  std::atomic<bool> _isScheduleReloadReward = false;
  /// Failures in a row. A back end zeroes them when a load succeeds.
  std::atomic<int> _interRetryAttempt = 0;
  std::atomic<int> _rewardRetryAttempt = 0;

 private:
  void ScheduleReload(std::atomic<bool>& isPending, std::atomic<int>& attempt,
                      bool (AdService::*isReady)() const, void (AdService::*load)());
};

/// A source of app-open advertisements.
class IAOAProvider {
 public:
  virtual ~IAOAProvider() = default;

  virtual void LoadAOA() = 0;
  virtual void ShowAOA() = 0;
  virtual bool IsAOAReady() const = 0;

  /// Empty in both back ends: the façade reports the display itself.
  virtual std::function<void()> onAOADisplay() const { return {}; }
};

}  // namespace TellurinSDK::Ads::Core
