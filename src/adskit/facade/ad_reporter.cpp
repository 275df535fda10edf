/*
 * Turns what the back ends announce into analytics events, and passes some of them and the revenue
 * on to the measurement partner. Follow subscribes to each event in its table; when one fires, its
 * handler adds the location, reward, connection or running count that the event calls for. The
 * placements and the reward are set beforehand, and the events and revenue that come later,
 * perhaps on another thread, read them under the mutex. The running counts live in the
 * preferences.
 */
#include "adskit/facade/ad_reporter.h"

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/storage/store.h"
#include "platform/device.h"

namespace TellurinSDK::Ads::Runtime {
namespace {

/// The location of an interstitial that no request has asked for yet.
constexpr const char* kFirstLoad = "FirstLoad";

std::string CountKey(const std::string& eventName) {
  return eventName + "_count";
}

}  // namespace

void AdReporter::Follow(AdService& service) {
  // The slot is a pointer to a member, so the one table serves whichever back end is passed in.
  // Without an mmpKey the partner hears nothing of the event.
  struct Row {
    AdService::Slot slot;
    void (AdReporter::*log)(const std::string&);
    const char* eventName;
    const char* mmpKey = nullptr;
  };
  constexpr auto kInter = &AdReporter::LogInter;
  constexpr auto kReward = &AdReporter::LogReward;
  constexpr auto kPlain = &AdReporter::LogPlain;
  constexpr auto kWithConnection = &AdReporter::LogWithConnection;
  constexpr Row kRows[] = {
      {&AdService::OnInterAdDisplay, kInter, "inters_displayed", "inter_displayed"},
      {&AdService::OnInterAdDisplayFail, kInter, "inters_show_failed"},
      {&AdService::OnInterAdClose, kInter, "inters_completed"},
      {&AdService::OnInterClicked, kInter, "inters_click"},
      {&AdService::OnInterLoadRequest, kInter, "inters_request"},
      {&AdService::OnInterLoadedSuccess, kInter, "inters_request_success"},
      {&AdService::OnInterLoadedFail, kInter, "inters_request_failed"},
      {&AdService::OnRewardAdDisplay, kReward, "rewarded_ad_displayed", "rewarded_displayed"},
      {&AdService::OnRewardAdDisplayFail, kReward, "rewarded_show_failed"},
      {&AdService::OnRewardReceive, kReward, "rewarded_ad_completed"},
      {&AdService::OnRewardClicked, kReward, "rewarded_ad_click"},
      {&AdService::OnBannerLoadRequest, kPlain, "bannerads_request"},
      {&AdService::OnBannerShow, kPlain, "bannerads_show"},
      {&AdService::OnBannerClicked, kPlain, "bannerads_click"},
      {&AdService::OnBannerLoaded, kPlain, "bannerads_request_success", "banner_displayed"},
      {&AdService::OnBannerLoadedFail, kWithConnection, "bannerads_request_failed"},
      {&AdService::OnMrecRequest, kWithConnection, "mrecs_request"},
      {&AdService::OnMrecLoaded, kPlain, "mrecs_request_success", "mrec_displayed"},
      {&AdService::OnMrecLoadedFail, kWithConnection, "mrecs_request_failed"},
  };

  // The handler keeps its own copy of the row, because the table is local and gone by the time an
  // event fires.
  for (const Row& row : kRows) {
    (service.*row.slot).Subscribe(*this, [this, row] {
      if (row.mmpKey != nullptr) TrackMmpEvent(row.mmpKey);
      (this->*row.log)(row.eventName);
    });
  }
  service.OnAdPaid.Subscribe(*this, [this](const auto& adValue) { OnAdPaidEvent(adValue); });
  service.OnAdNonDeterminePaid.Subscribe(*this,
                                         [this](const auto& adValue) { OnAdNonDeterminePaidEvent(adValue); });
}

void AdReporter::SetInterPlacement(const std::string& placement) {
  const std::lock_guard lock(mutex);
  _interPlacement = placement;
}

void AdReporter::SetRewardRequest(const std::string& placement, const std::string& reward) {
  const std::lock_guard lock(mutex);
  _rewardPlacement = placement;
  _reward = reward;
}

void AdReporter::TrackMmpEvent(const std::string& eventKey, const MmpService::Values& eventValues) {
  if (_mmpService != nullptr) _mmpService->TrackCustomEvent(eventKey, eventValues, true);
}

void AdReporter::LogStep(const std::string& eventName, const std::string& placement) {
  _firebaseService.LogAdEvent(eventName, placement, "");
}

// A missing or empty placement falls back on the one that was set. If none has been set, FirstLoad
// is stored in its place, so interstitial revenue that comes before the first request carries it
// too.
void AdReporter::LogInterEvent(const std::string& eventName, const std::optional<std::string>& placement) {
  std::unique_lock lock(mutex);
  if (_interPlacement.empty()) _interPlacement = kFirstLoad;
  const std::string location = placement && !placement->empty() ? *placement : _interPlacement;
  // The location is a copy, so the lock needn't be held while the event is counted and logged.
  lock.unlock();
  _firebaseService.LogEvent(eventName, CountedParameters(eventName, {ParameterName::location, location}));
}

// A given request is used as it is, even with empty texts. The getters take the lock themselves,
// so it must not be held here: the mutex isn't recursive.
void AdReporter::LogRewardEvent(const std::string& eventName, const std::optional<RewardRequest>& request) {
  const EventParameter location =
      request ? EventParameter{ParameterName::location, request->placement} : GetRewardLocation();
  Log::Info("Location {}", location.eventValue);
  EventParameters parameters = CountedParameters(eventName, location);
  parameters.push_back(request ? EventParameter{ParameterName::reward, request->reward}
                               : GetRewardParameter());
  _firebaseService.LogEvent(eventName, parameters);
}

void AdReporter::LogWithConnection(const std::string& eventName) {
  _firebaseService.LogEvent(eventName, {GetInternetParameter()});
}

// Each call draws a number from the event's count, so call it once per logged event.
EventParameters AdReporter::CountedParameters(const std::string& eventName, EventParameter location) {
  return {GetInternetParameter(),
          std::move(location),
          {ParameterName::accumulated_count, std::to_string(AddAccumulatedCount(eventName))},
          {ParameterName::mediation, "applovin"}};
}

// Takes its own copy in order to fill in the placement. Only interstitial and rewarded revenue
// gets one here; other types keep what the back end gave them.
void AdReporter::OnAdPaidEvent(AdValue adValue) {
  {
    const std::lock_guard lock(mutex);
    if (adValue.adType == AdType::reward) adValue.placement = _rewardPlacement;
    if (adValue.adType == AdType::interstitial) adValue.placement = _interPlacement;
  }
  _firebaseService.LogAdPaidEvent(adValue);
  _mmpService->TrackAdEvent(adValue);
}

void AdReporter::OnAdNonDeterminePaidEvent(const AdValueNonDetermine& adValue) {
  _firebaseService.LogAdNonDeterminePaidEvent(adValue);
  _mmpService->TrackAdNonDetermineEvent(adValue);
}

EventParameter AdReporter::GetRewardLocation() const {
  const std::lock_guard lock(mutex);
  return {ParameterName::location, _rewardPlacement};
}

EventParameter AdReporter::GetRewardParameter() const {
  const std::lock_guard lock(mutex);
  return {ParameterName::reward, _reward};
}

bool AdReporter::IsOnline() {
  return Platform::Get<Platform::Network>().IsReachable();
}

EventParameter AdReporter::GetInternetParameter() {
  return {ParameterName::connection, IsOnline() ? "online" : "offline"};
}

// An event that was never counted reads as 1: this is the number the next event will carry, not
// how many have gone out.
int AdReporter::GetAccumulatedCount(const std::string& eventName) {
  return Preferences().LoadInt(CountKey(eventName), 1);
}

int AdReporter::AddAccumulatedCount(const std::string& eventName) {
  int count = 0;
  // As one, so that two threads never draw the same number.
  Preferences().WriteAsOne([&] {
    count = GetAccumulatedCount(eventName);
    // The first call returns 1 and stores 2, the second returns 2 and stores 3. Adding in long
    // long keeps the sum from overflowing at the largest int before Saturate sees it.
    Preferences().SaveInt(CountKey(eventName), Saturate(count + 1LL));
  });
  return count;
}

}  // namespace TellurinSDK::Ads::Runtime
