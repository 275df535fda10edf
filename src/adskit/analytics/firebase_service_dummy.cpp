/*
 * Stands in for the analytics service by writing each event to the log as one line. Paid events
 * are reduced to their text form and then logged like any other. Starting it reports a finished
 * fetch at once, with the defaults as the values.
 */
#include "adskit/analytics/firebase_service_dummy.h"

#include "engine/base/log.h"
#include "engine/base/numbers.h"

namespace TellurinSDK::Ads::Runtime::FirebaseServices {

void FirebaseServiceDummy::Init() {
  isInit = true;
  isFetchSuccess = true;
  // Both events are raised before Init returns, so a listener has to subscribe first.
  onRemoteConfigUpdate.Raise();
  onRemoteFetchCompleted.Raise();
  hasFetchedRemoteConfigs = true;
}

void FirebaseServiceDummy::LogEvent(const std::string& eventName, const EventParameters& parameters) {
  std::string line = "Event " + eventName;
  // Event "start" with level 3 gives "Event start level=3".
  for (const auto& [name, value] : parameters) line += fmt::format(" {}={}", name, value);
  Log::Info("{}", line);
}

void FirebaseServiceDummy::LogAdEvent(const std::string& eventName, const std::string& placement,
                                      const std::string& error) {
  LogEvent(eventName, {{"placement", placement}, {"error", error}});
}

void FirebaseServiceDummy::LogAdPaidEvent(const AdValue& adValue) {
  LogAdNonDeterminePaidEvent(adValue.WithFormatAsText());
}

void FirebaseServiceDummy::LogAdNonDeterminePaidEvent(const AdValueNonDetermine& adValue) {
  LogEvent("ad_impression", {{"ad_platform", NameOf(adValue.adPlatform)},
                             {"ad_format", adValue.adType},
                             {"value", NumberText(adValue.value)}});
}

const void* FirebaseServiceDummy::FindRemoteConfig(const std::type_info& type) const {
  // The caller casts the untyped pointer back, so only the exact type may match.
  if (type == typeid(remoteConfig)) return &remoteConfig;
  Log::Info("Incorrect remote config format");
  return nullptr;
}

}  // namespace TellurinSDK::Ads::Runtime::FirebaseServices
