#pragma once

#include <string>

#include "adskit/prelude.h"
#include "platform/sdk/main_ad_network.h"
#include "platform/sdk/second_ad_network.h"

// What each network knows the game by. An empty unit id switches its format off.
namespace TellurinSDK::Ads::Runtime::AdServices {

namespace ApplovinService {

struct ApplovinConfig {
  std::string appKey;  ///< A secret: never log it.
  std::string interID;
  std::string rewardID;
  std::string bannerID;
  std::string aoaID;
  std::string mrecID;
  Platform::MainAdNetwork::Preset bannerPosition = Platform::MainAdNetwork::Preset::BottomCentre;
};

}  // namespace ApplovinService

namespace AdmobService {

struct AdmobConfig {
  /// Units that only ever serve test advertisements.
  static constexpr const char* interIdTest = "sample-interstitial";
  static constexpr const char* rewardIdTest = "sample-rewarded";
  static constexpr const char* mrecIdTest = "sample-mrec";
  static constexpr const char* aoaIdTest = "sample-app-open";
  static constexpr const char* bannerIdTest = "sample-banner";

  const std::string& InterID() const { return interID; }
  const std::string& RewardID() const { return rewardID; }
  const std::string& MrecID() const { return mrecID; }
  const std::string& AoaID() const { return aoaID; }
  const std::string& BannerID() const { return bannerID; }

  std::string interID = interIdTest;
  std::string rewardID = rewardIdTest;
  std::string mrecID = mrecIdTest;
  std::string aoaID = aoaIdTest;
  std::string bannerID = bannerIdTest;
  Platform::SecondAdNetwork::Preset mrecAdPosition = Platform::SecondAdNetwork::Preset::Bottom;
  bool bannerIsCollapsible = false;          ///< Decides only the format that its revenue is booked under.
  bool shouldDestroyBannerWhenLoad = false;  ///< Every load gets a new view.
  bool shouldReloadBannerIfLoadedFail = false;
  bool onlyShowAoaOnce = false;  ///< In each run.
  std::string testDeviceId;
};

}  // namespace AdmobService

namespace IronSourceService {

/// The kit has no back end for this network.
struct IronSourceTellurinConfig {
  std::string appKey;
};

}  // namespace IronSourceService
}  // namespace TellurinSDK::Ads::Runtime::AdServices
