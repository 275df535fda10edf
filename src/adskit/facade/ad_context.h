#pragma once

#include "adskit/facade/ad_clock.h"
#include "adskit/facade/ad_networks.h"
#include "adskit/facade/ad_reporter.h"
#include "adskit/overlay/utility_canvas.h"

namespace TellurinSDK::Ads::Runtime {

/// What the halves of the façade share.
struct AdContext {
  AdContext(FirebaseService& firebaseService, Ref<UtilityCanvas> canvas)
      : remote(*firebaseService.GetRemoteConfig()), canvas(canvas), reporter(firebaseService) {}

  const RemoteConfig& remote;  ///< A fetch changes it in place.
  Ref<UtilityCanvas> canvas;
  AdReporter reporter;
  AdClock clock;
  AdNetworks networks;
};

}  // namespace TellurinSDK::Ads::Runtime
