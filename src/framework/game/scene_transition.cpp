#include "framework/game/scene_transition.h"

#include "engine/scene/scene_object.h"
#include "engine/widgets/widget_tweens.h"

namespace Brokkel {

void SceneTransition::FadeIn(float fadeTime) {
  Object().SetActive(true);
  Fade(1, fadeTime, Ease::InCubic).OnComplete([this] { state = State::FadeIn; });
}

void SceneTransition::FadeOut(float fadeTime) {
  Fade(0, fadeTime, Ease::OutCubic).OnComplete([this] {
    state = State::FadeOut;
    Object().SetActive(false);
  });
}

Tween& SceneTransition::Fade(float alpha, float seconds, Ease ease) {
  state = State::Fading;
  // A fade-out left to finish would switch the cover off in the middle of the next load.
  fade.Kill();
  fade = TweenAlpha(Object().Get<AlphaGroup>(), alpha, seconds);
  return fade.SetEase(ease).SetUnscaled();
}

}  // namespace Brokkel
