/*
 * Polls the network each frame and acts only on a change, with _isShow remembering the last state.
 * While the panel is up, a routine waits for the rectangle to appear, hides it, and puts it back
 * once _isShow is false.
 */
#include "adskit/overlay/panel_no_internet.h"

#include "adskit/ad_manager.h"
#include "engine/base/log.h"
#include "platform/device.h"

namespace TellurinSDK::Ads::Runtime {

void PanelNoInternet::OnUpdate() {
  const bool isReachable = AdManager::IsConnectToInternet();
  if (_isShow && isReachable) OnHide();
  if (!_isShow && !isReachable) OnShow();
}

void PanelNoInternet::OnShow() {
  parts.content->SetActive(true);
  _isShow = true;
  // OnHide leaves the routine running, so an earlier one may still be waiting for a rectangle. Two
  // at once would each hide and undo.
  hideMrecCor.Stop();
  hideMrecCor = Start(WaitHideMrec_IE());
}

void PanelNoInternet::OnHide() {
  _isShow = false;
  parts.content->SetActive(false);
}

Routine PanelNoInternet::WaitHideMrec_IE() const {
  AdManager& ads = *AdManager::Instance();
  while (!ads.IsMrecShowing()) co_await NextFrame();
  ads.HideMrec();
  while (_isShow) co_await NextFrame();
  ads.UndoMrecState();
}

void PanelNoInternet::OnBtnOkClicked() {
  Log::Guard("Wi-Fi settings", [] {
    Platform::Get<Platform::AndroidInterop>().StartActivity("android.settings.WIFI_SETTINGS");
  });
}

}  // namespace TellurinSDK::Ads::Runtime
