// The façade's requests and queries, which it hands on to its workings.

#include "adskit/facade/workings.h"
#include "adskit/utils/screen_utility.h"
#include "core/interfaces/supply.h"
#include "framework/services/service_container.h"

namespace TellurinSDK::Ads::Runtime {

void AdManager::ShowInterstitial(Callback successCallback, const Callback& failCallback,
                                 const std::string& placement, bool isIgnorCappingTime,
                                 bool ignorLevelCondition) {
  // The comparison is strict: with first_inter_condition at 3, level 3 is refused and level 4 goes
  // on. When ignorLevelCondition is set, the || stops there and the level supplier isn't looked up
  // at all.
  const bool levelAllows =
      ignorLevelCondition || float(ServiceContainer::Global().Get<ILevelSupplier>()->LevelId()) >
                                 workings->remote.first_inter_condition;
  // A refusal calls this directly, so an empty callback is swapped for one that does nothing. It
  // runs before ShowInterstitial returns, and the full-screen side isn't asked.
  const Callback refuse = failCallback ? failCallback : [] {};
  if (!levelAllows) return refuse();
  workings->fullScreen.ShowInterstitial(std::move(successCallback), refuse, placement, isIgnorCappingTime);
}

void AdManager::ShowReward(Callback successCallback, Callback failCallback, const std::string& placement,
                           const std::string& reward, Callback unpaidCallback) {
  // The callbacks fill their aggregate by position, so two of them swapped would still compile.
  // Unlike an interstitial, a reward has no level condition here.
  workings->fullScreen.ShowReward(
      {std::move(successCallback), std::move(failCallback), std::move(unpaidCallback)}, placement, reward);
}

void AdManager::ShowAoa() {
  // The remote switch stops only this entry. ShowAoaIgnorRemoteValue, which BackAppAds uses,
  // doesn't read it.
  if (workings->remote.open_ad_on) ShowAoaIgnorRemoteValue();
}

void AdManager::ShowAoaIgnorRemoteValue() {
  workings->fullScreen.ShowAoa();
}

void AdManager::BlockAoaWhenBackApp() {
  // Shows nothing: it marks the same clock that CanShowFullScreenAd asks.
  workings->clock.MarkFullScreen();
}

bool AdManager::CanShowFullScreenAd() const {
  return workings->clock.HasSpacingPassed();
}

// The level condition isn't among these tests, so this can be true at a level where
// ShowInterstitial still answers with its fail callback.
bool AdManager::CanShowInterAds() const {
  return CanShowFullScreenAd() && IsInterstitialPassCapping() && IsInterstitialReady();
}

bool AdManager::IsInterstitialReady() const {
  return workings->fullScreen.IsInterstitialReady();
}

bool AdManager::IsInterstitialPassCapping() const {
  return workings->fullScreen.IsInterstitialPassCapping();
}

bool AdManager::IsRewardReady() const {
  return workings->fullScreen.IsRewardReady();
}

bool AdManager::IsAoaReady() const {
  return workings->fullScreen.IsAoaReady();
}

bool AdManager::IsAoaPassedCappingTime() const {
  return workings->fullScreen.IsAoaPassedCappingTime();
}

void AdManager::ShowNormalBanner() {
  // inlineAds is empty until the back ends have come. A request made before that is dropped, not
  // kept for later, and the other calls guarded this way behave alike.
  if (workings->inlineAds) workings->inlineAds->ShowNormalBanner();
}

void AdManager::HideNormalBanner() {
  if (workings->inlineAds) workings->inlineAds->HideNormalBanner();
}

void AdManager::StopBanner() {
  // These are two separate banners: the inline one is only hidden, while the backfill's is
  // destroyed. Each call has its own guard, so either may do nothing.
  HideNormalBanner();
  DestroyCollapsBanner();
}

bool AdManager::BannerIsShow() const {
  return workings->inlineAds && workings->inlineAds->BannerIsShow();
}

void AdManager::LoadCollapsBanner(bool isCollapsible) {
  // Has to come before the dereference below, since networks.backfill is used only once the back
  // ends have started.
  if (!workings->networks.AreStarted()) return;
  AdmobControllerTellurin& backfill = *workings->networks.backfill;
  backfill.SetBannerIsCollapsible(isCollapsible);
  backfill.ShowBanner();
  backfill.LoadBanner();
}

void AdManager::ShowCollapsBanner() {
  if (workings->networks.AreStarted()) workings->networks.backfill->ShowBanner();
}

void AdManager::HideCollapsBanner() {
  if (workings->networks.AreStarted()) workings->networks.backfill->HideBanner();
}

void AdManager::DestroyCollapsBanner() {
  if (workings->networks.AreStarted()) workings->networks.backfill->DestroyBanner();
}

void AdManager::ShowBottomMrec(bool isHideable) {
  if (workings->inlineAds) workings->inlineAds->ShowBottomMrec(isHideable);
}

void AdManager::ShowMrec(Vec2 screenPos) {
  if (workings->inlineAds) workings->inlineAds->ShowMrec(screenPos);
}

void AdManager::ShowMrec(Platform::MainAdNetwork::Preset position) {
  if (workings->inlineAds) workings->inlineAds->ShowMrec(position);
}

void AdManager::ShowMrec(Platform::SecondAdNetwork::Preset adPosition) {
  if (workings->inlineAds) workings->inlineAds->ShowMrec(adPosition);
}

void AdManager::HideMrec() {
  if (workings->inlineAds) workings->inlineAds->HideMrec();
}

void AdManager::UndoMrecState() {
  if (workings->inlineAds) workings->inlineAds->UndoMrecState();
}

void AdManager::ResetMrec() {
  if (workings->inlineAds) workings->inlineAds->ResetMrec();
}

bool AdManager::IsMrecShowing() const {
  return workings->inlineAds && workings->inlineAds->IsMrecShowing();
}

bool AdManager::IsMrecReady() const {
  return workings->networks.AreStarted() && workings->networks.main->IsMrecReady();
}

// Goes straight to the main network, unlike the overloads with a position. InlineAds records no
// state for it, and IsMrecShowing, which reads that record, doesn't answer for it.
void AdManager::ShowMrec() {
  if (workings->networks.AreStarted()) workings->networks.main->ShowMrec();
}

// Takes dp, where ShowMrec(Vec2) takes a screen position. ConvertPixelsToDp converts one
// coordinate at a time.
void AdManager::UpdateMrecPosition(Vec2 dpPos) {
  if (workings->networks.AreStarted()) workings->networks.main->SetMrecPosition(dpPos);
}

float AdManager::ConvertPixelsToDp(float px) {
  return Game::Utilities::ScreenUtility::ScreenToDPI(px);
}

void AdManager::TrackMmpEvent(const std::string& eventKey, const Platform::Measurement::Values& eventValues) {
  workings->reporter.TrackMmpEvent(eventKey, eventValues);
}

bool AdManager::IsConnectToInternet() {
  return AdReporter::IsOnline();
}

std::string AdManager::IsConnectToInternetString() {
  // Taken from the event parameter, so the text here and the one in events can't differ.
  return GetInternetParameter().eventValue;
}

EventParameter AdManager::GetInternetParameter() {
  return AdReporter::GetInternetParameter();
}

int AdManager::GetAccumulatedCount(const std::string& eventName) {
  return AdReporter::GetAccumulatedCount(eventName);
}

void AdManager::AddAccumulatedCount(const std::string& eventName) {
  AdReporter::AddAccumulatedCount(eventName);
}

EventParameter AdManager::GetRewardLocation() const {
  return workings->reporter.GetRewardLocation();
}

EventParameter AdManager::GetRewardParameter() const {
  return workings->reporter.GetRewardParameter();
}

}  // namespace TellurinSDK::Ads::Runtime
