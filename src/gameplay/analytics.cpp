/*
 * Passes events to the analytics service when there is an instance, adding the level number from
 * the global level supplier to those sent through LogForLevel.
 */
#include "gameplay/analytics.h"

#include "adskit/analytics/firebase_service.h"
#include "core/interfaces/supply.h"
#include "framework/services/service_container.h"

namespace Brokkel::Runtime::Analytics {

using TellurinSDK::Ads::Core::FirebaseService;

void LogForLevel(const std::string& event, std::vector<EventParameter> parameters) {
  const int level = ServiceContainer::Global().Get<ILevelSupplier>()->LevelId();
  // `parameters` is a copy, so putting the level in front leaves the caller's list unchanged.
  parameters.insert(parameters.begin(), {ParameterName::level, std::to_string(level)});
  if (FirebaseService* service = FirebaseService::Instance()) service->LogEvent(event, parameters);
}

void LogMilestone(const std::string& event) {
  if (FirebaseService* service = FirebaseService::Instance()) service->LogEventFTUE(event, {});
}

}  // namespace Brokkel::Runtime::Analytics
