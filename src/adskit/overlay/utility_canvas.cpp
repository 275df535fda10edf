/*
 * Drives the canvas's notices and the close button of the rectangle.
 */
#include "adskit/overlay/utility_canvas.h"

#include "adskit/ad_manager.h"
#include "adskit/overlay/floating_and_fade_out_text.h"

namespace TellurinSDK::Ads::Runtime::Utils {

void UtilityCanvas::NotifyAdNotReady() const {
  // Each call makes a new toast under the canvas. It destroys its own object when its animation
  // ends, so nothing is kept here.
  parts.adNotReadyTextPrefab.Instantiate(&Object()).Get<FloatingAndFadeOutText>().Play("No Ads Available!");
}

void UtilityCanvas::ShowMrecHideable(bool isShow) const {
  if (parts.mrecHideable) parts.mrecHideable->SetActive(isShow);
}

void UtilityCanvas::MrecHideClick() {
  AdManager::Instance()->HideMrec();
  AdManager::Instance()->ShowNormalBanner();
}

}  // namespace TellurinSDK::Ads::Runtime::Utils
