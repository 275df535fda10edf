/*
 * Starts the measurement SDK from the component's settings and, if asked to, receives its
 * attribution answers. Each answer is written to the SDK's log under the callback's label, and the
 * successful ones are also parsed.
 */
#include "adskit/analytics/appsflyer_object.h"

#include "engine/base/log.h"
#include "platform/services.h"

namespace TellurinSDK::Ads::Runtime::AnalyticServices {
namespace {

Platform::Measurement& Sdk() {
  return Platform::Get<Platform::Measurement>();
}

}  // namespace

void AppsflyerObject::Init() {
  if (settings.devKey.empty()) Log::Error("Appsflyer dev key is invalid");
  Sdk().SetDebugLogging(settings.isDebug);
  // The SDK gets this object as its listener only when conversion data is wanted; otherwise it
  // gets null.
  Sdk().Initialize(settings.devKey, settings.appID, settings.getConversionData ? this : nullptr);
  Sdk().Start();
}

void AppsflyerObject::onConversionDataSuccess(const std::string& data) {
  Sdk().WriteLog("didReceiveConversionData", data);
  Sdk().Parse(data);
}

void AppsflyerObject::onConversionDataFail(const std::string& error) {
  Sdk().WriteLog("didReceiveConversionDataWithError", error);
}

void AppsflyerObject::onAppOpenAttribution(const std::string& data) {
  Sdk().WriteLog("onAppOpenAttribution", data);
  Sdk().Parse(data);
}

void AppsflyerObject::onAppOpenAttributionFailure(const std::string& error) {
  Sdk().WriteLog("onAppOpenAttributionFailure", error);
}

}  // namespace TellurinSDK::Ads::Runtime::AnalyticServices
