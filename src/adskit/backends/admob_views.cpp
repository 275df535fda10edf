// The second back end's banner and medium rectangle.

#include "adskit/backends/admob_controller_tellurin.h"
#include "engine/base/log.h"

namespace TellurinSDK::Ads::Runtime::AdServices::AdmobService {

using Kind = Platform::AdReport::Kind;

// Without a view the call does nothing, and the wish isn't remembered for a later one.
void AdmobControllerTellurin::SetVisible(const std::unique_ptr<Sdk::View>& view, bool isVisible) {
  if (view) view->SetVisible(isVisible);
}

// Only makes the view, at the bottom of the screen; LoadBanner fills it. An earlier view is
// destroyed first, so the controller holds one banner at most.
void AdmobControllerTellurin::CreateBannerView() {
  if (_admobConfig.BannerID().empty()) return;
  Log::Info("Creating banner view");
  DestroyBanner();
  _bannerView = sdk.CreateView(Format::Banner, _admobConfig.BannerID(), Sdk::Preset::Bottom);
  _bannerView->SetListener(ListenerFor(&Self::OnBannerReport));
}

void AdmobControllerTellurin::LoadBanner() {
  if (_admobConfig.BannerID().empty()) return;
  // The unit id is known to be set here, so CreateBannerView doesn't return early and
  // `_bannerView` can be used below. With shouldDestroyBannerWhenLoad each load gets a fresh view;
  // otherwise the existing one is reused.
  if (_admobConfig.shouldDestroyBannerWhenLoad || !_bannerView) CreateBannerView();
  Sdk::Extras extras;
  // Names the edge that the banner is fixed to, so it has to agree with the Bottom preset in
  // CreateBannerView.
  if (bannerIsCollapsible) extras["collapsible"] = "bottom";
  Log::Info("Loading banner ad.");
  _bannerView->Load(extras);
  OnBannerLoadRequest.Raise();
}

void AdmobControllerTellurin::DestroyBanner() {
  if (_bannerView) Log::Info("Destroying banner view.");
  _bannerView.reset();
}

void AdmobControllerTellurin::OnBannerReport(const Report& report) {
  switch (report.kind) {
    case Kind::Loaded: Log::Info("Ad Banner Loaded Success"); return OnBannerLoaded.Raise();
    case Kind::LoadFailed:
      Log::Info("Ad Banner Loaded Failed with error: {}", report.error);
      return OnBannerLoadedFail.Raise();
    case Kind::Paid:
      return RaisePaid(report, _admobConfig.bannerIsCollapsible ? AdType::banner_collapsible : AdType::banner,
                       _admobConfig.BannerID());
    case Kind::Clicked: return OnBannerClicked.Raise();
    case Kind::Opened: return OnBannerShow.Raise();
    default: return;
  }
}

void AdmobControllerTellurin::CreateMrecView() {
  if (_admobConfig.MrecID().empty()) return;
  DestroyMrecView();
  Sdk::Place place = _admobConfig.mrecAdPosition;
  // A point from SetMrecPosition wins over the configured preset: after {20, 300} the view is
  // created there, while an untouched kInvalidPosition keeps mrecAdPosition.
  if (_mrecCustomPosition != kInvalidPosition) place = Int2(_mrecCustomPosition);
  _mrecView = sdk.CreateView(Format::Mrec, _admobConfig.MrecID(), place);
  _mrecView->SetListener(ListenerFor(&Self::OnMrecReport));
}

void AdmobControllerTellurin::LoadMrec() {
  if (_admobConfig.MrecID().empty()) return;
  if (!_mrecView) CreateMrecView();
  _mrecView->Load({});
  // Each load hides the rectangle, even one on display, so ShowMrec has to follow.
  _mrecView->SetVisible(false);
  OnMrecRequest.Raise();
}

void AdmobControllerTellurin::SetMrecPosition(Vec2 dpPos) {
  _mrecCustomPosition = dpPos;
  if (_mrecView) _mrecView->Move(Int2(dpPos));
}

void AdmobControllerTellurin::SetMrecPosition(Sdk::Preset adPosition) {
  if (_mrecView) _mrecView->Move(adPosition);
}

void AdmobControllerTellurin::DestroyMrecView() {
  if (!_mrecView) return;
  Log::Info("Destroy mrec view");
  // Readiness belongs to the view and goes with it; the next view has to load before IsMrecReady()
  // is true again.
  _isMrecLoaded = false;
  _mrecView.reset();
}

void AdmobControllerTellurin::OnMrecReport(const Report& report) {
  switch (report.kind) {
    case Kind::Loaded:
      // Set before the event, so that a subscriber may ask IsMrecReady().
      _isMrecLoaded = true;
      OnMrecLoaded.Raise();
      return Log::Info("Ad Mrec Loaded Success");
    case Kind::LoadFailed:
      After(kReloadDelay, [this] { LoadMrec(); });
      OnMrecLoadedFail.Raise();
      return Log::Info("Ad Mrec Loaded Failed with error: {}", report.error);
    case Kind::Paid: return RaisePaid(report, AdType::mrec, _admobConfig.MrecID());
    case Kind::Clicked: return OnMrecClicked.Raise();
    default: return;
  }
}

}  // namespace TellurinSDK::Ads::Runtime::AdServices::AdmobService
