/*
 * Shows the banner and the medium rectangle, which share the screen with the game. A rectangle's
 * place is worked out in whole dp from the top left and pushed as a state, so that UndoMrecState
 * can return to an earlier one. A rectangle at the foot takes the banner's place, and the banner
 * is asked for again when the hideable one's time is up. Resizing adjusts both the current state
 * and the saved ones.
 */
#include "adskit/facade/inline_ads.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "adskit/utils/screen_utility.h"
#include "engine/graphics/screen.h"
#include "engine/timing/tasks.h"
#include "framework/utilities/game_utilities.h"

namespace TellurinSDK::Ads::Runtime {
namespace {

using Platform::kMrecSize;

constexpr float kHideableSeconds = 5;

/// From pixels off the bottom left to whole dp off the top left.
Int2 ScreenToDPI(Vec2 screenPos) {
  // Screen points have y growing upwards and dp places downwards: on a screen 2000 pixels high, y
  // 300 becomes 1700 before the conversion.
  return Game::Utilities::ScreenUtility::ScreenToDPI(Vec2(screenPos.x, Screen::Size().y - screenPos.y));
}

template <class Preset>
Int2 GetMrecPosition(Preset preset, Preset top, Preset bottom) {
  if (preset != top && preset != bottom) throw std::invalid_argument("This MREC preset is not implemented");
  const Int2 foot = ScreenToDPI({Screen::Size().x / 2, 0});
  return {foot.x - kMrecSize.x / 2, preset == top ? 0 : foot.y - kMrecSize.y};
}

}  // namespace

// Needs the back ends to be there already, since it binds a reference to the main one. The foot's
// y in dp is the screen's height.
InlineAds::InlineAds(AdContext& context)
    : context(context), mainNetwork(*context.networks.main), screenHeightDp(ScreenToDPI(Vec2(0)).y) {
  Screen::OnResize().Subscribe(*this, [this] { FollowResize(); });
}

void InlineAds::Follow(AdService& service) {
  // A click leads out of the game, and the way back shouldn't be met by an app-open advertisement.
  for (Event<>* click : {&service.OnBannerClicked, &service.OnMrecClicked}) {
    click->Subscribe(*this, [this] { context.clock.MarkFullScreen(); });
  }
}

void InlineAds::ShowNormalBanner() {
  if (!context.remote.banner_ad_on) return;
  _bannerIsShow = true;
  mainNetwork.ShowBanner();
}

void InlineAds::HideNormalBanner() {
  mainNetwork.HideBanner();
  _bannerIsShow = false;
}

void InlineAds::ShowBottomMrec(bool isHideable) {
  if (!mainNetwork.IsMrecReady()) return ShowNormalBanner();
  HideNormalBanner();
  if (!isHideable) return ShowMrec(MainPreset::BottomCentre);
  // Otherwise the countdown of an earlier rectangle could hide the new one before its five seconds
  // are up.
  hideableBottomMrecCor.Stop();
  hideableBottomMrecCor = Tasks::Start(*this, ShowHideableBottomMrec_IE());
}

Routine InlineAds::ShowHideableBottomMrec_IE() {
  ShowMrec(SecondPreset::Bottom);
  context.canvas->ShowMrecHideable(true);
  co_await Pavok::GameUtilities::GetWait(kHideableSeconds);
  HideMrec();
  ShowNormalBanner();
}

void InlineAds::ShowMrec(Vec2 screenPos) {
  if (!CanShowMrec()) return;
  // The point given is the rectangle's centre, while the network is given its top left corner.
  const Int2 corner = ScreenToDPI(screenPos) - kMrecSize / 2;
  mainNetwork.SetMrecPosition(Vec2(corner));
  mainNetwork.ShowMrec();
  Push({true, corner});
}

void InlineAds::ShowMrec(MainPreset position) {
  if (!CanShowMrec()) return;
  Push({true, GetMrecPosition(position, MainPreset::TopCentre, MainPreset::BottomCentre)});
  mainNetwork.SetMrecPosition(position);
  mainNetwork.ShowMrec();
}

void InlineAds::ShowMrec(SecondPreset adPosition) {
  if (!CanShowMrec()) return;
  Push({true, GetMrecPosition(adPosition, SecondPreset::Top, SecondPreset::Bottom)});
  context.networks.backfill->SetMrecPosition(adPosition);
  context.networks.backfill->ShowMrec();
}

void InlineAds::HideMrec() {
  mainNetwork.HideMrec();
  Push({});
  context.canvas->ShowMrecHideable(false);
  hideableBottomMrecCor.Stop();
}

// Talks to the network directly, as ShowMrec would push a new state instead of going back.
void InlineAds::UndoMrecState() {
  if (mrecDataStack.empty()) return HideMrec();
  currentMrecData = mrecDataStack.back();
  mrecDataStack.pop_back();
  if (!currentMrecData.isShow) return mainNetwork.HideMrec();
  mainNetwork.ShowMrec();
  mainNetwork.SetMrecPosition(Vec2(currentMrecData.dpiPos));
}

void InlineAds::ResetMrec() {
  HideMrec();
  mrecDataStack.clear();
}

/// The screens leave room for the rectangle at their foot. Left where it was, it would cover their buttons.
void InlineAds::FollowResize() {
  const int heightDp = ScreenToDPI(Vec2(0)).y;
  const int growth = heightDp - std::exchange(screenHeightDp, heightDp);
  const auto keepAboveFoot = [growth](MrecData& state) {
    // If the height grows from 800 to 900 dp, a corner at 500 moves to 600 and keeps its distance
    // from the foot. One at 0, as for a top preset, stays.
    if (state.dpiPos.y > 0) state.dpiPos.y += growth;
  };
  std::ranges::for_each(mrecDataStack, keepAboveFoot);
  keepAboveFoot(currentMrecData);
  if (currentMrecData.isShow) mainNetwork.SetMrecPosition(Vec2(currentMrecData.dpiPos));
}

}  // namespace TellurinSDK::Ads::Runtime
