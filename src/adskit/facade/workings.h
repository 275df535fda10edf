/*
 * Gathers what AdManager delegates to in one object, with the shared context as its base.
 */
#pragma once

#include <optional>

#include "adskit/facade/full_screen_ads.h"
#include "adskit/facade/inline_ads.h"

namespace TellurinSDK::Ads::Runtime {

struct AdManager::Workings : AdContext {
  // The base is built before the members, so fullScreen receives a finished context.
  Workings(FirebaseService& firebaseService, Ref<UtilityCanvas> canvas, const Settings& settings)
      : AdContext(firebaseService, canvas), fullScreen(*this, settings) {}

  FullScreenAds fullScreen;
  std::optional<InlineAds> inlineAds;  ///< Comes with the back ends.
};

}  // namespace TellurinSDK::Ads::Runtime
