/*
 * Plays the rotation and scale punches together as one sequence, with the rests inside it.
 */
#include "ui/common/shake_icon.h"

#include "engine/scene/object_tweens.h"

namespace Pavok {

void ShakeIcon::PunchIcon() {
  // Resets the pose first, so that the new punches start from upright and scale 1 and not from the
  // middle of a swing.
  if (sequence.IsPlaying()) StopShake();
  const auto punch = [this](Vec3 strength) {
    return Punch{strength, settings.punchDuration, settings.vib, settings.elastic};
  };
  sequence = Sequence(Object());
  sequence.Append(PunchRotation(Object(), punch(settings.punchRotate)))
      .Join(PunchScale(Object(), punch(settings.punchScale)))
      .AppendInterval(settings.initialPlayDelay)
      .PrependInterval(settings.delay)
      .SetUnscaled(settings.unscaleTime)
      .SetLoops(settings.loop);
}

void ShakeIcon::StopShake() {
  sequence.Kill();
  Object().SetLocalRotation(kNoRotation);
  Object().SetLocalScale(Vec3(1));
}

void ShakeIcon::OnEnable() {
  if (settings.autoPlay) PunchIcon();
}

}  // namespace Pavok
