#pragma once

#include "adskit/prelude.h"

namespace TellurinSDK::Ads::Runtime::FirebaseServices {

/// The values that the server may change. A field's name is its remote key.
struct RemoteConfig {
  bool banner_ad_on = true;
  bool first_open_ad_on = true;  ///< Whether the very first start shows an app-open advertisement.
  bool inter_ad_on = true;
  bool open_ad_on = true;
  bool use_open_ad_admob = true;
  bool native_ad_on = true;
  float inter_ad_capping = 30;      ///< Seconds in the game between two interstitials.
  float open_ad_capping_time = 30;  ///< Seconds of game time between two app-open advertisements.
  bool mrecs_ad_on = true;
  float first_rate = 3;             ///< The level after which the player is first asked for a rating.
  float rate_after = 3;             ///< Levels from then until the second time.
  float first_inter_condition = 4;  ///< A win brings interstitials from this level on, going home beyond it.
  bool gift_reward_on = true;
};

}  // namespace TellurinSDK::Ads::Runtime::FirebaseServices
