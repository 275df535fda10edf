#pragma once

#include <mutex>
#include <optional>

#include "adskit/analytics/firebase_service.h"
#include "adskit/analytics/mmp_service.h"
#include "adskit/backends/ad_service.h"

namespace TellurinSDK::Ads::Runtime {

/// Tells analytics and the measurement partner what the advertisements do, from whichever thread learns of
/// it.
class AdReporter : public Tracked {
 public:
  explicit AdReporter(FirebaseService& firebaseService) : _firebaseService(firebaseService) {}

  /// Before the first back end starts. Until then the partner is told nothing.
  void SetMmpService(MmpService& mmpService) { _mmpService = &mmpService; }

  /// Reports the back end's events and revenue from now on.
  void Follow(AdService& service);

  /// Where the game asked for a rewarded advertisement, and what for.
  struct RewardRequest {
    std::string placement;
    std::string reward;
  };

  /// What the events and the revenue of each format are booked under.
  void SetInterPlacement(const std::string& placement);
  void SetRewardRequest(const std::string& placement, const std::string& reward);

  void TrackMmpEvent(const std::string& eventKey, const MmpService::Values& eventValues = {});
  void LogStep(const std::string& eventName, const std::string& placement);
  /// `placement`, if given, stands in for the one that was set.
  void LogInterEvent(const std::string& eventName, const std::optional<std::string>& placement = {});
  /// `request`, if given, stands in for the one that was set.
  void LogRewardEvent(const std::string& eventName, const std::optional<RewardRequest>& request = {});

  EventParameter GetRewardLocation() const;
  EventParameter GetRewardParameter() const;

  static bool IsOnline();
  static EventParameter GetInternetParameter();
  static int GetAccumulatedCount(const std::string& eventName);
  /// Returns the count as it was.
  static int AddAccumulatedCount(const std::string& eventName);

 private:
  void LogPlain(const std::string& eventName) { _firebaseService.LogEvent(eventName); }
  void LogWithConnection(const std::string& eventName);
  void LogInter(const std::string& eventName) { LogInterEvent(eventName); }
  void LogReward(const std::string& eventName) { LogRewardEvent(eventName); }
  static EventParameters CountedParameters(const std::string& eventName, EventParameter location);

  void OnAdPaidEvent(AdValue adValue);
  void OnAdNonDeterminePaidEvent(const AdValueNonDetermine& adValue);

  FirebaseService& _firebaseService;
  MmpService* _mmpService = nullptr;

  mutable std::mutex mutex;  ///< Guards the texts below.
  std::string _interPlacement;
  std::string _rewardPlacement;
  std::string _reward;
};

}  // namespace TellurinSDK::Ads::Runtime
