#pragma once

#include "adskit/analytics/firebase_service.h"

namespace TellurinSDK::Ads::Runtime::FirebaseServices {

/// Needs no SDK: events only go to the log, and the remote values keep their defaults.
class FirebaseServiceDummy final : public FirebaseService {
 public:
  void Init() override;
  void LogEvent(const std::string& eventName, const EventParameters& parameters = {}) override;
  void LogAdEvent(const std::string& eventName, const std::string& placement,
                  const std::string& error) override;
  void LogAdPaidEvent(const AdValue& adValue) override;
  void LogAdNonDeterminePaidEvent(const AdValueNonDetermine& adValue) override;

 private:
  const void* FindRemoteConfig(const std::type_info& type) const override;

  RemoteConfig remoteConfig;
};

}  // namespace TellurinSDK::Ads::Runtime::FirebaseServices
