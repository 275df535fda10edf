/*
 * Turns two JSON resources into one KitSettings. Load opens both files first, then passes each
 * section's node to a small reader that returns the matching part. The readers share no state, so
 * their order doesn't matter, but the names they look up must match the files exactly.
 */
#include "app/services/kit_settings.h"

#include "adskit/backends/network_configs.h"
#include "engine/resources/data_node.h"
#include "engine/resources/resources.h"

namespace Brokkel::App {
namespace {

using namespace TellurinSDK::Ads::Runtime;

// What OneOf returns is cast straight to MainAdNetwork::Preset, so the order of these names has to
// agree with that enum. Moving a name would place the banner elsewhere without any error.
constexpr std::string_view kMainPresets[] = {"TopLeft",    "TopCentre",    "TopRight",
                                             "Centred",    "CentreLeft",   "CentreRight",
                                             "BottomLeft", "BottomCentre", "BottomRight"};
// Kept apart from the list above because it is cast to another enum, SecondAdNetwork::Preset. The
// order differs too: here "TopLeft" is third, there it is first.
constexpr std::string_view kSecondPresets[] = {"Top",        "Bottom",      "TopLeft", "TopRight",
                                               "BottomLeft", "BottomRight", "Centre"};

// Works for both networks because their configs have the same five id members. The caller gets the
// concrete type back and adds the fields that only its own network has.
template <class Config>
std::shared_ptr<Config> ReadUnitIds(const DataNode& node) {
  auto config = std::make_shared<Config>();
  config->interID = node["interID"].Text();
  config->rewardID = node["rewardID"].Text();
  config->bannerID = node["bannerID"].Text();
  config->mrecID = node["mrecID"].Text();
  config->aoaID = node["aoaID"].Text();
  return config;
}

std::shared_ptr<ApplovinConfig> ReadMainNetwork(const DataNode& node) {
  auto config = ReadUnitIds<ApplovinConfig>(node);
  config->appKey = node["appKey"].Text();
  config->bannerPosition = Platform::MainAdNetwork::Preset(node["bannerPosition"].OneOf(kMainPresets));
  return config;
}

std::shared_ptr<AdmobConfig> ReadSecondNetwork(const DataNode& node) {
  auto config = ReadUnitIds<AdmobConfig>(node);
  config->mrecAdPosition = Platform::SecondAdNetwork::Preset(node["mrecAdPosition"].OneOf(kSecondPresets));
  config->bannerIsCollapsible = node["bannerIsCollapsible"].Bool();
  config->shouldDestroyBannerWhenLoad = node["shouldDestroyBannerWhenLoad"].Bool();
  config->onlyShowAoaOnce = node["onlyShowAoaOnce"].Bool();
  config->testDeviceId = node["testDeviceId"].Text();
  return config;
}

AppsflyerObject::Settings ReadMeasurement(const DataNode& node) {
  return {.devKey = node["devKey"].Text(),
          .appID = node["appID"].Text(),
          .isDebug = node["isDebug"].Bool(),
          .getConversionData = node["getConversionData"].Bool()};
}

Game::GDPRScript::Settings ReadConsent(const DataNode& node) {
  Game::GDPRScript::Settings settings{.test = node["test"].Bool()};
  for (const DataNode& id : node["testDeviceIds"].Items()) settings.testDeviceIds.push_back(id.Text());
  return settings;
}

NotificationConfig ReadNotifications(const DataNode& list) {
  NotificationConfig config;
  // The keys are matched letter by letter, so "Tittle" must be spelled this way in the JSON as
  // well.
  for (const DataNode& item : list.Items())
    config._notiContents.push_back({item["Tittle"].Text(), item["Des"].Text()});
  // An empty list counts as malformed data, so the reminders don't start out without a text to
  // show.
  if (config.NotiContents().empty()) list.Fail("at least one text");
  return config;
}

}  // namespace

KitSettings KitSettings::Load() {
  const DataNode kit = DataNode::Load(Resources::PathOf("AdsKit.json"));
  const DataNode texts = DataNode::Load(Resources::PathOf("NotificationConfig.json"));
  KitSettings settings;
  settings.ads.applovinConfig = ReadMainNetwork(kit["applovin"]);
  settings.ads.admobConfig = ReadSecondNetwork(kit["admob"]);
  settings.ads.showLoadingAdPopup = kit["showLoadingAdPopup"].Bool();
  settings.ads.notifyIfNoRewardReady = kit["notifyIfNoRewardReady"].Bool();
  settings.measurement = ReadMeasurement(kit["appsflyer"]);
  settings.consent = ReadConsent(kit["consent"]);
  settings.notifications = ReadNotifications(texts["NotiContents"]);
  return settings;
}

}  // namespace Brokkel::App
