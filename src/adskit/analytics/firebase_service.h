#pragma once

#include <atomic>
#include <typeinfo>

#include "adskit/analytics/event_parameter.h"
#include "adskit/analytics/remote_config.h"
#include "adskit/backends/ad_value.h"
#include "engine/base/event.h"

namespace TellurinSDK::Ads::Core {

/// The one door to analytics and to the remote configuration. Events may be logged on any thread; the rest
/// belongs to the main one.
class FirebaseService : public Tracked {
 public:
  using RemoteConfig = Runtime::FirebaseServices::RemoteConfig;

  virtual ~FirebaseService() = default;

  /// Null while the kit isn't running. It clears itself when that service is destroyed.
  static FirebaseService* Instance();
  static void SetInstance(FirebaseService* service);

  /// Starts the service and the first fetch.
  virtual void Init() = 0;

  virtual void LogEvent(const std::string& eventName, const EventParameters& parameters = {}) = 0;
  /// Like LogEvent, but once for each installation. Main thread only.
  void LogEventFTUE(const std::string& eventName, const EventParameters& parameters = {});
  /// A step on the way to showing an advertisement.
  virtual void LogAdEvent(const std::string& eventName, const std::string& placement,
                          const std::string& error) = 0;
  virtual void LogAdPaidEvent(const AdValue& adValue) = 0;
  virtual void LogAdNonDeterminePaidEvent(const AdValueNonDetermine& adValue) = 0;

  /// The run's one record: the defaults at first, changed in place by a fetch. Null only for another type.
  template <class T = RemoteConfig>
  const T* GetRemoteConfig() const {
    return static_cast<const T*>(FindRemoteConfig(typeid(T)));
  }

  bool IsInit() const { return isInit; }
  bool IsFetchSuccess() const { return isFetchSuccess; }
  bool HasFetchedRemoteConfigs() const { return hasFetchedRemoteConfigs; }

  Event<> onRemoteFetchCompleted;  ///< After every fetch, however it went.
  Event<> onRemoteConfigUpdate;    ///< After fetched values were applied.
  Event<> onRemoteFetchSuccess;    ///< Right after that.

 protected:
  virtual const void* FindRemoteConfig(const std::type_info& type) const = 0;

  std::atomic<bool> isInit = false;
  bool isFetchSuccess = false;
  bool hasFetchedRemoteConfigs = false;
};

}  // namespace TellurinSDK::Ads::Core

namespace Brokkel {
using TellurinSDK::Ads::Core::EventParameter;
using TellurinSDK::Ads::Core::EventParameters;
using TellurinSDK::Ads::Core::FirebaseService;
using TellurinSDK::Ads::Core::ParameterName;
using TellurinSDK::Ads::Runtime::FirebaseServices::RemoteConfig;
}  // namespace Brokkel
