#pragma once

#include "adskit/prelude.h"
#include "engine/scene/component.h"
#include "platform/sdk/measurement.h"

namespace TellurinSDK::Ads::Runtime::AnalyticServices {

/// Carries the measurement partner's keys, starts its SDK and listens to its attributions.
class AppsflyerObject final : public Component, public Platform::Measurement::ConversionListener {
 public:
  struct Settings {
    std::string devKey;  ///< A secret: never log it.
    std::string appID;
    std::string UWPAppID;
    std::string macOSAppID;
    bool isDebug = false;
    bool getConversionData = false;
  };

  explicit AppsflyerObject(Settings settings) : settings(std::move(settings)) {}

  /// Any thread.
  void Init();

  void onConversionDataSuccess(const std::string& data) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& data) override;
  void onAppOpenAttributionFailure(const std::string& error) override;

 private:
  Settings settings;
};

}  // namespace TellurinSDK::Ads::Runtime::AnalyticServices
