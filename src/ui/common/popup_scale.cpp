/*
 * Each movement is built as a tween and handed to Play, which replaces the running one and
 * switches to unscaled time.
 */
#include "ui/common/popup_scale.h"

#include "engine/scene/object_tweens.h"

namespace Brokkel::Runtime::UI {

void PopupScale::ScaleOut() {
  // Set at once, so the object stays at half size during any delay.
  Object().SetLocalScale(Vec3(0.5f));
  Play(TweenScale(Object(), Vec3(1), settings.scaleOutTime)
           .SetEase(Ease::OutBack)
           .SetDelay(settings.scaleOutDelay));
}

void PopupScale::ScaleIn() {
  Play(TweenScale(Object(), Vec3(0), settings.scaleInTime).SetEase(Ease::InBack));
}

void PopupScale::SweetScaleOut() {
  Object().SetLocalScale(Vec3(1));
  Play(Sequence(Object())
           .Append(
               TweenScale(Object(), settings.scaleOutLower, settings.scaleOutLowerTime).SetEase(Ease::Linear))
           .Append(TweenScale(Object(), Vec3(1), settings.scaleOutHigherTime).SetEase(Ease::OutElastic)));
}

void PopupScale::OnEnable() {
  if (settings.activeOnEnable) ScaleOut();
}

void PopupScale::Play(Tween next) {
  // Without this, the old and new tweens would both write the scale.
  movement.Kill();
  movement = next.SetUnscaled();
}

}  // namespace Brokkel::Runtime::UI
