#pragma once

#include <memory>

#include "adskit/backends/admob_controller_tellurin.h"
#include "adskit/backends/applovin_controller_tellurin.h"

namespace TellurinSDK::Ads::Runtime {

/// The back ends. All are missing until consent has been settled, and all are there from then on.
struct AdNetworks {
  bool AreStarted() const { return main != nullptr; }

  std::unique_ptr<ApplovinControllerTellurin> main;
  std::unique_ptr<AdmobControllerTellurin> backfill;
  IAOAProvider* aoaProvider = nullptr;
};

}  // namespace TellurinSDK::Ads::Runtime
