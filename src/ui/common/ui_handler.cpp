#include "ui/common/ui_handler.h"

#include "engine/widgets/widget_tweens.h"
#include "ui/common/popup_scale.h"

namespace Brokkel::Runtime::UI {

void UIHandler::TurnOn() {
  // A window that is still closing won't be enabled anew, so nothing else would bring its popup back.
  auto* shrinking = IsClosing() ? Object().FindInChildren<PopupScale>() : nullptr;
  if (shrinking != nullptr) shrinking->ScaleOut();

  StopFading();
  CanvasGroup().SetAlpha(0);
  CanvasGroup().SetBlocksRays(true);
  Object().SetActive(true);
  fadeIn = TweenAlpha(CanvasGroup(), 1, settings.fadeInDur).SetUnscaled();
}

void UIHandler::TurnOff() {
  StopFading();
  fadeOut = TweenAlpha(CanvasGroup(), 0, settings.fadeOutDur)
                .SetEase(Ease::InOutSine)
                .SetUnscaled()
                .OnComplete([this] { Object().SetActive(false); });
}

AlphaGroup& UIHandler::CanvasGroup() {
  if (!canvasGroup) canvasGroup = Object().Get<AlphaGroup>();
  return *canvasGroup;
}

void UIHandler::StopFading() {
  fadeIn.Kill();
  fadeOut.Kill();
}

}  // namespace Brokkel::Runtime::UI
