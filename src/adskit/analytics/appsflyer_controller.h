/*
 * Declares the measurement service that works through the platform's SDK. Events and revenue go
 * straight to that SDK, while starting it is left to the settings component, which holds the keys.
 */
#pragma once

#include "adskit/analytics/appsflyer_object.h"
#include "adskit/analytics/mmp_service.h"

namespace TellurinSDK::Ads::Runtime::AnalyticServices {

/// The working measurement service. It holds nothing back before Init.
class AppsflyerController final : public MmpService {
 public:
  explicit AppsflyerController(AppsflyerObject& settingsObject);

  void Init() override { _appsFlyerObjectScript->Init(); }
  std::string GetUserID() const override { return sdk.InstallationId(); }
  void TrackAdEvent(const AdValue& adValue) override;
  void TrackAdNonDetermineEvent(const AdValueNonDetermine& adValue) override;
  void TrackCustomEvent(const std::string& eventKey, const Values& eventValues,
                        bool isCustomEventKey) override;

 private:
  void SendRevenue(const AdValueNonDetermine& adValue, const std::string& placement);

  // Looked up once, in the constructor, and used for every report after that.
  Platform::Measurement& sdk;
  Ref<AppsflyerObject> _appsFlyerObjectScript;
};

}  // namespace TellurinSDK::Ads::Runtime::AnalyticServices
