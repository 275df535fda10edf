/*
 * Turns advertising revenue and custom events into calls on the measurement SDK. Both kinds of
 * revenue report end in one private method, which builds the record and its extra values; a report
 * whose format is already text carries no placement, so an empty one is sent.
 */
#include "adskit/analytics/appsflyer_controller.h"

#include "engine/base/numbers.h"
#include "platform/services.h"

namespace TellurinSDK::Ads::Runtime::AnalyticServices {
namespace {

using Mediator = Platform::Measurement::Mediator;

// Whatever is neither Admob nor Applovin counts as IronSource, so a new network needs a line of
// its own here.
Mediator MediatorOf(MediationNetwork platform) {
  if (platform == MediationNetwork::Admob) return Mediator::Admob;
  return platform == MediationNetwork::Applovin ? Mediator::Applovin : Mediator::IronSource;
}

}  // namespace

AppsflyerController::AppsflyerController(AppsflyerObject& settingsObject)
    : sdk(Platform::Get<Platform::Measurement>()), _appsFlyerObjectScript(settingsObject) {}

void AppsflyerController::TrackAdEvent(const AdValue& adValue) {
  SendRevenue(adValue.WithFormatAsText(), adValue.placement);
}

void AppsflyerController::TrackAdNonDetermineEvent(const AdValueNonDetermine& adValue) {
  SendRevenue(adValue, "");
}

void AppsflyerController::TrackCustomEvent(const std::string& eventKey, const Values& eventValues,
                                           bool isCustomEventKey) {
  // With the flag set, "level" is sent as "af_level"; without it the key goes unchanged.
  sdk.Send(isCustomEventKey ? "af_" + eventKey : eventKey, eventValues);
}

void AppsflyerController::SendRevenue(const AdValueNonDetermine& adValue, const std::string& placement) {
  const Values extras{{"ad_platform", NameOf(adValue.adPlatform)},
                      {"ad_source", adValue.adNetwork},
                      {"ad_unit_name", adValue.adIdentifier},
                      {"ad_format", adValue.adType},
                      {"ad_placement", placement},
                      {"value", NumberText(adValue.value)},
                      {"currency", adValue.adCurrency}};
  // Network, currency and value go twice: typed in the record, and as text among the extras.
  sdk.SendRevenue({adValue.adNetwork, MediatorOf(adValue.adPlatform), adValue.adCurrency, adValue.value},
                  extras);
}

}  // namespace TellurinSDK::Ads::Runtime::AnalyticServices
