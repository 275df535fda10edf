#pragma once

#include "adskit/backends/ad_value.h"
#include "platform/sdk/measurement.h"

namespace TellurinSDK::Ads::Runtime::AnalyticServices {

enum class MmpType { Dummy, Appsflyer, Adjust };

/// Reports revenue and advertising milestones to a measurement partner. Any thread may call it.
class MmpService {
 public:
  using Values = Platform::Measurement::Values;

  virtual ~MmpService() = default;

  virtual void Init() = 0;
  /// The partner's id of this installation. May be empty.
  virtual std::string GetUserID() const = 0;
  virtual void TrackAdEvent(const AdValue& adValue) = 0;
  virtual void TrackAdNonDetermineEvent(const AdValueNonDetermine& adValue) = 0;
  /// A custom key is sent with the partner's prefix.
  virtual void TrackCustomEvent(const std::string& eventKey, const Values& eventValues,
                                bool isCustomEventKey) = 0;
};

/// For a build without a partner.
class MmpServiceDummy final : public MmpService {
 public:
  void Init() override {}
  std::string GetUserID() const override { return {}; }
  void TrackAdEvent(const AdValue&) override {}
  void TrackAdNonDetermineEvent(const AdValueNonDetermine&) override {}
  void TrackCustomEvent(const std::string&, const Values&, bool) override {}
};

}  // namespace TellurinSDK::Ads::Runtime::AnalyticServices
