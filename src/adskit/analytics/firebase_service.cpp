/*
 * Keeps the shared service reference and logs once-only events.
 */
#include "adskit/analytics/firebase_service.h"

#include "engine/base/shared.h"
#include "engine/storage/store.h"

namespace TellurinSDK::Ads::Core {

FirebaseService* FirebaseService::Instance() {
  return Shared<Ref<FirebaseService>>().Get();
}

void FirebaseService::SetInstance(FirebaseService* service) {
  Shared<Ref<FirebaseService>>() = service;
}

void FirebaseService::LogEventFTUE(const std::string& eventName, const EventParameters& parameters) {
  if (Preferences().Has(eventName)) return;
  LogEvent(eventName, parameters);
  // The event's own name is the key in the preferences, so it must not match the key of another
  // setting.
  Preferences().SaveInt(eventName, 1);
}

}  // namespace TellurinSDK::Ads::Core
