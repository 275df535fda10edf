/*
 * Sends both kinds of request through one routine, which hides the inline advertisements, waits,
 * makes the request and puts them back. It waits only for the end of that frame, not for the
 * advertisement to close.
 */
#include "adskit/overlay/back_app_ads.h"

#include "adskit/ad_manager.h"
#include "engine/scene/scene_object.h"

namespace TellurinSDK::Ads::Runtime {
namespace {

constexpr float kCoverSeconds = 0.5f;

}  // namespace

void BackAppAds::ShowAoa() {
  Cover([] { AdManager::Instance()->ShowAoaIgnorRemoteValue(); });
}

void BackAppAds::ShowInter() {
  Cover([] { AdManager::Instance()->ShowInterstitial({}, {}, "Resume ads", /*isIgnorCappingTime=*/true); });
}

void BackAppAds::Cover(std::function<void()> request) {
  Object().SetActive(true);
  Start(Cover_IE(std::move(request)));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a reference would dangle after the first wait.
Routine BackAppAds::Cover_IE(std::function<void()> request) {
  AdManager& ads = *AdManager::Instance();
  ads.HideNormalBanner();
  ads.HideMrec();
  // Real time, so a stopped game clock can't hold up the request.
  co_await RealSeconds(kCoverSeconds);
  request();
  co_await EndOfFrame();
  // Pairs with the HideMrec above.
  ads.UndoMrecState();
  ads.ShowNormalBanner();
  Object().SetActive(false);
}

}  // namespace TellurinSDK::Ads::Runtime
