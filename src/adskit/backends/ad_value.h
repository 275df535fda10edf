#pragma once

#include <array>
#include <string>

#include "adskit/prelude.h"

namespace TellurinSDK::Ads::Core {

enum class AdType { reward, interstitial, banner, banner_collapsible, mrec, aoa, native };
enum class MediationNetwork { Admob, Applovin, IronSource };

/// As it is sent to analytics.
inline std::string NameOf(AdType type) {
  constexpr std::array kNames{"reward", "interstitial", "banner", "banner_collapsible",
                              "mrec",   "aoa",          "native"};
  return kNames.at(size_t(type));
}

inline std::string NameOf(MediationNetwork network) {
  constexpr std::array kNames{"Admob", "Applovin", "IronSource"};
  return kNames.at(size_t(network));
}

/// Like AdValue, for a network that names the format in its own words.
struct AdValueNonDetermine {
  double value = 0;
  std::string adType;
  MediationNetwork adPlatform = MediationNetwork::Admob;
  std::string adNetwork;
  std::string adIdentifier;
  std::string adCurrency;
};

/// The revenue of one impression.
struct AdValue {
  double value = 0;  ///< In `adCurrency`.
  AdType adType = AdType::reward;
  MediationNetwork adPlatform = MediationNetwork::Admob;
  std::string adNetwork;     ///< Who served it.
  std::string adIdentifier;  ///< The unit id.
  std::string adCurrency;
  std::string placement;  ///< Where the game asked for it. Filled in by the façade.

  /// Everything but the placement.
  AdValueNonDetermine WithFormatAsText() const {
    return {value, NameOf(adType), adPlatform, adNetwork, adIdentifier, adCurrency};
  }
};

}  // namespace TellurinSDK::Ads::Core
