/*
 * Pointer down and up each start a scale tween on the chosen target.
 */
#include "ui/common/press_detector.h"

#include "engine/scene/object_tweens.h"

namespace Brokkel::Runtime::UI {

void PressDetector::OnPointerDown() {
  const Vec3 downScale = settings.scaleType == ScaleType::Sweet ? sweetDownScale : normalDownScale;
  ScaleTo(downScale, settings.timeScaleDown, kDefaultEase);
}

void PressDetector::OnPointerUp() {
  ScaleTo(Vec3(1), settings.timeScaleUp, scaleUpEase);
}

void PressDetector::ScaleTo(Vec3 scale, float seconds, Ease ease) const {
  SceneObject& target = rect ? *rect : Object();
  // Finishes the tween still running, so that a quick release doesn't leave two of them competing
  // for the scale.
  Tweens::Complete(target);
  TweenScale(target, scale, seconds).SetEase(ease).SetUnscaled();
}

}  // namespace Brokkel::Runtime::UI
