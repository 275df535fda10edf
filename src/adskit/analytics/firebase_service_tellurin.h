#pragma once

#include <future>

#include "adskit/analytics/firebase_service.h"
#include "engine/timing/routine.h"
#include "platform/sdk/analytics.h"
#include "platform/sdk/remote_values.h"

namespace TellurinSDK::Ads::Runtime::FirebaseServices {

/// The working service, on top of the platform's analytics and remote values.
class FirebaseServiceTellurin final : public FirebaseService {
 public:
  /// Every fetch goes to the server, whatever the flag says.
  explicit FirebaseServiceTellurin(bool shouldUseCacheRemote);

  void Init() override;
  void LogEvent(const std::string& eventName, const EventParameters& parameters = {}) override;
  void LogAdEvent(const std::string& eventName, const std::string& placement,
                  const std::string& error) override;
  void LogAdPaidEvent(const AdValue& adValue) override;
  void LogAdNonDeterminePaidEvent(const AdValueNonDetermine& adValue) override;

  void InitializeFirebase();

  /// The result is ready once the answer has been handled. That takes frames, so poll it and never block.
  std::future<void> FetchDataAsync();

  /// Fetches again a little after the network has become reachable.
  void SchedulingRefetchRemote();

  static Platform::Analytics::Parameter ConvertBaseEventParameterToParameter(const EventParameter& parameter);

 private:
  const void* FindRemoteConfig(const std::type_info& type) const override;

  void OnDependenciesChecked(const Platform::Analytics::Availability& availability);
  void FetchComplete(Platform::RemoteValues::Outcome outcome);
  void ApplyFetchedValues();
  Routine Refetch_IE();

  void SendGuarded(const std::string& eventName,
                   const std::vector<Platform::Analytics::Parameter>& parameters);
  void SendImpression(const AdValueNonDetermine& adValue, const std::string& placement);

  Platform::Analytics& analytics;
  Platform::RemoteValues& remote;
  RemoteConfig _remoteConfig;
  std::map<std::string, std::string> _remoteConfigMap;  ///< The defaults, by key.
  bool _isSchedulingRefetch = false;
};

}  // namespace TellurinSDK::Ads::Runtime::FirebaseServices
